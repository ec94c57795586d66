// Machines, positions, RFID, dispensers, machine types, machine-Arduino links, barcodes (main backend; device core).
import { DEVICE_CORE_URL, MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, ErrorPart, ListEnvelope, MessageEnvelope, Row } from './envelope.ts';
import type { IndicatorEntry } from './indicatorEntry.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);
const core = serviceClient(DEVICE_CORE_URL);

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

/** A machine as the machine screens read it; `machine_type` is the type's name. */
export interface Machine {
  machine_id: string;
  machine_name: string;
  process_type_id: string;
  process_type_name?: string;
  machine_type: string;
  machine_capacity: number | string;
  machine_capacity_unit: string;
  machine_spec: string;
  machine_detail: string;
  schedule_calibrate_repeat_month: number | string;
  active_yn?: string;
  status?: string;
  barcode?: string;
  barcode_image_base64?: string;
}

export interface SaveMachineRequest {
  machine_name: string;
  machine_type: string;
  machine_capacity: number;
  machine_capacity_unit: string;
  machine_detail: string;
  machine_spec: string;
  process_type_id: string;
  /** Whole months. */
  schedule_calibrate_repeat_month: number;
  user_id: string;
  /** A change also names the machine and the working factory. */
  machine_id?: string;
  factory_id?: string;
  factory_classification_id?: string;
}

export interface SetMachineInactiveRequest {
  machine_id: string;
  user_id: string;
  inactive_reason: string;
}

export interface SetMachineActiveRequest {
  machine_id: string;
  user_id: string;
}

/** The barcode answer carries the label at its top level, beside the envelope's `error`. */
export interface BarcodeAnswer {
  error: ErrorPart;
  barcode?: string;
  barcode_image_base64?: string;
}

/** One machine of the working factory and of one type, in position order. */
export interface MachinePosition {
  machine_id: string;
  machine_name: string;
  rf_id_value?: string;
  position_no?: number | string;
}

export interface SaveMachinePositionRequest {
  factory_id: string;
  machine_type: string;
  machine_ids: string[];
  position_nos: number[];
  user_id: string;
}

export interface RfidRequest {
  factory_id: string;
  machine_id: string;
  user_id: string;
}

export interface SaveRfidRequest extends RfidRequest {
  rf_id_value: string;
}

/** A dispenser a factory ingredient may be put in. */
export interface DispenserRow {
  machine_id: string;
  machine_name: string;
  machine_capacity: number | string;
  machine_capacity_unit: string;
}

/** A dispenser command: the ingredient's machine and the top-up's weight and unit ("" when none is known). */
export interface DispenserCommandRequest {
  factory_id: string;
  machine_id: string;
  ingredient_sku: string;
  additional_weight: string;
  ingredients_unit: string;
  user_id: string;
}

/** A process type of the factory's classification that machines can serve. */
export interface MachineProcessRow {
  process_type_id: string;
  process_type_name: string;
}

/** The machine a factory runs for a process type. */
export interface FactoryMachineRow {
  process_type_id: string;
  process_type_name: string;
  machine_id: string;
  machine_name: string;
}

/** A machine-Arduino link of a factory. */
export interface MachineArduinoRow {
  machine_arduino_id: string;
  machine_id: string;
  process_type_id: string;
  process_type_name: string;
  arduino_group_id: string;
  arduino_group_name: string;
  arduino_id: string;
  mac_address: string;
  component_type_id: string;
  component_type_name: string;
  sub_component_type_id: string;
  sub_component_type_name: string;
}

/** A machine-Arduino link as its detail page reads it, with its regulation lists. */
export interface MachineArduinoLink extends MachineArduinoRow {
  factory_id?: string;
  service: string;
  timeout_server: string | number;
  regulation_default: IndicatorEntry[] | null;
  regulation_pin: IndicatorEntry[] | null;
  regulation_limitation: IndicatorEntry[] | null;
  /** A list, or an empty text when home is not enabled. */
  instruction_home: IndicatorEntry[] | string | null;
}

export interface SaveMachineArduinoRequest {
  machine_arduino_id: string;
  factory_id: string;
  process_type_id: string;
  component_type_id: string;
  sub_component_type_id: string;
  arduino_id: string;
  arduino_group_id: string;
  service: string;
  timeout_server: string;
  regulation_default: IndicatorEntry[];
  regulation_pin: IndicatorEntry[];
  regulation_limitation: IndicatorEntry[];
  /** The home list, or "" while "Enable Home" is off. */
  instruction_home: IndicatorEntry[] | '';
  user_id: string;
}

export type ResetMachineArduinoRequest =
  | { factory_id: string; factory_classification_id: string; process_type_id: string; user_id: string }
  | { factory_id: string; factory_classification_id: string; all_process_types: true; user_id: string };

export const MachineService = {
  getMachineClassificationFactoryDetails<T = MachineProcessRow>(factoryId: QueryArg, classificationId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getmachineswithoutduplicateprocess${query([['factory_id', factoryId], ['classification_id', classificationId]])}`, { params: toPageParams(paging) });
  },
  getMachineListperProcessType<T = { machine_id: string; machine_name: string }>(processTypeId: QueryArg, classificationId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getmachinesbyfactoryclassification${query([['process_type_id', processTypeId], ['factory_classification_id', classificationId]])}`);
  },
  /** Answers a list whose first element holds `error` and `message`. */
  saveMachineListperProcessType(body: { factory_id: string; factory_classification_id: string; process_type_id: string; machine_id: string; user_id: string }): Answer<unknown> {
    return main.post('/manufacture/master/editmachinefactoryids', body);
  },
  getMachineListSelected<T = FactoryMachineRow>(factoryId: QueryArg, keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getmachines${query([['factory_id', factoryId], ['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  deleteMachine(body: { factory_id: string; machine_id: string }): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deletemachine', body);
  },
  getMachineArduinos<T = MachineArduinoRow>(factoryId: QueryArg, keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getmachinearduinos${query([['factory_id', factoryId], ['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  deleteMachineArduino(body: { machine_arduino_id: string }): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deletemachinearduinos', body);
  },
  resetMachineArduinoPerFactory(body: ResetMachineArduinoRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/changemachinefactoryid', body);
  },
  /** Free dispensers of the factory plus `machineId` (the ingredient's own; "" for a new one). */
  getMachineArduinoByID<T = MachineArduinoLink>(factoryId: QueryArg, machineId: QueryArg, machineArduinoId: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/getmachinearduinobyid${query([['factory_id', factoryId], ['machine_id', machineId], ['machine_arduino_id', machineArduinoId]])}`);
  },
  saveMachineArduino(body: SaveMachineArduinoRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/savemachinearduinos', body);
  },
  getDispensersForFactoryIngredient<T = DispenserRow>(factoryId: QueryArg, machineId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getdispensersforfactoryingredient${query([['factory_id', factoryId], ['machine_id', machineId]])}`);
  },
  getMachineMapFC<T = ClassificationMachineRow>(classificationId: QueryArg, keyword: QueryArg, processTypeId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getmachinemapfc${query([['factory_classification_id', classificationId], ['keyword', keyword], ['process_type_id', processTypeId]])}`, { params: toPageParams(paging) });
  },
  getMachines<T = ClassificationMachineRow>(classificationId: QueryArg, keyword: QueryArg, processTypeId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getmachines${query([['factory_classification_id', classificationId], ['keyword', keyword], ['process_type_id', processTypeId]])}`, { params: toPageParams(paging) });
  },
  saveMachineMapFC(body: SaveMachineMapFCRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/savemachinemapfc', body);
  },
  getMachineFactoryDetails<T = Machine>(keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get('/manufacture/master/getmachinefactorydetails', { params: toPageParams({ ...paging, keyword: String(keyword) }) });
  },
  getMachineByID<T = Machine>(machineId: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/getmachinesbyid${query([['machine_id', machineId]])}`);
  },
  saveMachine(body: SaveMachineRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/savemachine', body);
  },
  setMachineInactive(body: SetMachineInactiveRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/inactivemachine', body);
  },
  setMachineActive(body: SetMachineActiveRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/activemachine', body);
  },
  getBarcodeMachine(body: { machine_id: string }): Answer<BarcodeAnswer> {
    return main.post('/manufacture/master/generate-machine-barcode', body);
  },
  getMachinesPosition<T = MachinePosition>(factoryId: QueryArg, machineType: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getmachinesposition${query([['factory_id', factoryId], ['machine_type', machineType]])}`);
  },
  saveMachinePosition(body: SaveMachinePositionRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/updatemachinesposition', body);
  },
  /** The tag itself arrives later, as an RFID event on the device core's channel. */
  scanRFIDValue(body: RfidRequest): Answer<MessageEnvelope> {
    return core.post('/manufacture/server/core/main/rfidreader', body);
  },
  saveRFIDValue(body: SaveRfidRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/updaterfidvalue', body);
  },
  getMachineTypes<T = Row>(): Answer<ListEnvelope<T>> {
    return main.get('/manufacture/master/getmachinetypes');
  },
  getMachinesForModuleTesting<T = Row>(factoryClassificationId: QueryArg, keyword: QueryArg, processTypeId: QueryArg, checkActive: QueryArg, role: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getmachinesformoduletesting${query([['factory_classification_id', factoryClassificationId], ['keyword', keyword], ['process_type_id', processTypeId], ['check_active', checkActive], ['role', role]])}`, { params: toPageParams(paging) });
  },
  /** The working factory's machines of one process type (a procedure's machine choice). */
  getMachineByProcessTypeID<T = { machine_id: string; machine_name: string }>(factoryId: QueryArg, processTypeId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getmachinebyprocesstypeid${query([['factory_id', factoryId], ['process_type_id', processTypeId]])}`);
  },
  /** Device core: opens the ingredient's dispenser for one top-up; the answer is not read. */
  openDispenser(body: DispenserCommandRequest): Answer<MessageEnvelope> {
    return core.post('/manufacture/server/core/main/opendispenser', body);
  },
  /** Device core: closes the dispenser when the top-up is finished; the answer is not read. */
  closeDispenser(body: DispenserCommandRequest): Answer<MessageEnvelope> {
    return core.post('/manufacture/server/core/main/closedispenser', body);
  },
};
