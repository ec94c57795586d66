// Instruction headers, steps, instruction trials and their logs, units, thread restart (main backend, a second client for the log paths; device core).
import { DEVICE_CORE_URL, MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, ListEnvelope, MessageEnvelope, Row } from './envelope.ts';
import { type QueryArg, query } from './paging.ts';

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

export const InstructionArduinoService = {
  getUnits<T = Row>(): Answer<ListEnvelope<T>> {
    return main.get('/manufacture/master/getmunit');
  },
  getStatusArduino<T = ArduinoReadiness>(factoryClassificationId: QueryArg): Answer<ListEnvelope<T>> {
    return core.get(`/manufacture/server/core/main/getstatusarduino${query([['factory_classification_id', factoryClassificationId]])}`);
  },
  /** No body: the client sends the token of "{}". */
  restartArduino(): Answer<MessageEnvelope> {
    return core.post('/restartthread');
  },
};
