// Machines, positions, RFID, dispensers, machine types, machine-Arduino links, barcodes (main backend; device core).
import { DEVICE_CORE_URL, MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, ListEnvelope, Row } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);
const core = serviceClient(DEVICE_CORE_URL);
// Clients whose methods come with the screens that call them.
void core;

export const MachineService = {
  getMachineTypes<T = Row>(): Answer<ListEnvelope<T>> {
    return main.get('/manufacture/master/getmachinetypes');
  },
  getMachinesForModuleTesting<T = Row>(factoryClassificationId: QueryArg, keyword: QueryArg, processTypeId: QueryArg, checkActive: QueryArg, role: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getmachinesformoduletesting${query([['factory_classification_id', factoryClassificationId], ['keyword', keyword], ['process_type_id', processTypeId], ['check_active', checkActive], ['role', role]])}`, { params: toPageParams(paging) });
  },
};
