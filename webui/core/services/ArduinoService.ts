// Arduino devices and their child links (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, ListEnvelope, MessageEnvelope } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

/** An Arduino as the template pick lists show it. */
export interface ArduinoChoice {
  arduino_id: string;
  mac_address: string;
}

/** A board of the catalogue. */
export interface Arduino {
  arduino_id: string;
  arduino_group_id: string;
  arduino_group_name: string;
  arduino_type_id: string;
  arduino_type_name: string;
  /** Six pairs of hexadecimal digits separated by ":" or "-", upper case. */
  mac_address: string;
  ip_address: string;
}

/** A parent board's serial link to a child board; list rows add the child's id and MAC. */
export interface ArduinoChildLink {
  parent_id: string;
  child_id: string;
  rx_child: string;
  tx_child: string;
  arduino_id: string;
  mac_address: string;
}

export interface SaveArduinoRequest {
  arduino_group_id: string;
  arduino_type_id: string;
  mac_address: string;
  ip_address: string;
  user_id: string;
  /** Only when an existing board is changed. */
  arduino_id?: string;
}

export interface DeleteArduinoRequest {
  arduino_id: string;
}

export interface SaveArduinoChildRequest {
  parent_id: string;
  child_id: string;
  rx_child: string;
  tx_child: string;
  action: 'ADD' | 'EDIT';
  user_id: string;
}

export interface DeleteArduinoChildRequest {
  parent_id: string;
  child_id: string;
}

export const ArduinoService = {
  getArduinos<T = Arduino>(keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getarduinos${query([['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  getArduinoByID<T = Arduino>(arduinoId: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/getarduinodetails${query([['arduino_id', arduinoId]])}`);
  },
  saveArduino(body: SaveArduinoRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/savearduino', body);
  },
  deleteArduino(body: DeleteArduinoRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deletearduino', body);
  },
  /** The parent's links, every one. */
  getArduinoChild<T = ArduinoChildLink>(parentId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getarduinochild${query([['parent_id', parentId]])}`);
  },
  /** One call adds (`action` "ADD") or changes ("EDIT") a link. */
  saveArduinoChild(body: SaveArduinoChildRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/savearduinochild', body);
  },
  deleteArduinoChild(body: DeleteArduinoChildRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deletearduinochild', body);
  },
  getArduinoByGroupArduinoID<T = Arduino>(arduinoGroupId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getarduinobyarduinogroupid${query([['arduino_group_id', arduinoGroupId], ['keyword', '']])}`, { params: toPageParams(paging) });
  },
  /**
   * The group's Arduinos free for a link or a compartment, plus the one named by `arduinoId` ("" for
   * none). The link page passes the factory id in `factory_classification_id`, as the service reads it.
   */
  getArduinoByGroupArduino<T = ArduinoChoice>(classificationOrFactoryId: QueryArg, arduinoGroupId: QueryArg, processTypeId: QueryArg, arduinoId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getarduinobyarduinogroup${query([['factory_classification_id', classificationOrFactoryId], ['arduino_group_id', arduinoGroupId], ['process_type_id', processTypeId], ['arduino_id', arduinoId]])}`);
  },
  /** The group's Arduinos free for a template, plus the one named by `arduinoId` ("" for none). */
  getArduinoForTemplate<T = ArduinoChoice>(classificationId: QueryArg, arduinoGroupId: QueryArg, processTypeId: QueryArg, arduinoId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getarduinofortemplate${query([['factory_classification_id', classificationId], ['arduino_group_id', arduinoGroupId], ['process_type_id', processTypeId], ['arduino_id', arduinoId]])}`);
  },
};
