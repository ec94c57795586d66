// Dissolution settings, filters, revolver and container positions (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, ListEnvelope, MessageEnvelope, Row, RowsInErrorEnvelope } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

/** The setting fields of the add and edit pages (`hose_volume_ml` is the service's own). */
export interface DissolutionSettingFields {
  total_vessel: number | string;
  vessel_capacity_ml: number | string;
  hose_length_m: number | string;
  hose_diameter_m: number | string;
  total_revolver: number | string;
  total_holes_per_revolver: number | string;
  total_solvent_container: number | string;
  mixer_type: string;
}

export interface DissolutionSetting extends DissolutionSettingFields {
  master_id: string;
  factory_classification_id: string;
  process_type_id: string;
  change_filter_by: string;
  hose_volume_ml?: number | null;
}

export interface SaveDissolutionSettingRequest extends DissolutionSettingFields {
  factory_classification_id: string;
  process_type_id: string;
  change_filter_by: string;
  user_id: string;
}

export interface EditDissolutionSettingRequest extends DissolutionSettingFields {
  factory_classification_id: string;
  process_type_id: string;
  master_id: string;
  user_id: string;
}

export interface ChangeFilterRequest {
  factory_classification_id: string;
  change_filter_by: string;
  master_id: string;
}

export interface AutoFilterFields {
  total_capacity: number;
  top_sensor_position: number;
  bottom_sensor_position: number;
  start_female_filter_position: number;
  end_female_filter_position: number;
  start_male_filter_position: number;
  end_male_filter_position: number;
}

export interface AutoFilterRequest extends AutoFilterFields {
  factory_classification_id: string;
  user_id: string;
}

export interface RevolverPosition {
  hole_number: number;
  coordinate_position: number;
}

export interface SaveRevolverRequest {
  factory_classification_id: string;
  master_id: string;
  revolver_positions: RevolverPosition[];
}

export interface ContainerPosition {
  position_id: number | string;
  solvent_id: string;
  solvent_name: string;
  /** "Y" or "N"; the service may answer true or false. */
  changeable_yn: string | boolean;
  container_shape: string;
  container_length: number;
  container_width: number;
  container_height: number;
  min_capacity: number;
  max_capacity: number;
}

export interface UpsertContainersRequest {
  factory_classification_id: string;
  master_id: string;
  container_positions: ContainerPosition[];
}

/** The keys of one container's history reads. */
export interface ContainerHistoryKeys {
  positionId: QueryArg;
  factoryId: QueryArg;
  classificationId: QueryArg;
  companyId: QueryArg;
  processTypeId: QueryArg;
}

/** A filling or flush-and-refill history entry. */
export interface ContainerHistoryEntry {
  logid: string;
  created_at: string;
  created_by: string;
}

export interface ContainerFillingLogRequest {
  factory_classification_id: string;
  factory_id: string;
  process_type_id: string;
  company_id: string;
  position_id: string;
  user_id: string;
}

export interface UpdateContainerSolventRequest {
  position_id: string;
  process_type_id: string;
  factory_classification_id: string;
  factory_id: string;
  company_id: string;
  solvent_id: string;
  solvent_name: string;
}

export interface FlushRefillLogRequest {
  factory_classification_id: string;
  factory_id: string;
  company_id: string;
  position_id: string;
  user_id: string;
}

/** A factory's coordinate of one revolver hole, with whatever else the stored row carried. */
export interface FactoryRevolverPosition {
  hole_number: number | string;
  coordinate_position: number | string;
  [field: string]: unknown;
}

export interface SaveFactoryRevolverRequest {
  factory_classification_id: string;
  process_type_id: string;
  factory_id: string;
  company_id: string;
  revolver_positions: FactoryRevolverPosition[];
  user_id: string;
}

export interface FactoryCalibrationResetRequest {
  factory_id: string;
  company_id: string;
  factory_classification_id: string;
  user_id: string;
}

/** A factory's auto-filter figures; whole numbers typed as digits ("" when not set). */
export interface AutoFilterCalibrationRequest {
  factory_id: string;
  total_capacity: string;
  top_sensor_position: string;
  bottom_sensor_position: string;
  start_female_filter_position: string;
  end_female_filter_position: string;
  start_male_filter_position: string;
  end_male_filter_position: string;
  user_id: string;
}

export interface AutoFilterResetRequest {
  factory_id: string;
  factory_classification_id: string;
  user_id: string;
}

export const DissolutionSettingService = {
  getDissolutionSettingByID<T = DissolutionSetting>(classificationId: QueryArg, masterId: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/getdissolutionsettingbyid${query([['factory_classification_id', classificationId], ['master_id', masterId]])}`);
  },
  saveDissolutionSetting(body: SaveDissolutionSettingRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/savedissolutionsetting', body);
  },
  editDissolutionSetting(body: EditDissolutionSettingRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/editdissolutionsetting', body);
  },
  editChangeFilterDissolutionSetting(body: ChangeFilterRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/editchangefilterbydissolutionsetting', body);
  },
  /** `data` rows; the first is the filter. */
  getAutoFilter<T = Row>(classificationId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getmdissolutionfiltersetting${query([['factory_classification_id', classificationId]])}`, { params: toPageParams(paging) });
  },
  /** While no filter is stored. */
  saveAutoFilter(body: AutoFilterRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/insertmdissolutionfiltersetting', body);
  },
  editAutoFilter(body: AutoFilterRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/editmdissolutionfiltersetting', body);
  },
  /** The rows come as a list in `error.message`. */
  getRevolverPositions<T = RevolverPosition>(classificationId: QueryArg, masterId: QueryArg, keyword: QueryArg, paging?: Paging): Answer<RowsInErrorEnvelope<T>> {
    return main.get(`/manufacture/master/getrevolverdissolutionsetting${query([['factory_classification_id', classificationId], ['master_id', masterId], ['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  saveRevolverPositions(body: SaveRevolverRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/saverevolverdissolutionsettings', body);
  },
  /** The answer is one result per row, each with its `error`. */
  upsertDissolutionContainerPosition(body: UpsertContainersRequest): Answer<unknown> {
    return main.post('/manufacture/master/upsertdissolutioncontainerposition', body);
  },
  getDissolutionSetting<T = Row>(classificationId: QueryArg, keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getdissolutionsetting${query([['factory_classification_id', classificationId], ['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  getDissolutionContainerPosition<T = Row>(classificationId: QueryArg, settingId: QueryArg, keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/dissolutioncontainerposition${query([['factory_classification_id', classificationId], ['master_id', settingId], ['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  getDissolutionContainerPositionByPositionID<T = ContainerPosition>(positionId: QueryArg, classificationId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getsolventfillingbypositionid${query([['position_id', positionId], ['factory_classification_id', classificationId]])}`, { params: toPageParams(paging) });
  },
  getHistorySolventFilling<T = ContainerHistoryEntry>(keys: ContainerHistoryKeys, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getprepsolventcontainerhistoriesbypositionid${query([['position_id', keys.positionId], ['factory_id', keys.factoryId], ['factory_classification_id', keys.classificationId], ['company_id', keys.companyId], ['process_type_id', keys.processTypeId]])}`, { params: toPageParams(paging) });
  },
  getHistorySolventFlushRefill<T = ContainerHistoryEntry>(keys: Omit<ContainerHistoryKeys, 'processTypeId'>, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getmflushrefillcontainerhistories${query([['position_id', keys.positionId], ['factory_id', keys.factoryId], ['factory_classification_id', keys.classificationId], ['company_id', keys.companyId]])}`, { params: toPageParams(paging) });
  },
  updateLogHistoryDissolutionChangeOrFill(body: ContainerFillingLogRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/postprepsolventcontainerhistoriesbypositionid', body);
  },
  updateSolventDissolutionContainerPosition(body: UpdateContainerSolventRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/updatesolventdissolutioncontainerposition', body);
  },
  updateLogHistoryFlushRefillContainer(body: FlushRefillLogRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/postmflushrefillcontainerhistories', body);
  },
  /** The stored positions: a list in `error.message`, or else in `data`. */
  getRevolverPositionsCalibrate(classificationId: QueryArg, factoryId: QueryArg, companyId: QueryArg, keyword: QueryArg, paging?: Paging): Answer<Envelope<FactoryRevolverPosition[] | null>> {
    return main.get(`/manufacture/master/getrevolverdissolutionfactory${query([['factory_classification_id', classificationId], ['factory_id', factoryId], ['company_id', companyId], ['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  saveRevolverPositionsCalibrate(body: SaveFactoryRevolverRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/saverevolverdissolutionfactoryclassification', body);
  },
  resetDissolutionRevolverPosition(body: FactoryCalibrationResetRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/resetrevolverdissolutionfactoryclassification', body);
  },
  /** `data`: the factory's record as its first element. */
  getAutoFilterCalibration<T = Row>(factoryId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getmdissolutionfiltersettingcalibration${query([['factory_id', factoryId]])}`, { params: toPageParams(paging) });
  },
  /** While the factory has no record. */
  saveAutoFilterCalibration(body: AutoFilterCalibrationRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/insertmdissolutionfiltersettingcalibration', body);
  },
  editAutoFilterCalibration(body: AutoFilterCalibrationRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/editmdissolutionfiltersettingcalibration', body);
  },
  resetAutoFilter(body: AutoFilterResetRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/resetfactorymdissolutionfiltersettingcalibration', body);
  },
};
