// Auto-sampler settings and positions (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, ListEnvelope, MessageEnvelope, Row } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

export interface AutoSamplerValues {
  total_column_vial: number;
  total_row_vial: number;
  total_column_active: number;
  total_row_active: number;
  total_injector: number;
  /** ml, a decimal. */
  syringe_capacity: number;
}

export interface AutoSamplerSettingRequest extends AutoSamplerValues {
  factory_classification_id: string;
  process_type_id: string;
  user_id: string;
}

/** The encoder coordinates of one position the needle and syringe go to. */
export interface AutoSamplerPosition {
  order_num: number;
  /** "HOME", "WASTE", "INJECTOR i" or "VIAL j". */
  position_name: string;
  factory_classification_id: string;
  process_type_id: string;
  syringe_coordinate_position: number;
  needle_coordinate_position: number;
  position_description: string;
  /** Injectors only. */
  sample_loop_volume_ml?: number;
}

/** A factory's encoder coordinates of one sampler location. */
export interface AutoSamplerCalibrationPosition {
  company_id: string;
  factory_id: string;
  factory_classification_id: string;
  user_id: string;
  position_name: string;
  position_description: string;
  syringe_coordinate_position: number;
  needle_coordinate_position: number;
}

export interface AutoSamplerCalibrationResetRequest {
  factory_id: string;
  company_id: string;
  factory_classification_id: string;
  user_id: string;
}

export const AutoSamplerSettingService = {
  addAutoSamplerSetting(body: AutoSamplerSettingRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/addautosamplersetting', body);
  },
  editAutoSamplerSetting(body: AutoSamplerSettingRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/editautosamplersetting', body);
  },
  getAutoSamplerMappingPosition<T = Row>(classificationId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getautosamplermappingpositions${query([['factory_classification_id', classificationId]])}`);
  },
  /** The answer's `results` hold one item per position, failed ones with `error.status` true. */
  editAutoSamplerMappingPosition(body: AutoSamplerPosition[]): Answer<unknown> {
    return main.post('/manufacture/master/upsertautosamplermappingpositions', body);
  },
  getAutoSamplerSetting<T = Row>(classificationId: QueryArg, processTypeId: QueryArg, keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getautosamplersetting${query([['factory_classification_id', classificationId], ['process_type_id', processTypeId], ['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  /** `data.total_column_vial`: the vial positions of the classification's auto-sampler. */
  getAutoSamplerSettingByID<T = { total_column_vial?: number | string }>(classificationId: QueryArg, processTypeId: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/getautosamplersettingbyid${query([['factory_classification_id', classificationId], ['process_type_id', processTypeId]])}`);
  },
  getCalibrationAutoSampler<T = Row>(classificationId: QueryArg, factoryId: QueryArg, companyId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getcalibrationautosamplermappingpositions${query([['factory_classification_id', classificationId], ['factory_id', factoryId], ['company_id', companyId]])}`);
  },
  /** The answer is a list of per-position results, or an object whose `results` is that list. */
  saveCalibrationAutoSampler(body: AutoSamplerCalibrationPosition[]): Answer<unknown> {
    return main.post('/manufacture/master/savecalibrationautosamplermappingposition', body);
  },
  resetAbsoluteEncoder(body: AutoSamplerCalibrationResetRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/resetfactorycalibrationautosamplermappingposition', body);
  },
};
