// Dissolution settings, filters, revolver and container positions (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, ListEnvelope, Row } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

export const DissolutionSettingService = {
  getDissolutionSetting<T = Row>(classificationId: QueryArg, keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getdissolutionsetting${query([['factory_classification_id', classificationId], ['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  getDissolutionContainerPosition<T = Row>(classificationId: QueryArg, settingId: QueryArg, keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/dissolutioncontainerposition${query([['factory_classification_id', classificationId], ['master_id', settingId], ['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
};
