// Factory classifications (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, Row } from './envelope.ts';
import { type QueryArg, query } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

export const FactoryClassificationService = {
  getFactoryClassificationByID<T = Row>(classificationId: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/getfactoryclassificationbyid${query([['classification_id', classificationId]])}`);
  },
};
