// Component types (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, ListEnvelope, MessageEnvelope, Row } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

export interface ComponentChoice {
  component_type_id: string;
  component_type_name: string;
}

/** A component type of the catalogue. */
export interface ComponentArduino {
  /** Seven characters, assigned by the service. */
  component_type_id: string;
  component_type_name: string;
  /** "MOTOR" or "SENSOR". */
  component_classification: string;
}

export interface SaveComponentArduinoRequest {
  component_type_name: string;
  component_classification: string;
  user_id: string;
  /** Only when an existing type is changed. */
  component_type_id?: string;
}

export interface DeleteComponentArduinoRequest {
  component_type_id: string;
}

export const ComponentArduinoService = {
  /** The group's component types free for a template, plus the one named ("" for none). */
  getComponentArduinoForTemplate<T = ComponentChoice>(classificationId: QueryArg, arduinoGroupId: QueryArg, componentTypeId: QueryArg, processTypeId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getcomponentarduinosfortemplate${query([['factory_classification_id', classificationId], ['arduino_group_id', arduinoGroupId], ['component_type_id', componentTypeId], ['process_type_id', processTypeId]])}`);
  },
  /** The group's component types free for a factory's link, plus the one named ("" for none). */
  getComponentArduinoForCreateSetting<T = ComponentChoice>(factoryId: QueryArg, arduinoGroupId: QueryArg, componentTypeId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getcomponentarduinosforcreatesetting${query([['factory_id', factoryId], ['arduino_group_id', arduinoGroupId], ['component_type_id', componentTypeId]])}`);
  },
  getComponentArduino<T = Row>(keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getcomponentarduinos${query([['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  getComponentArduinoByID<T = ComponentArduino>(componentTypeId: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/getcomponentarduinobyid${query([['component_type_id', componentTypeId]])}`);
  },
  /** On creation the answer's text ends in the new type's id. */
  saveComponentArduino(body: SaveComponentArduinoRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/savecomponentarduino', body);
  },
  deleteComponentArduino(body: DeleteComponentArduinoRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deletecomponentarduino', body);
  },
};
