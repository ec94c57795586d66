// Auto-sampler settings and positions (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, ListEnvelope, Row } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

export const AutoSamplerSettingService = {
  getAutoSamplerSetting<T = Row>(classificationId: QueryArg, processTypeId: QueryArg, keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getautosamplersetting${query([['factory_classification_id', classificationId], ['process_type_id', processTypeId], ['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  /** `data.total_column_vial`: the vial positions of the classification's auto-sampler. */
  getAutoSamplerSettingByID<T = { total_column_vial?: number | string }>(classificationId: QueryArg, processTypeId: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/getautosamplersettingbyid${query([['factory_classification_id', classificationId], ['process_type_id', processTypeId]])}`);
  },
};
