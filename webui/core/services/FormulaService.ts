// Formulas, compositions, formula trials and their logs (main backend, two clients; device core).
import { DEVICE_CORE_URL, MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, ListEnvelope, MessageEnvelope, Row } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);
const logs = serviceClient(MAIN_BACKEND_URL);
const core = serviceClient(DEVICE_CORE_URL);
// Clients whose methods come with the screens that call them.
void logs;
void core;

export const FormulaService = {
  getAllFormula<T = Row>(factoryId: QueryArg, keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getformulas${query([['factoryid', factoryId], ['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  deleteFormula(body: Row): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deleteformula', body);
  },
};
