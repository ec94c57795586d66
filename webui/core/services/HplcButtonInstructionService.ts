// HPLC button instructions (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, ListEnvelope, MessageEnvelope } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

/** An instruction; the list renders `sequence` its own way (a list or a joined text), the by-id read as a list. */
export interface HplcInstruction {
  hplc_instruction_id: string;
  function_instruction: string;
  sequence: string[] | string;
}

export interface ButtonCode {
  button_code: string;
}

export interface AddHplcInstructionRequest {
  function_instruction: string;
  sequence: string[];
  user_id: string;
}

export interface EditHplcInstructionRequest extends AddHplcInstructionRequest {
  hplc_instruction_id: string;
}

export const HplcButtonInstructionService = {
  getHplcButtonInstruction<T = HplcInstruction>(keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/gethplcbuttoninstruction${query([['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  getButtonCode<T = ButtonCode>(): Answer<ListEnvelope<T>> {
    return main.get('/manufacture/master/getbuttonhplc');
  },
  getHplcButtonInstructionByID<T = HplcInstruction>(instructionId: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/gethplcbuttoninstructionbyid${query([['factory_classification_id', ''], ['hplc_instruction_id', instructionId]])}`);
  },
  addHplcButtonInstruction(body: AddHplcInstructionRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/addhplcbuttoninstruction', body);
  },
  editHplcButtonInstruction(body: EditHplcInstructionRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/edithplcbuttoninstruction', body);
  },
  deleteHplcButtonInstruction(body: { hplc_instruction_id: string; user_id: string }): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deletehplcbuttoninstruction', body);
  },
};
