// Machine-Arduino templates, machine regulation, instruction parameter history (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, ListEnvelope, MessageEnvelope, Row } from './envelope.ts';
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

export const MachineArduinoTemplateService = {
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
