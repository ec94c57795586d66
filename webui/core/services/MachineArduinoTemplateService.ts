// Machine-Arduino templates, machine regulation, instruction parameter history (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, ListEnvelope, MessageEnvelope, Row } from './envelope.ts';
import type { IndicatorEntry } from './indicatorEntry.ts';
import { type QueryArg, query } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

export interface UpdateInstructionParamsRequest {
  factory_classification_id: string;
  trial_id: string;
  header_id: string;
  instruction_id: string;
  instruction_arduino_detail_id: string;
  process_type_id: string;
  component_type_id: string;
  sub_component_type_id: string;
  machine_id: string;
  arduino_id: string;
  instruction_params: Row;
  old_instruction_params: Row;
  user_id: string;
}

export interface UpdateMachineRegulationRequest {
  factory_classification_id: string;
  trial_id: string;
  process_type_id: string;
  component_type_id: string;
  sub_component_type_id: string;
  machine_id: string;
  arduino_id: string;
  regulation_default: Row;
  regulation_pin: Row;
  regulation_limitation: Row;
  user_id: string;
}

/** A machine-Arduino template of a classification's process step, as the template table shows it. */
export interface MachineArduinoTemplateRow {
  machine_arduino_id: string;
  factory_classification_id?: string;
  process_type_id?: string;
  process_type_name?: string;
  machine_type_id: string;
  machine_type: string;
  /** Present on some rows; the table starts sorted by it. */
  machine_name?: string;
  machine_type_name?: string;
  arduino_group_id: string;
  arduino_group_name: string;
  arduino_id: string;
  mac_address: string;
  component_type_id: string;
  component_type_name: string;
  sub_component_type_id: string;
  sub_component_type_name: string;
  service: string;
  timeout_server: string | number;
}

/** `getMachineArduinoTemplateByID` answer. */
export interface MachineArduinoTemplate extends MachineArduinoTemplateRow {
  regulation_default?: IndicatorEntry[] | null;
  regulation_pin?: IndicatorEntry[] | null;
  regulation_limitation?: IndicatorEntry[] | null;
  instruction_home?: string;
}

interface TemplateChoiceFields {
  factory_classification_id: string;
  process_type_id: string;
  component_type_id: string;
  sub_component_type_id: string;
  arduino_id: string;
  arduino_group_id: string;
  machine_type_id: string;
  timeout_server: string;
  service: string;
  user_id: string;
}

export interface AddMachineArduinoTemplateRequest extends TemplateChoiceFields {
  action: 'ADD';
}

export interface EditMachineArduinoTemplateRequest extends TemplateChoiceFields {
  action: 'EDIT';
  machine_arduino_id: string;
  regulation_default: IndicatorEntry[];
  regulation_pin: IndicatorEntry[];
  regulation_limitation: IndicatorEntry[];
  instruction_home: string;
}

export interface DeleteMachineArduinoTemplateRequest {
  factory_classification_id: string;
  machine_arduino_id: string;
}

export const MachineArduinoTemplateService = {
  getMachineArduinoTemplate<T = MachineArduinoTemplateRow>(classificationId: QueryArg, processTypeId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getmachinearduinotemplates${query([['factory_classification_id', classificationId], ['process_type_id', processTypeId]])}`);
  },
  getMachineArduinoTemplateByID<T = MachineArduinoTemplate>(classificationId: QueryArg, machineArduinoId: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/getmachinearduinotemplatebyid${query([['factory_classification_id', classificationId], ['machine_arduino_id', machineArduinoId]])}`);
  },
  /** One path for both: `action` "ADD" creates, "EDIT" updates. */
  saveMachineArduinoTemplate(body: AddMachineArduinoTemplateRequest | EditMachineArduinoTemplateRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/savemachinearduinotemplate', body);
  },
  deleteMachineArduinoTemplate(body: DeleteMachineArduinoTemplateRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deletemachinearduinotemplate', body);
  },
  getHistoryInstructionParams<T = Row>(classificationId: QueryArg, trialId: QueryArg, headerId: QueryArg, instructionId: QueryArg, instructionArduinoDetailId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/gethistoryinstructionparams${query([['factory_classification_id', classificationId], ['trial_id', trialId], ['header_id', headerId], ['instruction_id', instructionId], ['instruction_arduino_detail_id', instructionArduinoDetailId]])}`);
  },
  updateInstructionParams(body: UpdateInstructionParamsRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/updateinstructionparams', body);
  },
  updateMachineRegulation(body: UpdateMachineRegulationRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/updatemachineregulation', body);
  },
};
