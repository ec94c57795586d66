// Machines, positions, RFID, dispensers, machine types, machine-Arduino links, barcodes (main backend; device core).
import { DEVICE_CORE_URL, MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, ListEnvelope, MessageEnvelope, Row } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);
const core = serviceClient(DEVICE_CORE_URL);
// Clients whose methods come with the screens that call them.
void core;

/** A machine allowed for (or offered to) a classification's process step. */
export interface ClassificationMachineRow {
  machine_type_id: string;
  machine_type_name: string;
  machine_id: string;
  machine_name: string;
}

/** The whole list of machines allowed for the step. */
export interface SaveMachineMapFCRequest {
  factory_classification_id: string;
  process_type_id: string;
  machine_ids: string[];
  user_id: string;
}

export const MachineService = {
  getMachineMapFC<T = ClassificationMachineRow>(classificationId: QueryArg, keyword: QueryArg, processTypeId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getmachinemapfc${query([['factory_classification_id', classificationId], ['keyword', keyword], ['process_type_id', processTypeId]])}`, { params: toPageParams(paging) });
  },
  getMachines<T = ClassificationMachineRow>(classificationId: QueryArg, keyword: QueryArg, processTypeId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getmachines${query([['factory_classification_id', classificationId], ['keyword', keyword], ['process_type_id', processTypeId]])}`, { params: toPageParams(paging) });
  },
  saveMachineMapFC(body: SaveMachineMapFCRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/savemachinemapfc', body);
  },
  getMachineTypes<T = Row>(): Answer<ListEnvelope<T>> {
    return main.get('/manufacture/master/getmachinetypes');
  },
  getMachinesForModuleTesting<T = Row>(factoryClassificationId: QueryArg, keyword: QueryArg, processTypeId: QueryArg, checkActive: QueryArg, role: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getmachinesformoduletesting${query([['factory_classification_id', factoryClassificationId], ['keyword', keyword], ['process_type_id', processTypeId], ['check_active', checkActive], ['role', role]])}`, { params: toPageParams(paging) });
  },
};
