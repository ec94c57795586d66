// Formulas, compositions, formula trials and their logs (main backend, two clients; device core).
import { DEVICE_CORE_URL, MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, ListEnvelope, MessageEnvelope, Row } from './envelope.ts';
import type { IndicatorEntry } from './indicatorEntry.ts';
import type { TrialParams, TrialStateAnswer } from './InstructionArduinoService.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);
const logs = serviceClient(MAIN_BACKEND_URL);
const core = serviceClient(DEVICE_CORE_URL);
// Clients whose methods come with the screens that call them.
void logs;
void core;

export interface EditTrialFormulaParamsRequest {
  factory_id: string;
  formula_id: string;
  trial_id: string;
  header_id: string;
  /** The whole list of the row's entries. */
  instruction_params: IndicatorEntry[];
}

export const FormulaService = {
  getAllFormula<T = Row>(factoryId: QueryArg, keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getformulas${query([['factoryid', factoryId], ['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  deleteFormula(body: Row): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deleteformula', body);
  },
  /** `data.instruction_params`: the formula trial row's indicator entries. */
  getListTrialFormulaByID<T = TrialParams>(headerId: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/gettrialformulabyheaderid${query([['header_id', headerId]])}`);
  },
  /** Answered with the trial state answer of the formula trial. */
  editInstructionParams<T = Row>(body: EditTrialFormulaParamsRequest): Answer<TrialStateAnswer<T>> {
    return main.post('/manufacture/master/edittrialformula', body);
  },
};
