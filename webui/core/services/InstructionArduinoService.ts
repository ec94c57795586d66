// Instruction headers, steps, instruction trials and their logs, units, thread restart (main backend, a second client for the log paths; device core).
import { DEVICE_CORE_URL, MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, ListEnvelope, MessageEnvelope, Row } from './envelope.ts';
import type { IndicatorEntry } from './indicatorEntry.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);
const logs = serviceClient(MAIN_BACKEND_URL);
const core = serviceClient(DEVICE_CORE_URL);
// Clients whose methods come with the screens that call them.
void logs;

/** One service of the device core with its Arduino devices. */
export interface ArduinoReadiness {
  SERVICE?: string;
  arduinos?: { mac_address: string; status: string }[];
}

/** The parameters of one trial run row. */
export interface TrialParams<E = IndicatorEntry> {
  instruction_params?: E[];
}

/** The trial screens' answer: "VIEWDATA" carries the trial's run rows in `data`. */
export interface TrialStateAnswer<T = Row> {
  status?: string;
  trial_id?: string;
  date?: string;
  data?: T[];
  error: { code: number; message: string };
}

export interface EditTrialInstructionParamsRequest {
  factory_id: string;
  trial_id: string;
  header_id: string;
  /** The whole list of the row's entries. */
  instruction_params: IndicatorEntry[];
}

/** One entry of the service pick list. */
export interface ServiceChoice {
  service: string;
}

/** A service type of a process type, with its port (`getServiceByProcessType`). */
export interface ProcessService {
  service: string;
  port: string | number;
}

/** An instruction module (the instruction-Arduino header) as `getInstructionArduinoByID` gives it. */
export interface InstructionModuleHeader {
  instruction_id: string;
  factory_classification_id?: string;
  process_type_id?: string;
  process_type_name?: string;
  machine_type_id?: string;
  description?: string;
  status?: string;
  repeatable_yn?: string;
  service?: string;
  port?: string | number;
  endpoint?: string;
  default_step_no?: string | number;
  level?: string | number | null;
}

/** Creating a module; the factory tree sends no machine type. */
export interface SaveModuleHeaderRequest {
  factory_classification_id: string;
  process_type_id: string;
  machine_type_id?: string;
  description: string;
  status: string;
  repeatable_yn: 'Y' | 'N';
  endpoint: string;
  port: string | number;
  service: string;
  user_id: string;
}

export interface EditModuleHeaderRequest extends SaveModuleHeaderRequest {
  instruction_id: string;
}

/** An instruction step (the instruction-Arduino detail). */
export interface InstructionStep<P = IndicatorEntry[] | string> {
  instruction_arduino_detail_id: string;
  instruction_id: string;
  step_no: string | number;
  component_type_id?: string;
  component_type_name?: string;
  sub_component_type_id?: string;
  sub_component_type_name?: string;
  instruction_alias?: string;
  /** A list of entries on the step screen; an empty text for a step just added. */
  instruction_params?: P;
  next_step_on?: string;
}

export interface EditStepOrderRequest {
  factory_classification_id: string;
  instruction_id: string;
  /** The steps in their new order, as they were read (with the `step_no` each is to have). */
  datas: (Partial<InstructionStep<unknown>> & { step_no?: unknown })[];
  user_id: string;
}

export interface AddStepRequest {
  instruction_id: string;
  factory_classification_id: string;
  component_type_id: string;
  sub_component_type_id: string;
  instruction_alias: string;
  /** Empty: the step gets its parameters on the step screen. */
  instruction_params: '';
  next_step_on: string;
  user_id: string;
}

export interface EditStepRequest {
  instruction_arduino_detail_id: string;
  instruction_id: string;
  factory_classification_id: string;
  step_no: string | number;
  component_type_id: string;
  sub_component_type_id: string;
  instruction_alias: string;
  /** The whole list. */
  instruction_params: IndicatorEntry[];
  next_step_on: string;
  user_id: string;
}

export interface DeleteStepRequest {
  instruction_arduino_detail_id: string;
  instruction_id: string;
}

/** A step in a resume mapping or an error handling list; mechanisms carry their own fields too. */
export interface MappedStep {
  instruction_arduino_detail_id: string;
  instruction_id: string;
  step_no?: string | number;
  component_type_name?: string;
  sub_component_type_name?: string;
  instruction_alias?: string;
}

/** A reference to a step as the mapping saves send it. */
export interface StepRef {
  instruction_arduino_detail_id: string;
  instruction_id: string;
}

export interface SaveResumeRequest {
  factory_classification_id: string;
  instruction_id: string;
  /** The step being mapped. */
  instruction_detail_id: string;
  resume_instructions: StepRef[];
  user_id: string;
}

/** The choice form of `saveInstructionForErrorHandling`: the list of steps. */
export interface SaveErrorHandlingChoiceRequest {
  factory_classification_id: string;
  instruction_id: string;
  instruction_detail_id: string;
  error_handling_instructions: StepRef[];
  user_id: string;
}

/** The mechanism form of `saveInstructionForErrorHandling`: one instruction for this step alone. */
export interface SaveErrorHandlingMechanismRequest {
  factory_classification_id: string;
  instruction_id: string;
  /** This step. */
  instruction_arduino_detail_id: string;
  component_type_id: string;
  component_type_name: string;
  sub_component_type_id: string;
  sub_component_type_name: string;
  process_type_id: string;
  service: string;
  port: string | number;
  endpoint: string;
  instruction_alias: string;
  user_id: string;
}

/** A module that runs before another (the level board's dependencies). */
export interface PrevInstruction {
  instruction_id?: string;
  /** The group boards name the previous module here too. */
  prev_instruction_id?: string;
  default_step_no?: string | number;
  description?: string;
}

/** A module that runs after another: `next_instruction_id` follows `instruction_id`. */
export interface NextInstruction {
  instruction_id?: string;
  next_instruction_id?: string;
  default_step_no?: string | number;
  description?: string;
}

/** A module that may run before another, ticked when it does. */
export interface AllowedPrevInstruction {
  instruction_id: string;
  default_step_no?: string | number;
  description?: string;
  is_checked_prev: boolean;
}

export interface EditPrevInstructionRequest {
  factory_classification_id: string;
  instruction_id: string;
  /** The whole allowed list with its flags. */
  prev_mappings: AllowedPrevInstruction[];
  user_id: string;
}

/** A row of a factory's instruction list. */
export interface FactoryInstruction {
  default_step_no?: string | number;
  instruction_id: string;
  process_type_id?: string;
  process_type_name?: string;
  description?: string;
  status?: string;
}

/** Creating an instruction of a factory: the factory id in place of the classification id. */
export interface SaveFactoryInstructionRequest extends Omit<SaveModuleHeaderRequest, 'factory_classification_id' | 'machine_type_id'> {
  factory_id: string;
}

export interface EditFactoryInstructionRequest extends SaveFactoryInstructionRequest {
  instruction_id: string;
}

/** A write of the factory tree: the factory id in place of the classification id. */
export type ForFactory<T extends { factory_classification_id: string }> = Omit<T, 'factory_classification_id'> & { factory_id: string };

export interface DeleteInstructionRequest {
  factory_id: string;
  instruction_id: string;
}

/** One previous-instruction link of a factory's instruction. */
export interface PrevInstructionLinkRequest {
  factory_id: string;
  prev_instruction_id: string;
  /** This instruction. */
  next_instruction_id: string;
  /** This instruction's `default_step_no`. */
  current_default_no: string | number;
}

/** How a trial read asks for its trial: "N" lets the backend decide, "Y" opens the last, "NEW" creates one. */
export type TrialRequestMode = 'N' | 'Y' | 'NEW';

export interface DeleteTrialInstructionRequest {
  trial_id: string;
  factory_id: string;
  user_id: string;
  group_id: string;
}

/** A compartment sensor of a trial; the formula trial's cards carry the live-update fields too. */
export interface SensorCompartmentCard {
  factory_compartment_name?: string;
  component_type_name?: string;
  sub_component_type_name?: string;
  /** A number as text, or "-". */
  last_average_value?: string | number | null;
  interval?: string | number;
  min_sensor_value?: string | number;
  max_sensor_value?: string | number;
  last_outlier_value?: string | number | null;
  last_outlier_time?: string | null;
  start_at?: string;
  finish_at?: string;
  outlier_details?: { outlier_value?: string | number; outlier_time?: string }[] | null;
}

/** One line of a trial's formula composition. */
export interface TrialCompositionLine {
  header_id?: string;
  sub_component_type_name?: string;
  ingredient_sku: string;
  ingredients_name?: string;
  substantial_type?: string;
  position_num?: string | number | null;
  weight?: string | number | null;
  expected_weight?: string | number | null;
  result_weight?: string | number | null;
  unit_name?: string;
  hasChanged?: boolean;
}

export interface EditTrialCompositionRequest {
  factory_id: string;
  trial_id: string;
  ingredient_sku: string;
  weight: number;
  expected_weight: number;
  result_weight: number;
}

export interface RestartTrialRequest {
  factory_id: string;
  trial_id: string;
  header_id: string;
  endpoint: string;
}

export interface SyncTrialInstructionRequest {
  trial_id: string;
  factory_id: string;
  user_id: string;
}

/** One instruction of a level of the step simulation. */
export interface StepSimulationEntry {
  level?: string | number;
  instruction_id?: string;
  default_step_no?: string | number;
  process_type_id?: string;
  process_type_name?: string;
  description?: string;
  status?: string;
}

/** A past trial in a trial history; the formula history adds its times. */
export interface TrialHistoryRow {
  trial_id: string;
  trial_by?: string;
  start_at?: string;
  finish_at?: string;
}

/** One run of a trial. */
export interface ProcessNumberRow {
  process_number: string | number;
  start_time?: string;
  end_time?: string;
}

/** A regulation setting sent to an Arduino during a trial. */
export interface SettingLogRow {
  sender?: string;
  receiver?: string;
  component_type_name?: string;
  sub_component_type_name?: string;
  default_indicator_key?: string;
  default_indicator_value?: string | number;
  pin_indicator_key?: string;
  pin_indicator_value?: string | number;
  limitation_indicator_key?: string;
  limitation_indicator_value?: string | number;
  created_at?: string;
}

/** An instruction exchanged with an Arduino during a trial. */
export interface InstructionLogRow {
  header_id?: string;
  instruction_id?: string;
  instruction_detail_id?: string;
  component_type_name?: string;
  sub_component_type_name?: string;
  sender?: string;
  receiver?: string;
  instruction_type?: string;
  request_indicator_key?: string;
  request_indicator_value?: string | number;
  request_date?: string;
  response_indicator_key?: string;
  response_indicator_value?: string | number;
  response_date?: string;
  status?: string;
}

/** A sensor value of one process number. */
export interface ProcessSensorLogRow {
  component_type_id?: string;
  component_type_name?: string;
  sub_component_type_id?: string;
  sub_component_type_name?: string;
  sensor_data?: string | number;
  sensor_unit?: string;
  sensor_time?: string;
}

/** A row of a past instruction trial. */
export interface PastTrialInstructionRow {
  trial_id?: string;
  header_id?: string;
  process_type_id?: string;
  process_type_name?: string;
  procedure_description?: string;
  component_type_id?: string;
  component_type_name?: string;
  sub_component_type_id?: string;
  sub_component_type_name?: string;
  step_no?: string | number;
  sub_step_no?: string | number;
  instruction_id?: string;
  instruction_arduino_detail_id?: string;
  instruction_params?: unknown;
  arduino_group_id?: string;
  arduino_id?: string;
  arduino_ip?: string;
  arduino_mac?: string;
  instruction_status?: string;
}

export const InstructionArduinoService = {
  /** Provisional path, to be confirmed with the main backend. */
  addPrevInstructionArduino(body: PrevInstructionLinkRequest & { user_id: string }): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/addprevinstructionarduino', body);
  },
  /** Provisional path, to be confirmed with the main backend. */
  deletePrevInstructionArduino(body: PrevInstructionLinkRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deleteprevinstructionarduino', body);
  },
  /** A factory's instructions; the query key is spelled `factory_classfication_id` by the service. */
  getAllInstructionArduino<T = FactoryInstruction>(factoryId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getinstructionarduinos${query([['factory_classfication_id', factoryId]])}`, { params: toPageParams(paging) });
  },
  deleteInstructionArduino(body: DeleteInstructionRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deleteinstructionarduinoh', body);
  },
  /** The service pick list; the path ends in a bare "?". */
  getService<T = ServiceChoice>(): Answer<ListEnvelope<T>> {
    return main.get('/manufacture/master/getservices?');
  },
  getUnits<T = Row>(): Answer<ListEnvelope<T>> {
    return main.get('/manufacture/master/getmunit');
  },
  getStatusArduino<T = ArduinoReadiness>(factoryClassificationId: QueryArg): Answer<ListEnvelope<T>> {
    return core.get(`/manufacture/server/core/main/getstatusarduino${query([['factory_classification_id', factoryClassificationId]])}`);
  },
  /** `data.instruction_params`: the run row's indicator entries. */
  getTrialInstructionByHeaderID<T = TrialParams>(headerId: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/gettrialinstructionbyheaderid${query([['header_id', headerId]])}`);
  },
  /** Answered with the trial state answer of the instruction trial. */
  editInstructionParams<T = Row>(body: EditTrialInstructionParamsRequest): Answer<TrialStateAnswer<T>> {
    return main.post('/manufacture/master/edittrialinstruction', body);
  },
  /** No body: the client sends the token of "{}". */
  restartArduino(): Answer<MessageEnvelope> {
    return core.post('/restartthread');
  },
  /** `getlastidle`: "N" (the backend decides), "Y" (the last trial) or "NEW". */
  getTrialInstructionArduino<T = Row>(factoryId: QueryArg, getLastIdle: TrialRequestMode, userId: QueryArg, groupId: QueryArg): Answer<TrialStateAnswer<T>> {
    return main.get(`/manufacture/master/gettrialinstructionarduino${query([['factory_id', factoryId], ['getlastidle', getLastIdle], ['user_id', userId], ['group_id', groupId]])}`);
  },
  /** Answers like the trial state: the new trial's `trial_id`, `date` and `data`. */
  deleteTrialInstructionArduino<T = Row>(body: DeleteTrialInstructionRequest): Answer<TrialStateAnswer<T>> {
    return main.post('/manufacture/master/deletetrialinstructionarduino', body);
  },
  getRetrialInstructionArduino<T = Row>(factoryId: QueryArg, trialId: QueryArg, processTypeId: QueryArg, userId: QueryArg, groupId: QueryArg): Answer<TrialStateAnswer<T>> {
    return main.get(
      `/manufacture/master/retrialinstructionarduino${query([['factory_id', factoryId], ['trial_id', trialId], ['process_type_id', processTypeId], ['user_id', userId], ['group_id', groupId]])}`,
    );
  },
  /** `page` 0 and `limit` 20 are sent as they stand (not the pager's paging). */
  getSensorCompartmentInstruction<T = SensorCompartmentCard>(factoryId: QueryArg, trialId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/gettrialinstructionsensor${query([['factory_id', factoryId], ['trial_id', trialId], ['page', 0], ['limit', 20]])}`);
  },
  getTFormulaComposition<T = TrialCompositionLine>(factoryId: QueryArg, trialId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/gettfpfortinstruction${query([['factory_id', factoryId], ['trial_id', trialId]])}`);
  },
  editTFormulaComposition(body: EditTrialCompositionRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/edittrialformulacomposition', body);
  },
  restartTrial(body: RestartTrialRequest): Answer<MessageEnvelope> {
    return core.post('/manufacture/server/core/main/restarttrialwithheaderid', body);
  },
  syncTrialInstructionArduino(body: SyncTrialInstructionRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/synctrialinstructionarduino', body);
  },
  getStepSimulation<T = StepSimulationEntry>(factoryId: QueryArg): Answer<ListEnvelope<T[]>> {
    return main.get(`/manufacture/master/getinstructionstepsimulation${query([['factory_id', factoryId]])}`);
  },
  /** The services of a process type; the classification id goes under `factory_id`. */
  getServiceByProcessType<T = ProcessService>(classificationId: QueryArg, processTypeId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getservicesbyprocesstype${query([['factory_id', classificationId], ['process_type_id', processTypeId]])}`);
  },
  addInstructionArduino(body: SaveModuleHeaderRequest | SaveFactoryInstructionRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/saveinstructionarduinoh', body);
  },
  editInsArduino(body: EditModuleHeaderRequest | EditFactoryInstructionRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/saveinstructionarduinoh', body);
  },
  getInstructionArduinoByID<T = InstructionModuleHeader>(classificationId: QueryArg, instructionId: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/getinstructionarduinobyid${query([['factory_classification_id', classificationId], ['instruction_id', instructionId]])}`);
  },
  getInstructionArduinoDetail<T = InstructionStep>(classificationId: QueryArg, instructionId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getinstructionarduinodetails${query([['factory_classification_id', classificationId], ['instruction_id', instructionId]])}`, { params: toPageParams(paging) });
  },
  editStepInstructionArduinoD(body: EditStepOrderRequest | ForFactory<EditStepOrderRequest>): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/editstepinstructionarduinod', body);
  },
  addInsArduinoDetails(body: AddStepRequest | ForFactory<AddStepRequest>): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/saveinstructionarduinod', body);
  },
  editInsArduinoDetail(body: EditStepRequest | ForFactory<EditStepRequest>): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/saveinstructionarduinod', body);
  },
  /** The path ends in a bare "?" (an empty query), sealed as it stands. */
  deleteInsArduinoDetails(body: DeleteStepRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deleteinstructionarduinod?', body);
  },
  getInstructionArduinoDetailByID<T = InstructionStep<unknown>>(classificationId: QueryArg, instructionId: QueryArg, detailId: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/getinstructionarduinodetailbyid${query([['factory_classification_id', classificationId], ['instruction_id', instructionId], ['instruction_arduino_detail_id', detailId]])}`);
  },
  getInstructionForResume<T = MappedStep>(classificationId: QueryArg, instructionId: QueryArg, detailId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getinstructionforresume${query([['factory_classification_id', classificationId], ['instruction_id', instructionId], ['instruction_arduino_detail_id', detailId]])}`);
  },
  saveInstructionForResume(body: SaveResumeRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/saveinstructionforresume', body);
  },
  getInstructionForErrorHandling<T = MappedStep>(classificationId: QueryArg, instructionId: QueryArg, detailId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getinstructionforerrorhandling${query([['factory_classification_id', classificationId], ['instruction_id', instructionId], ['instruction_arduino_detail_id', detailId]])}`);
  },
  /** One path, two bodies: the chosen steps, or one new mechanism. */
  saveInstructionForErrorHandling(body: SaveErrorHandlingChoiceRequest | SaveErrorHandlingMechanismRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/saveinstructionforerrorhandling', body);
  },
  getPrevInstructionArduino<T = PrevInstruction>(classificationId: QueryArg, instructionId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getprevinstructionarduino${query([['factory_classification_id', classificationId], ['instruction_id', instructionId]])}`, { params: toPageParams(paging) });
  },
  getNextInstructionArduino<T = NextInstruction>(classificationId: QueryArg, instructionId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getnextinstructionarduino${query([['factory_classification_id', classificationId], ['instruction_id', instructionId]])}`, { params: toPageParams(paging) });
  },
  getAllowedPrevInstructionArduino<T = AllowedPrevInstruction>(classificationId: QueryArg, instructionId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getallowedprevinstructionarduinos${query([['factory_classification_id', classificationId], ['instruction_id', instructionId]])}`);
  },
  editPrevInstructionArduino(body: EditPrevInstructionRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/editprevinstructionarduino', body);
  },
  getHistoryTrialInstruction<T = TrialHistoryRow>(factoryId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/gettrialinstructionhistory${query([['factory_id', factoryId]])}`, { params: toPageParams(paging) });
  },
  getProcessNumberByTrialID<T = ProcessNumberRow>(factoryId: QueryArg, trialId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getprocessnumbersbytrialid${query([['factory_id', factoryId], ['trial_id', trialId]])}`, { params: toPageParams(paging) });
  },
  /** The sensor values of one process number of a trial. */
  getLogSensor<T = ProcessSensorLogRow>(factoryId: QueryArg, trialId: QueryArg, processNumber: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getsensorprocesstypebyprocessnumber${query([['factory_id', factoryId], ['trial_id', trialId], ['process_number', processNumber]])}`, {
      params: toPageParams(paging),
    });
  },
  /** Every row of a past trial, unpaged. */
  getTrialInstructionByID<T = PastTrialInstructionRow>(factoryId: QueryArg, trialId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/gettrialinstructionbyid${query([['factory_id', factoryId], ['trial_id', trialId]])}`);
  },
  /** Read by the formula trial logs as well. */
  getLogSettingArduino<T = SettingLogRow>(trialId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return logs.get(`/logs/getlogsettingarduinobytrialid${query([['trial_id', trialId]])}`, { params: toPageParams(paging) });
  },
  /** Read by the formula trial logs as well. */
  getLogFactoryInstruction<T = InstructionLogRow>(trialId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return logs.get(`/logs/getlogfactoryinstructionsbytrialid${query([['trial_id', trialId]])}`, { params: toPageParams(paging) });
  },
};
