// Preparation solvent containers and their filling (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, ListEnvelope, Row } from './envelope.ts';
import { type QueryArg, query } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

export const PreparationSolventContainerService = {
  getSolventContainerDetail<T = Row>(classificationId: QueryArg, factoryId: QueryArg, companyId: QueryArg, processTypeId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getprepsolventcontainerdetail${query([['factory_classification_id', classificationId], ['factory_id', factoryId], ['company_id', companyId], ['process_type_id', processTypeId]])}`);
  },
};
