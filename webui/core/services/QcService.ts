// QC run control, device commands, auto-sampling and HPLC calculations, PDF reports (main backend; device core; instrument service).
import { DEVICE_CORE_URL, INSTRUMENT_URL, MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, ListEnvelope, MessageEnvelope, Row } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);
const core = serviceClient(DEVICE_CORE_URL);
const instrument = serviceClient(INSTRUMENT_URL);

export interface ErrorNotification {
  id?: string | number;
  header_id?: string;
  machine_name?: string;
  component_type_name?: string;
  sub_component_type_name?: string;
  text_in_print?: string;
  error_id?: string;
  descriptions?: string;
  arduino_mac?: string;
}

/** The body of every run command of the module trial monitor. */
/** A ticked row of an instruction trial, as Start sends it. */
export interface CheckedTrialRow {
  header_id: string;
  endpoint: string;
  process_type_id: string;
}

export interface StartOstrikRequest {
  factory_id: string;
  sample_id: string;
  header_id: CheckedTrialRow[];
  /** The process type filter, or "". */
  process_type_id: string;
  user_id: string;
}

export interface RunCommand {
  factory_classification_id: string;
  trial_id: string;
  formula_id: string;
  machine_id: string;
  device_id: string;
  user_id: string;
}

export interface ResumeCommand extends RunCommand {
  selected_module: string;
  selected_instruction: Row | null;
}

export interface StopCommand extends RunCommand {
  notes: string;
}

export interface SyncParamsRequest {
  factory_classification_id: string;
  trial_id: string;
  role: string;
  user_id: string;
}

/** A device command of the set-up pages; fields in this order. */
export interface SupportCommand {
  factory_id: string;
  factory_classification_id: string;
  process_type_id: string;
  /** The positions addressed; empty for the instrument as a whole. */
  position_id: (string | number)[];
  purpose: string;
  objective: string;
  user_id: string;
}

/** The working factory of an auto-sampling call, sent first and in this order. */
export interface WorkingIds {
  company_id: QueryArg;
  factory_classification_id: QueryArg;
  factory_id: QueryArg;
}

const workingIds = (ids: WorkingIds): [string, QueryArg][] => [
  ['company_id', ids.company_id],
  ['factory_classification_id', ids.factory_classification_id],
  ['factory_id', ids.factory_id],
];

/** One peak of an injection's chromatogram. */
export interface Peak {
  peak_id?: string | number | null;
  sample_area?: string | number | null;
  sample_retention?: string | number | null;
  sample_ntp?: string | number | null;
  sample_tailing?: string | number | null;
  /** "INRANGE" or "OUTRANGE". */
  peak_status?: string | null;
  rt_status?: string | null;
}

/** One injection of a run order (`getPeakData`). */
export interface Injection {
  inject_id?: string | number | null;
  file_name?: string | null;
  peak_data?: Peak[] | null;
}

/** The RSD of the standard or sample injections (`getResultStandard`, `getResultSample`). */
export interface RsdResult {
  avg_sample_area?: number | string | null;
  stdev_sample_area?: number | string | null;
  rsd_sample_area?: number | string | null;
  avg_sample_retention?: number | string | null;
  stdev_sample_retention?: number | string | null;
  rsd_sample_retention?: number | string | null;
}

/** Body of the two RSD calculations, fields in this order. */
export interface RsdRequest extends WorkingIds {
  analysis_id: QueryArg;
  analysis_type: QueryArg;
  solution_analysis_type: QueryArg;
  purpose_of_injection: QueryArg;
  user_id: QueryArg;
}

export interface EquationRequest extends WorkingIds {
  analysis_id: QueryArg;
  user_id: QueryArg;
}

/** `data` of `getHistoryLastCalculateEquation`: the last evaluation of a run order and its variables. */
export interface LastCalculation {
  data?: {
    analysis_id?: string | null;
    group_order_num?: string | number | null;
    template_id?: string | null;
    equation_id?: string | null;
    equation?: string | null;
    calculated_at?: string | null;
    user_id?: string | null;
    result?: string | number | null;
  } | null;
  variable_mappings?: {
    variable?: string | null;
    variable_description?: string | null;
    variable_label_id?: string | null;
    variable_label_name?: string | null;
    variable_value?: string | number | null;
  }[] | null;
}

const AUTOSAMPLING = '/manufacture/server/services/autosampling';

/** One revolver cleaning of a factory's dissolution instrument. */
export interface RevolverCleaningLog {
  logid?: string | number | null;
  cleansed_by?: string | null;
  cleansed_at?: string | null;
}

export interface SaveRevolverCleaningRequest {
  factory_id: string;
  user_id: string;
}

/** One filling of the auto-sampler's vial tray. */
export interface VialFillingLog {
  logid?: string | number | null;
  total_vial_simulation?: string | number | null;
  created_at?: string | null;
  created_by?: string | null;
}

export interface SaveVialFillingRequest {
  factory_id: string;
  total_vial_simulation: number;
  user_id: string;
}

/** What a calibration step is sent to. */
export interface CalibrationTarget {
  factory_id: string;
  trial_id: string;
  header_id: string;
  arduino_mac: string;
  timeout: string;
  attribute: string;
}

/** One hand step of the auto-sampler's calibration; fields in this order. */
export interface CalibrationRequest {
  calibration_position: string;
  axis: string;
  direction: string;
  step: number;
  counter: number;
  /** "TRUE" for the step that saves the calibration. */
  flag_finish: 'TRUE' | 'FALSE';
  data: CalibrationTarget[];
}

export const QcService = {
  /** The injections of one run order with their peaks. */
  getPeakData<T = Injection>(ids: WorkingIds, groupOrderNum: QueryArg, analysisId: QueryArg, purposeOfInjection: QueryArg): Answer<ListEnvelope<T>> {
    return instrument.get(
      `${AUTOSAMPLING}/showpeakdata${query([...workingIds(ids), ['group_order_num', groupOrderNum], ['analysis_id', analysisId], ['purpose_of_injection', purposeOfInjection]])}`,
    );
  },
  calculateStandardRSD(body: RsdRequest): Answer<MessageEnvelope> {
    return instrument.post(`${AUTOSAMPLING}/calculatestandardrsd`, body);
  },
  getResultStandard<T = RsdResult>(ids: WorkingIds, analysisId: QueryArg, analysisType: QueryArg, purposeOfInjection: QueryArg, solutionAnalysisType: QueryArg): Answer<ListEnvelope<T>> {
    return instrument.get(
      `${AUTOSAMPLING}/getrsdresultstandard${query([...workingIds(ids), ['analysis_id', analysisId], ['analysis_type', analysisType], ['purpose_of_injection', purposeOfInjection], ['solution_analysis_type', solutionAnalysisType]])}`,
    );
  },
  /** The final report: the answer is the PDF file itself. */
  downloadPDF(ids: WorkingIds, analysisId: QueryArg, analysisType: QueryArg, purposeOfInjection: QueryArg): Answer<ArrayBuffer> {
    return instrument.get(
      `${AUTOSAMPLING}/getfinalpdf${query([...workingIds(ids), ['analysis_id', analysisId], ['analysis_type', analysisType], ['purpose_of_injection', purposeOfInjection]])}`,
      { responseType: 'arraybuffer' },
    );
  },
  calculateSampleRSD(body: RsdRequest): Answer<MessageEnvelope> {
    return instrument.post(`${AUTOSAMPLING}/calculatesamplersd`, body);
  },
  getResultSample<T = RsdResult>(ids: WorkingIds, analysisId: QueryArg, analysisType: QueryArg, solutionAnalysisType: QueryArg, purposeOfInjection: QueryArg): Answer<ListEnvelope<T>> {
    return instrument.get(
      `${AUTOSAMPLING}/getrsdresultsample${query([...workingIds(ids), ['analysis_id', analysisId], ['analysis_type', analysisType], ['solution_analysis_type', solutionAnalysisType], ['purpose_of_injection', purposeOfInjection]])}`,
    );
  },
  /** Evaluates the template's test equation for every sample of the analysis (main backend). */
  calculateEquation(body: EquationRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/calculateequation', body);
  },
  getHistoryLastCalculateEquation<T = LastCalculation>(ids: WorkingIds, analysisId: QueryArg, groupOrderNum: QueryArg): Answer<Envelope<T>> {
    return main.get(
      `/manufacture/master/gethistorylastcalculateequation${query([...workingIds(ids), ['analysis_id', analysisId], ['group_order_num', groupOrderNum]])}`,
    );
  },
  /** The answer's content is not read: a resolved call is a sent command. */
  postSamplingOstrikToCore(body: SupportCommand): Answer<unknown> {
    return core.post('/manufacture/server/core/main/supportmechanism', body);
  },
  getDissolutionMixerType<T = Row>(): Answer<ListEnvelope<T>> {
    return main.get('/manufacture/getdissolutionmixertype');
  },
  getInstructionForOnGoingResume<T = Row>(classificationId: QueryArg, trialId: QueryArg, formulaId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getinstructionforongoingresume${query([['factory_classification_id', classificationId], ['trial_id', trialId], ['formula_id', formulaId]])}`);
  },
  getErrorNotification<T = ErrorNotification>(classificationId: QueryArg, trialId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/geterrornotifications${query([['factory_classification_id', classificationId], ['trial_id', trialId]])}`, { params: toPageParams(paging) });
  },
  /** Starts the checked rows of an instruction trial (the trial id goes as `sample_id`). */
  startOstrik(body: StartOstrikRequest): Answer<MessageEnvelope> {
    return core.post('/manufacture/ostrikqc/startostrik', body);
  },
  startModuleTesting(body: RunCommand): Answer<MessageEnvelope> {
    return core.post('/manufacture/ostrikqc/startmachinemoduletesting', body);
  },
  pauseModuleTesting(body: RunCommand): Answer<MessageEnvelope> {
    return core.post('/manufacture/ostrikqc/pausemoduletesting', body);
  },
  /** `data`: the resume rows; the answer also carries `selected_instruction` at the top level. */
  checkResumeModuleTesting<T = Row[]>(body: RunCommand): Answer<Envelope<T>> {
    return core.post('/manufacture/ostrikqc/checkresumemoduletesting', body);
  },
  resumeModuleTesting(body: ResumeCommand): Answer<MessageEnvelope> {
    return core.post('/manufacture/ostrikqc/resumemoduletesting', body);
  },
  stopModuleTesting(body: StopCommand): Answer<MessageEnvelope> {
    return core.post('/manufacture/ostrikqc/stopmoduletesting', body);
  },
  syncInstructionParamsToMaster(body: SyncParamsRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/syncinstructionparams', body);
  },
  getRevolverCleaning<T = RevolverCleaningLog>(factoryId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getrevolvercleaning${query([['factory_id', factoryId]])}`, { params: toPageParams(paging) });
  },
  saveRevolverCleaning(body: SaveRevolverCleaningRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/postrevolvercleaning', body);
  },
  /** The rows and their total sit in `data.datas` and `data.total`. */
  getVialSamplerFillingLogs<T = VialFillingLog>(factoryId: QueryArg, sort: QueryArg, paging?: Paging): Answer<Envelope<{ datas?: T[]; total?: number }>> {
    return main.get(`/manufacture/ostrikqc/getvialsamplerfillinglogs${query([['factory_id', factoryId], ['sort', sort]])}`, { params: toPageParams(paging) });
  },
  saveVialSamplerFillingLogs(body: SaveVialFillingRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/ostrikqc/savevialsamplerfillinglogs', body);
  },
  /** `data` of the answer is the next step's counter. */
  calibration(body: CalibrationRequest): Answer<Envelope<number>> {
    return instrument.post(`${AUTOSAMPLING}/calibration`, body);
  },
};
