// Companies, substantial types, company ingredients (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, ListEnvelope, Row } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

export const CompanyService = {
  /** Arguments: keyword, paging, user id (keyword and user id empty by default). */
  getCompanies<T = Row>(keyword: QueryArg = '', paging?: Paging, userId: QueryArg = ''): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getcompanies${query([['keyword', keyword], ['user_id', userId]])}`, { params: toPageParams(paging) });
  },
};
