// Process types and the classification detail per process type (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, ListEnvelope, Row } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

export const ProcessTypeService = {
  getProcessTypeByFactoryID<T = Row>(factoryId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getprocesstypebyfactoryid${query([['factory_id', factoryId]])}`);
  },
  getProcessTypes<T = Row>(keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getprocesstypes${query([['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
};
