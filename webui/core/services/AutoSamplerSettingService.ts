// Auto-sampler settings and positions (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, ListEnvelope, Row } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

export const AutoSamplerSettingService = {
  getAutoSamplerSetting<T = Row>(classificationId: QueryArg, processTypeId: QueryArg, keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getautosamplersetting${query([['factory_classification_id', classificationId], ['process_type_id', processTypeId], ['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
};
