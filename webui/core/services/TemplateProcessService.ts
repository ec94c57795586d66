// QC templates, group templates and their pick lists (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, ListEnvelope, MessageEnvelope, Row } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

/** A row of the template list (`getTemplateProcess`). */
export interface TemplateRow {
  template_id: string;
  sample_id: string;
  product_id: string;
  product_name: string;
  weight_per_unit: string;
  weight_unit: string;
  product_unit: string;
  analysis_type: string;
  sample_origin_process: string;
  solution_analysis_type: string;
  target_concentration: string;
  sample_total: string;
  sample_unit: string;
  template_status: string;
  created_by: string;
  created_at: string;
}

/** A solvent row of the mobile-phase preparation. */
export interface PreparationSolventRow {
  step_no: number;
  solvent_classification_id: string;
  solvent_classification_name: string;
  solvent_id: string;
  solvent_name: string;
  /** The volume ratio. */
  solvent_volume_comparison: number;
  /** Text with 2 decimals. */
  solvent_volume_ml: string;
}

/** The creation body of `addTemplateProcess`: values as typed unless a number is named. */
export interface TemplateCreateBody {
  company_id: string;
  user_id: string;
  header: {
    product_id: string;
    product_name: string;
    product_unit: string;
    weight_unit: string;
    weight_per_unit: string;
    solution_analysis_type: string[];
    sample_origin: string[];
    sample_desc: string;
    target_concentration: string;
    analysis_type: string;
    /** 0 when the solution type is not chosen. */
    number_of_baseline: string | number;
    number_of_standard: string | number;
    number_of_sample: string | number;
  };
  active_substance: {
    active_substance: string;
    active_substance_name: string;
    active_weight_per_unit: string;
    active_weight_unit: string;
    standard_concentration_as_is_pct: string;
    active_molecular_weight: string;
    working_standard_substance: string;
    working_standard_molecular_weight: string;
  };
  dissolution_setting: {
    runtime: string;
    speed: string;
    temp: number;
    mixer_type: string;
    target_concentration: string;
    solvent_classification_id: string;
    solvent_classification_name: string;
    solvent_id: string;
    solvent_name: string;
    solvent_volume: string;
    diluent_classification_id: string;
    diluent_classification_name: string;
    diluent_id: string;
    diluent_name: string;
    diluent_volume: string;
    total_sample: string;
  };
  sampler_hplc: {
    injection_volume: number;
    run_time: string;
    hplc_column_id: string;
    purging_time: number;
    detector_wavelength: string;
    pump_flow_rate: string;
    min_ntp: string;
    max_tailing_factor: string;
    max_area_rsd: string;
    max_rsd_retention_time: string;
    min_retention_time: string;
    max_retention_time: string;
  };
  hplc_preparation: {
    sonication_runtime_min: string;
    total_volume_ml: string;
    details: PreparationSolventRow[];
  };
}

/** A failed creation or edit carries its text in `data.message`. */
export type TemplateWriteEnvelope = Envelope<string | { message?: string } | null>;

export interface DeleteTemplateRequest {
  company_id: string;
  template_id: string;
}

/** The stored template (`getTemplateProcessByID`), block by block. */
export interface StoredTemplate {
  header?: Row;
  active_substance?: Row;
  dissolution_setting?: Row;
  sampler_setting?: Row;
  hplc_setting?: Row;
  hplc_preparation?: Row & { details?: Row[] };
  equation?: { equation_id?: string } | null;
}

/** A row of the group template list (`getGroupTemplateProcess`). */
export interface GroupTemplateRow {
  group_template_id: string;
  company_id: string;
  product_id: string;
  product_name: string;
  analysis_type: string;
  sample_origin_process: string;
  active_substance: string;
  ingredient_name: string;
  group_template_status: string;
}

/** One row of a group: the chosen template's fields as the filtered read gives them, plus the group's own. */
export interface GroupRow extends Row {
  template_id: string;
  /** Template id + "-" + k; one sample id is one vial. */
  sample_id: string;
  /** Run order, 1 .. number of rows. */
  group_order_num: number;
  purpose_of_injection: string;
  /** Number of injections as typed; 0 skips the sample. */
  total_injection: string;
  /** Weighed amount in mg, set only when queueing. */
  actual_weight?: string;
}

export type CleaningPhase = 'PHASE1' | 'PHASE2' | 'PHASE3';

/** A solvent row of a cleaning block. */
export interface CleaningSolventRow {
  step_no: number;
  cleaning_type: 'pre' | 'post';
  /** Empty for pre-cleaning. */
  phase_type: '' | CleaningPhase;
  solvent_classification_id: string;
  solvent_classification_name: string;
  solvent_id: string;
  solvent_name: string;
  solvent_volume_ratio: number;
  /** Text with 3 decimals. */
  solvent_volume_ml: string;
}

/** A cleaning block; the times are minutes, sent as typed. */
export interface CleaningBlock {
  sonication_runtime_min: string;
  total_volume_ml: string;
  interval_time_sonification_on: string;
  interval_time_sonification_off: string;
  cleaning_runtime: string;
  details: CleaningSolventRow[];
}

/** The body of `addGroupTemplateProcess`. */
export interface GroupTemplateBody {
  company_id: string;
  product_id: string;
  product_name: string;
  analysis_type: string;
  sample_origin: string;
  active_substance: string;
  list_template: GroupRow[];
  pre_cleaning_hplc: CleaningBlock;
  post_cleaning_hplc: Record<CleaningPhase, CleaningBlock>;
  user_id: string;
}

/** The body of `editGroupTemplateProcess`. */
export interface GroupTemplateEditBody extends GroupTemplateBody {
  group_template_id: string;
  cleanse_dissolution_vessels_yn: boolean;
}

export interface DeleteGroupTemplateRequest {
  company_id: string;
  group_template_id: string;
}

/** `data` of `getGroupTemplateProcessByID`; the first group row also carries the product block and the cleanse flag. */
export interface GroupTemplateDetail {
  templates?: Row[];
  pre_cleaning_hplc?: Row;
  post_cleaning_hplc?: Partial<Record<CleaningPhase, Row>>;
}

export const TemplateProcessService = {
  getAnaysisType<T = Row>(): Answer<ListEnvelope<T>> {
    return main.get('/manufacture/master/getanalysistype');
  },
  getSampleOrigin<T = Row>(): Answer<ListEnvelope<T>> {
    return main.get('/manufacture/master/getsampleorigin');
  },
  getSolutuionAnalysisType<T = Row>(): Answer<ListEnvelope<T>> {
    return main.get('/manufacture/master/getsolutionanalysistype');
  },
  getProductUnit<T = Row>(): Answer<ListEnvelope<T>> {
    return main.get('/manufacture/master/getproductunit');
  },
  getTemplateProcessByID<T = Row>(companyId: QueryArg, templateId: QueryArg, sampleId: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/gettemplateprocessbyid${query([['company_id', companyId], ['template_id', templateId], ['sample_id', sampleId]])}`);
  },
  editTemplateProcess(body: Row): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/edittemplateprocess', body);
  },
  getTemplateProcess<T = Row>(companyId: QueryArg, keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/gettemplateprocess${query([['company_id', companyId], ['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  addTemplateProcess(body: TemplateCreateBody): Answer<TemplateWriteEnvelope> {
    return main.post('/manufacture/master/addtemplateprocess', body);
  },
  deleteTemplateProcess(body: DeleteTemplateRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deletetemplateprocess', body);
  },
  getGroupTemplateProcess<T = GroupTemplateRow>(companyId: QueryArg, keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getgrouptemplateprocess${query([['company_id', companyId], ['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  getGroupTemplateProcessByID<T = GroupTemplateDetail>(companyId: QueryArg, groupTemplateId: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/getgrouptemplateprocessbyid${query([['company_id', companyId], ['group_template_id', groupTemplateId]])}`);
  },
  /** The templates that fit a group; `groupTemplateId` is empty for a new group. */
  getFilteredTemplateProcess<T = Row>(
    companyId: QueryArg,
    productId: QueryArg,
    analysisType: QueryArg,
    sampleOrigin: QueryArg,
    activeSubstance: QueryArg,
    groupTemplateId: QueryArg,
  ): Answer<ListEnvelope<T>> {
    return main.get(
      `/manufacture/master/getfilteredtemplateprocess${query([
        ['company_id', companyId],
        ['product_id', productId],
        ['analysis_type', analysisType],
        ['sample_origin', sampleOrigin],
        ['active_substance', activeSubstance],
        ['group_template_id', groupTemplateId],
      ])}`,
    );
  },
  addGroupTemplateProcess(body: GroupTemplateBody): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/addgrouptemplateprocess', body);
  },
  editGroupTemplateProcess(body: GroupTemplateEditBody): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/editgrouptemplateprocess', body);
  },
  deleteGroupTemplateProcess(body: DeleteGroupTemplateRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deletegrouptemplateprocess', body);
  },
};
