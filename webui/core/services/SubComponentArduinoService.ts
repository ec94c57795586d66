// Sub-component types (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, ListEnvelope, MessageEnvelope, Row } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

export interface SubComponentChoice {
  sub_component_type_id: string;
  sub_component_type_name: string;
}

export interface SubComponentArduino extends SubComponentChoice {
  component_type_id: string;
}

export interface SaveSubComponentArduinoRequest {
  component_type_id: string;
  sub_component_type_name: string;
  user_id: string;
  /** Only when an existing sub-component is changed. */
  sub_component_type_id?: string;
}

export interface DeleteSubComponentArduinoRequest {
  sub_component_type_id: string;
}

export const SubComponentArduinoService = {
  /** The component's sub-components free for a template, plus the one named ("" for none). */
  getSubComponentArduinoForTemplate<T = SubComponentChoice>(classificationId: QueryArg, componentTypeId: QueryArg, subComponentTypeId: QueryArg, processTypeId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getsubcomponentarduinosfortemplate${query([['factory_classification_id', classificationId], ['component_type_id', componentTypeId], ['sub_component_type_id', subComponentTypeId], ['process_type_id', processTypeId]])}`);
  },
  /** The component's sub-components free for a factory's link, plus the one named ("" for none). */
  getSubComponentArduinoForCreateSetting<T = SubComponentChoice>(factoryId: QueryArg, componentTypeId: QueryArg, subComponentTypeId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getsubcomponentarduinosforcreatesetting${query([['factory_id', factoryId], ['component_type_id', componentTypeId], ['sub_component_type_id', subComponentTypeId]])}`);
  },
  getSubComponentArduino<T = Row>(componentTypeId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getsubcomponentarduinos${query([['component_type_id', componentTypeId]])}`, { params: toPageParams(paging) });
  },
  saveSubComponentArduino(body: SaveSubComponentArduinoRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/savesubcomponentarduino', body);
  },
  deleteSubComponentArduino(body: DeleteSubComponentArduinoRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deletesubcomponentarduino', body);
  },
};
