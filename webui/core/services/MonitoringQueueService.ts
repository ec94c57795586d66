// Monitoring queue and analyses (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { RunRow } from '../events/types.ts';
import type { Answer, Envelope, ListEnvelope, MessageEnvelope, Row } from './envelope.ts';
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

/** An analysis entry on the history and analysis screens: the queue entry and its results. */
export interface AnalysisEntry extends Analysis {
  start_at?: Value;
  finish_at?: Value;
  active_substance_name?: Value;
  avg_sample_area?: Value;
  equation_result?: Value;
  calculated_equation_at?: Value;
  trial_id?: Value;
}

/** The template's test equation. */
export interface EquationRecord {
  equation_id?: Value;
  equation?: Value;
  template_id?: Value;
  company_id?: Value;
  created_at?: Value;
  created_by?: Value;
  updated_at?: Value;
  updated_by?: Value;
}

/** A variable of the test equation; `can_edit` is true for a constant the user typed. */
export interface EquationVariableMapping {
  variable?: Value;
  variable_description?: Value;
  variable_value?: Value;
  can_edit?: boolean | Value;
}

/** `data` of `getAnalysisByID`: the entries (the first is the header), the equation, its variables. */
export interface AnalysisDetail {
  analysises?: AnalysisEntry[];
  equation?: EquationRecord | null;
  equation_variable_mappings?: EquationVariableMapping[];
}

/** One instruction of a queue entry with its run rows. */
export interface InstructionGroup {
  instruction?: { instruction_id?: string; [field: string]: unknown } | null;
  instruction_details?: RunRow[] | null;
}

/** `data` of `getMonitoringQueueByID`: the entry's header, run rows and template settings. */
export interface MonitoringQueueDetail {
  header?: Record<string, unknown> | null;
  instruction?: InstructionGroup[] | null;
  active_substance?: Record<string, unknown> | null;
  dissolution_setting?: Record<string, unknown> | null;
  sampler_setting?: Record<string, unknown> | null;
  hplc_setting?: Record<string, unknown> | null;
}

/** A factory that can run a group template (`getListFactoryForMonitoringQueue`). */
export interface QueueFactory {
  factory_id: string;
  factory_name: string;
  classification_id: string;
  classification_name: string;
}

/** The body of `addMonitoringQueue`: a group template queued for a factory. */
export interface QueueRequest {
  company_id: string;
  group_template_id: string;
  /** The group rows in run order, each with its `actual_weight`. */
  list_actual_weight: Row[];
  factory_id: string;
  factory_classification_id: string;
  /** "PRODUCT DEVELOPMENT" or "BATCH PRODUCTION". */
  analysis_purpose: string;
  batch_number: string;
  user_id: string;
}

export const MonitoringQueueService = {
  /** The company's queue; `sort` is "DESC" on the queue screen. */
  getMonitoringQueue<T = Analysis>(companyId: QueryArg, keyword: QueryArg, sort: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(
      `/manufacture/master/getmonitoringqueue${query([['company_id', companyId], ['keyword', keyword], ['sort', sort]])}`,
      { params: toPageParams(paging) },
    );
  },
  /** One queue entry with its run rows and settings, for the live view. */
  getMonitoringQueueByID<T = MonitoringQueueDetail>(companyId: QueryArg, analysisId: QueryArg, groupOrderNum: QueryArg, role: QueryArg): Answer<Envelope<T>> {
    return main.get(
      `/manufacture/master/getmonitoringqueuebyid${query([['company_id', companyId], ['analysis_id', analysisId], ['group_order_num', groupOrderNum], ['role', role]])}`,
    );
  },
  /** Every analysis of the company, finished ones too; `sort` "DESC" or "ASC" by finish time. */
  getAnalysis<T = AnalysisEntry>(companyId: QueryArg, keyword: QueryArg, sort: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(
      `/manufacture/master/getanalysis${query([['company_id', companyId], ['keyword', keyword], ['sort', sort]])}`,
      { params: toPageParams(paging) },
    );
  },
  /** One analysis; an empty `groupOrderNum` asks for every entry. */
  getAnalysisByID<T = AnalysisDetail>(companyId: QueryArg, analysisId: QueryArg, groupOrderNum: QueryArg): Answer<Envelope<T>> {
    return main.get(
      `/manufacture/master/getanalysisbyid${query([['company_id', companyId], ['analysis_id', analysisId], ['group_order_num', groupOrderNum]])}`,
    );
  },
  /** The factories whose set-up can run the group template. */
  getListFactoryForMonitoringQueue<T = QueueFactory>(companyId: QueryArg, groupTemplateId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getlistfactoryformonitoringqueue${query([['company_id', companyId], ['group_template_id', groupTemplateId]])}`);
  },
  /** Queues a group template: the service creates its analyses. */
  addMonitoringQueue(body: QueueRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/addmonitoringqueue', body);
  },
};
