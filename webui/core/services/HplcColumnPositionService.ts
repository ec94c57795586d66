// HPLC column positions, barcodes, column switching and its history (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, ListEnvelope, MessageEnvelope, Row } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

/** A column mounted at one position (from 1) of a factory's changer. */
export type HplcColumnSlot = {
  hplc_position_num: number;
  hplc_type_id: string;
  hplc_type_name: string;
  /** Digits. */
  barcode: string;
  /** A PNG image as Base64. */
  barcode_image_base64: string;
};

/** A labelled column of one type, as listed for switching. */
export type HplcBarcodeRecord = {
  barcode: string;
  barcode_image_base64: string;
  /** Where it is mounted now, when it is. */
  hplc_position_num?: number | string | null;
  created_at?: string;
};

export type HplcColumnHistoryEntry = {
  logid: string | number;
  position_num: number;
  previous_column_type: string;
  column_type: string;
  previous_column_barcode: string;
  column_barcode: string;
  created_at: string;
};

/** One position of a group given a column type. */
export type SaveColumnSlotRequest = {
  factory_id: string;
  company_id: string;
  hplc_type_name: string;
  hplc_position_num: number;
  hplc_type_id: string;
  user_id: string;
};

/** `data` of the slot save: the saved slots in `results` (some services: `data`). */
export type SavedColumnSlots = { results?: HplcColumnSlot[]; data?: HplcColumnSlot[] };

/** One position of a group losing its type and barcode. */
export type ResetColumnSlotRequest = {
  factory_id: string;
  company_id: string;
  hplc_position_num: number;
  hplc_type_name: string;
  user_id: string;
};

/** A position cleared or given a labelled column. */
export type ColumnAtPositionRequest = {
  company_id: string;
  factory_id: string;
  hplc_type_name: string;
  hplc_position_num: number;
  barcode: string;
  user_id: string;
};

export type GenerateBarcodeRequest = { company_id: string; hplc_type_name: string; user_id: string };

export type SaveColumnHistoryRequest = {
  factory_id: string;
  company_id: string;
  position_num: number;
  previous_column_type: string;
  column_type: string;
  previous_column_barcode: string;
  column_barcode: string;
  created_by: string;
};

export const HplcColumnPositionService = {
  getHPLCColumnTypes<T = Row>(factoryId: QueryArg, companyId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getallloccolumnhplcposition${query([['factory_id', factoryId], ['company_id', companyId]])}`);
  },
  deleteHplcColumnPerPosition(body: Row): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/resetbarcodeloccolumnsingle', body);
  },
  generateBarcodeImage<T = unknown>(body: Row): Answer<Envelope<T>> {
    return main.post('/manufacture/master/barcodehplccolumns', body);
  },
  getChangesHistory<T = Row>(factoryId: QueryArg, companyId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getloccolumnhplcfillinghistories${query([['factory_id', factoryId], ['company_id', companyId]])}`, { params: toPageParams(paging) });
  },
  getSwitchBarcodeColumn<T = Row>(companyId: QueryArg, columnTypeName: QueryArg, keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/gethplccolumntypemapping${query([['company_id', companyId], ['hplc_type_name', columnTypeName], ['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  saveHplcColumnPosition<T = SavedColumnSlots>(body: Row | readonly SaveColumnSlotRequest[]): Answer<Envelope<T>> {
    return main.post('/manufacture/master/saveloccolumnhplcposition', body);
  },
  /** Every slot of the list loses its type and barcode. */
  resetBarcodeByColumnType(body: readonly ResetColumnSlotRequest[]): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/resetbarcodeloccolumn', body);
  },
  saveToChangesHistory(body: Row): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/postloccolumnhplcfillinghistories', body);
  },
  switchHplcColumns(body: Row): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/updateloccolumnhplcfilling', body);
  },
};
