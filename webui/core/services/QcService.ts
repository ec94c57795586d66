// QC run control, device commands, auto-sampling and HPLC calculations, PDF reports (main backend; device core; instrument service).
import { DEVICE_CORE_URL, INSTRUMENT_URL, MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, ListEnvelope, MessageEnvelope, Row } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);
const core = serviceClient(DEVICE_CORE_URL);
const instrument = serviceClient(INSTRUMENT_URL);
// Clients whose methods come with the screens that call them.
void instrument;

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

export const QcService = {
  getDissolutionMixerType<T = Row>(): Answer<ListEnvelope<T>> {
    return main.get('/manufacture/getdissolutionmixertype');
  },
  getInstructionForOnGoingResume<T = Row>(classificationId: QueryArg, trialId: QueryArg, formulaId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getinstructionforongoingresume${query([['factory_classification_id', classificationId], ['trial_id', trialId], ['formula_id', formulaId]])}`);
  },
  getErrorNotification<T = ErrorNotification>(classificationId: QueryArg, trialId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/geterrornotifications${query([['factory_classification_id', classificationId], ['trial_id', trialId]])}`, { params: toPageParams(paging) });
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
};
