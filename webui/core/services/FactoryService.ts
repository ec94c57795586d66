// Factories, factories of a company, compartments, factory ingredients, factory duplication (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, ListEnvelope, Row } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

export const FactoryService = {
  getFactories<T = Row>(keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getfactories${query([['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  getFactoryIngredients<T = Row>(factoryId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getfactoryingredients${query([['factory_id', factoryId]])}`, { params: toPageParams(paging) });
  },
};
