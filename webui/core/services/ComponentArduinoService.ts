// Component types (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, ListEnvelope, Row } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

export interface ComponentChoice {
  component_type_id: string;
  component_type_name: string;
}

export const ComponentArduinoService = {
  /** The group's component types free for a template, plus the one named ("" for none). */
  getComponentArduinoForTemplate<T = ComponentChoice>(classificationId: QueryArg, arduinoGroupId: QueryArg, componentTypeId: QueryArg, processTypeId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getcomponentarduinosfortemplate${query([['factory_classification_id', classificationId], ['arduino_group_id', arduinoGroupId], ['component_type_id', componentTypeId], ['process_type_id', processTypeId]])}`);
  },
  getComponentArduino<T = Row>(keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getcomponentarduinos${query([['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
};
