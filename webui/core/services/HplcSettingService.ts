// HPLC settings and column mapping (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, ListEnvelope, Row } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

export const HplcSettingService = {
  getHPLCSettingByID<T = Row>(classificationId: QueryArg, keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/gethplcsettingbyid${query([['factory_classification_id', classificationId], ['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
};
