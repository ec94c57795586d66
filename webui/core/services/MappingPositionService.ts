// Mapping positions of instruction groups (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, ListEnvelope, MessageEnvelope } from './envelope.ts';
import { type QueryArg, query } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

/** A deletion names a mapping by these six fields. */
export interface SensorMappingKey {
  factory_classification_id: string;
  process_type_id: string;
  /** "CONTAINERS" or "REVOLVER". */
  position_objective: string;
  position_id: string;
  group_instruction_id: string;
  purpose: string;
}

export interface SaveSensorMappingRequest extends SensorMappingKey {
  user_id: string;
}

export const MappingPositionService = {
  getMappingPositionInstructionList<T = SensorMappingKey>(classificationId: QueryArg, processTypeId: QueryArg, positionId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getmappingpositiongrpinstruction${query([['factory_classification_id', classificationId], ['process_type_id', processTypeId], ['position_id', positionId]])}`);
  },
  /** `data`: the purpose texts the service offers. */
  getPurposeList(classificationId: QueryArg, processTypeId: QueryArg): Answer<ListEnvelope<string>> {
    return main.get(`/manufacture/master/getpurposepositiongrpinstruction${query([['factory_classification_id', classificationId], ['process_type_id', processTypeId]])}`);
  },
  /** Saved only when `data` is "SUCCESS" and `error.code` 0. */
  saveMappingPositionGroupInstruction(body: SaveSensorMappingRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/savemappingpositiongrpinstruction', body);
  },
  deleteMappingPositionGroupInstruction(body: SensorMappingKey): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deletemappingpositiongrpinstruction', body);
  },
};
