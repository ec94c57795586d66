// Component indicators, their defaults and the setting standards (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, ListEnvelope, MessageEnvelope } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

/** An indicator of a component type under a setting standard; only its unit changes. */
export interface ComponentIndicator {
  component_type_id: string;
  indicator_id: string;
  indicator_name: string;
  setting_standard_name: string;
  unit_name: string;
}

/** An allowed default value of an indicator; added and deleted, never changed. */
export interface IndicatorDefault {
  component_type_id: string;
  indicator_id: string;
  indicator_name: string;
  default_value: string;
}

export interface SettingStandard {
  setting_standard_name: string;
}

export interface SaveCompIndicatorRequest {
  component_type_id: string;
  indicator_id: string;
  setting_standard_name: string;
  unit_name: string;
  action: 'ADD' | 'EDIT';
  /** Sent with "EDIT". */
  indicator_name?: string;
  user_id: string;
}

export interface DeleteCompIndicatorRequest {
  component_type_id: string;
  indicator_id: string;
  setting_standard_name: string;
}

export interface AddCompIndicatorDefaultRequest {
  component_type_id: string;
  indicator_id: string;
  default_value: string;
  user_id: string;
}

export interface DeleteCompIndicatorDefaultRequest {
  component_type_id: string;
  indicator_id: string;
  default_value: string;
}

export const ComponentIndicatorService = {
  getAllComponentIndicator<T = ComponentIndicator>(componentTypeId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getcomponentindicatorsarduino${query([['keyword', ''], ['component_type_id', componentTypeId]])}`, { params: toPageParams(paging) });
  },
  saveCompIndicator(body: SaveCompIndicatorRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/savecomponentindicatorsarduino', body);
  },
  deleteCompIndicator(body: DeleteCompIndicatorRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deletecomponentindicatorsarduino', body);
  },
  getAllCompIndicatorDefault<T = IndicatorDefault>(componentTypeId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getcomponentindicatordefarduino${query([['component_type_id', componentTypeId]])}`, { params: toPageParams(paging) });
  },
  addCompIndicatorDefault(body: AddCompIndicatorDefaultRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/addcomponentindicatordefarduino', body);
  },
  deleteCompIndicatorDefault(body: DeleteCompIndicatorDefaultRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deletecomponentindicatordefarduino', body);
  },
  /** Every setting standard (page 0, limit 0). */
  getAllSetStandard<T = SettingStandard>(): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getarduinosettingstandard${query([['keyword', '']])}`, { params: toPageParams({ page: 0, limit: 0 }) });
  },
};
