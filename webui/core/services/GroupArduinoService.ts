// Arduino groups and Arduino types (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, ListEnvelope, MessageEnvelope, Row } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

/** A list row of the groups. */
export interface GroupArduino {
  /** "AG" and five digits. */
  arduino_group_id: string;
  arduino_group_name: string;
}

/** A component type as a group lists it. */
export interface GroupComponent {
  component_type_id: string;
  component_type_name: string;
}

/** The group detail: its name and component types. */
export interface GroupArduinoDetail {
  arduino_group_id?: string;
  arduino_group_name: string;
  total_components: number;
  components_details: GroupComponent[];
}

export interface ArduinoType {
  arduino_type_id: string;
  arduino_type_name: string;
}

export interface SaveGroupArduinoRequest {
  arduino_group_name: string;
  component_type_ids: string[];
  user_id: string;
  /** Only when an existing group is changed. */
  arduino_group_id?: string;
}

export interface DeleteGroupArduinoRequest {
  arduino_group_id: string;
}

export const GroupArduinoService = {
  getGroupArduino<T = Row>(keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getgrouparduino${query([['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  getGroupArduinoByID<T = GroupArduinoDetail>(arduinoGroupId: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/getgrouparduinobyid${query([['arduino_group_id', arduinoGroupId]])}`);
  },
  saveGroupArduino(body: SaveGroupArduinoRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/savegrouparduino', body);
  },
  deleteGroupArduino(body: DeleteGroupArduinoRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deletegrouparduino', body);
  },
  getArduinoType<T = ArduinoType>(keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getarduinotype${query([['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
};
