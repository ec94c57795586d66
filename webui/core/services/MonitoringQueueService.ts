// Monitoring queue and analyses (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, ListEnvelope } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

/** A value as the main backend sends it: mostly text, numbers for some counts. */
type Value = string | number | null;

/** One queue entry: an analysis id with one entry per group row (`group_order_num`). */
export interface Analysis {
  analysis_id: string;
  group_order_num?: Value;
  group_template_id?: Value;
  template_id?: Value;
  sample_id?: Value;
  product_id?: Value;
  product_name?: Value;
  active_substance?: Value;
  batch_number?: Value;
  analysis_purpose?: Value;
  sample_origin_process?: Value;
  sample_origin?: Value;
  analysis_type?: Value;
  solution_analysis_type?: Value;
  analysis_objective?: Value;
  purpose_of_injection?: Value;
  actual_weight?: Value;
  total_injection?: Value;
  vessel?: Value;
  /** The revolver of the entry; the queue list calls it `revol`. */
  revol?: Value;
  vial?: Value;
  analysis_status?: Value;
}

export const MonitoringQueueService = {
  /** The company's queue; `sort` is "DESC" on the queue screen. */
  getMonitoringQueue<T = Analysis>(companyId: QueryArg, keyword: QueryArg, sort: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(
      `/manufacture/master/getmonitoringqueue${query([['company_id', companyId], ['keyword', keyword], ['sort', sort]])}`,
      { params: toPageParams(paging) },
    );
  },
};
