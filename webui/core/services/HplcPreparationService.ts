// Auto-preparation settings, solvent containers, filling logs (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, ListEnvelope, Row } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

export const HplcPreparationService = {
  getHPLCPreparation<T = Row>(classificationId: QueryArg, keyword: QueryArg, processTypeId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getautopreparation${query([['factory_classification_id', classificationId], ['keyword', keyword], ['process_type_id', processTypeId]])}`, { params: toPageParams(paging) });
  },
};
