// Indicators (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, ListEnvelope, MessageEnvelope } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

export interface Indicator {
  indicator_id: string;
  /** Upper case, optionally "COEFF_" or "TARGET_" in front. */
  indicator_name: string;
  /** The name in lower case. */
  indicator_alias: string;
}

/** One indicator of a component type under a setting standard ("PIN", "DEFAULTS", "LIMITATION"). */
export interface ComponentTypeIndicatorRow {
  indicator_name: string;
  indicator_alias: string;
  indicator_value: string | number;
  indicator_min: string | number;
  indicator_max: string | number;
  indicator_unit: string;
  indicator_default: { indicator_value: string | number }[] | null;
}

export interface SaveIndicatorRequest {
  indicator_name: string;
  indicator_alias: string;
  user_id: string;
  /** Only when an existing indicator is changed. */
  indicator_id?: string;
}

export interface DeleteIndicatorRequest {
  indicator_id: string;
}

export const IndicatorService = {
  getIndicators<T = Indicator>(keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getindicators${query([['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  /** The indicators attached to a component type. */
  getComponentTypeIndicatorArduino<T = ComponentTypeIndicatorRow>(componentTypeId: QueryArg, settingStandardName: 'PIN' | 'DEFAULTS' | 'LIMITATION'): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getcomponenttypeindicatorsarduino${query([['component_type_id', componentTypeId], ['setting_standard_name', settingStandardName]])}`);
  },
  getIndicatorsByComponentType<T = Indicator>(componentTypeId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getindicatorsbycomponenttype${query([['component_type_id', componentTypeId]])}`);
  },
  saveIndicator(body: SaveIndicatorRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/saveindicator', body);
  },
  deleteIndicator(body: DeleteIndicatorRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deleteindicator', body);
  },
};
