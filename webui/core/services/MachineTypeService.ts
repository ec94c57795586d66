// Machine types (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, ListEnvelope, MessageEnvelope } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

export interface MachineType {
  machine_type_id: string;
  machine_type: string;
}

export interface SaveMachineTypeRequest {
  machine_type: string;
  user_id: string;
  /** Present when changing a type. */
  machine_type_id?: string;
}

export const MachineTypeService = {
  getMachineType<T = MachineType>(keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getmachinetype${query([['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  saveMachineType(body: SaveMachineTypeRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/savemachinetype', body);
  },
  deleteMachineType(body: { machine_type_id: string }): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deletemachinetype', body);
  },
};
