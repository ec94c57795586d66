// Arduino devices and their child links (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, ListEnvelope } from './envelope.ts';
import { type QueryArg, query } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

/** An Arduino as the template pick lists show it. */
export interface ArduinoChoice {
  arduino_id: string;
  mac_address: string;
}

export const ArduinoService = {
  /** The group's Arduinos free for a template, plus the one named by `arduinoId` ("" for none). */
  getArduinoForTemplate<T = ArduinoChoice>(classificationId: QueryArg, arduinoGroupId: QueryArg, processTypeId: QueryArg, arduinoId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getarduinofortemplate${query([['factory_classification_id', classificationId], ['arduino_group_id', arduinoGroupId], ['process_type_id', processTypeId], ['arduino_id', arduinoId]])}`);
  },
};
