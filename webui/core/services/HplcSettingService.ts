// HPLC settings and column mapping (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, ListEnvelope, MessageEnvelope } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

/** The fields of the add and edit pages; the add page sends them as entered. */
export interface HplcSettingFields {
  fixed_column_length: number | string;
  total_column_available: number | string;
  total_variation_column_type: number | string;
  total_pump: number | string;
  total_detector: number | string;
  /** "LEFT" or "RIGHT". */
  barcode_positions: string;
  gap_barcode_cm: number | string;
}

export interface HplcSetting extends HplcSettingFields {
  factory_classification_id?: string;
  process_type_id?: string;
}

/** The answer's `data` of `getHPLCSettingByID`: the setting and how many the service found. */
export type HplcSettingByIdData = Partial<HplcSetting> & { total?: number | string };

export interface SaveHplcSettingRequest extends HplcSettingFields {
  factory_classification_id: string;
  user_id: string;
}

export interface EditHplcSettingRequest extends HplcSettingFields {
  factory_classification_id: string;
  process_type_id: string;
  user_id: string;
}

/** The encoder coordinates of one column position. */
export interface HplcColumnPosition {
  order_num: number;
  /** The column's letter. */
  column_num: string;
  analyze_coordinate_position: number;
  cleaning_coordinate_position: number;
  factory_classification_id: string;
}

/** A factory's encoder coordinates of one column position; a typed coordinate goes as typed. */
export interface HplcCalibrationPosition {
  order_num: number;
  column_num: string;
  analyze_coordinate_position: number | string | null;
  cleaning_coordinate_position: number | string | null;
  factory_classification_id: string;
  factory_id: string;
  company_id: string;
}

/** The owner of a factory's calibration, and who resets it. */
export interface CalibrationResetRequest {
  factory_id: string;
  company_id: string;
  factory_classification_id: string;
  user_id: string;
}

export const HplcSettingService = {
  /**
   * `data`: the classification's setting as one object (not a list), carrying `total`; none is
   * told by an error code with `data.total` 0 (or, from some services, `data` null).
   */
  getHPLCSettingByID<T = HplcSettingByIdData>(classificationId: QueryArg, keyword: QueryArg, paging?: Paging): Answer<Envelope<T | null>> {
    return main.get(`/manufacture/master/gethplcsettingbyid${query([['factory_classification_id', classificationId], ['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  /** `data` is the message text. */
  saveHPLCSetting(body: SaveHplcSettingRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/savehplcsetting', body);
  },
  editHPLCSetting(body: EditHplcSettingRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/edithplcsetting', body);
  },
  getColumnHPLCMappingPositions<T = HplcColumnPosition>(classificationId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getcolumnhplcmappingpositions${query([['factory_classification_id', classificationId]])}`);
  },
  /** The first save of a layout. */
  addColumnHPLCMappingPositions(body: HplcColumnPosition[]): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/addcolumnhplcmappingposition', body);
  },
  updateColumnHPLCMappingPositions(body: HplcColumnPosition[]): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/updatecolumnhplcmappingposition', body);
  },
  getCalibrationHPLC<T = HplcCalibrationPosition>(classificationId: QueryArg, factoryId: QueryArg, companyId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getcalibrationhplcmappingpositions${query([['factory_classification_id', classificationId], ['factory_id', factoryId], ['company_id', companyId]])}`);
  },
  saveCalibrationHPLC(body: HplcCalibrationPosition[]): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/savecalibrationhplcmappingposition', body);
  },
  resetAbsoluteEncoder(body: CalibrationResetRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/resetfactorycalibrationhplcmappingposition', body);
  },
};
