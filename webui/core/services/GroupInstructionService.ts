// Instruction groups and their mappings (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, ListEnvelope, MessageEnvelope, Row } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

/** A row of a group list. */
export interface GroupInstructionRow {
  group_id: string;
  group_name: string;
}

/** One member of a classification's group, in sequence order (the group read answers one per member). */
export interface GroupMemberRow {
  factory_classification_id?: string;
  group_id?: string;
  group_name?: string;
  instruction_id?: string;
  default_step_no?: string | number;
  description?: string;
}

/** A classification's groups name it in `factory_classification_id`, a factory's in `factory_id`. */
type GroupOwner = { factory_classification_id: string } | { factory_id: string };

/** A create; an edit adds `group_id`. */
export type SaveGroupInstructionRequest = GroupOwner & {
  group_id?: string;
  group_name: string;
  /** The sequence in run order; a module may stand more than once. */
  instruction_ids: string[];
  user_id: string;
};

export interface DeleteGroupInstructionRequest {
  /** The owner's id: the classification's on the classification screens. */
  factory_id: string;
  group_id: string;
}

/** One-key objects: an attribute name (lower case, "_" for spaces) to its value. */
export type Regulation = Record<string, string>[];

/** A group mapping as the reads give it: `regulation` as a JSON text, a list or one object. */
export interface GroupMapping {
  mapping_id?: string;
  factory_classification_id?: string;
  group_id?: string;
  group_name?: string;
  regulation?: unknown;
}

export interface AddGroupMappingRequest {
  factory_classification_id: string;
  group_id: string;
  group_name: string;
  regulation: Regulation;
  user_id: string;
}

export interface EditGroupMappingRequest extends AddGroupMappingRequest {
  mapping_id: string;
}

export interface DeleteGroupMappingRequest {
  factory_classification_id: string;
  mapping_id: string;
  user_id: string;
}

export const GroupInstructionService = {
  getGroupInstructionArduinos<T = Row>(classificationId: QueryArg, keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getgroupinstructionarduinos${query([['factory_classification_id', classificationId], ['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  /** A classification's group answers its member rows; a factory's group one record. */
  getGroupInstructionArduinoByID<T = GroupMemberRow[]>(ownerId: QueryArg, groupId: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/getgroupinstructionarduinobyid${query([['factory_classification_id', ownerId], ['group_id', groupId]])}`);
  },
  saveGroupInstructionArduino(body: SaveGroupInstructionRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/savegroupinstruction', body);
  },
  deleteGroupInstructionArduino(body: DeleteGroupInstructionRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deletegroupinstruction', body);
  },
  getGroupInstructionMapping<T = GroupMapping>(classificationId: QueryArg, keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getgroupinstructionmappinganalysis${query([['factory_classification_id', classificationId], ['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  getGroupInstructionMappingByID<T = GroupMapping>(classificationId: QueryArg, mappingId: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/getgroupinstructionmappinganalysisbyid${query([['factory_classification_id', classificationId], ['mapping_id', mappingId]])}`);
  },
  addGroupInstructionMapping(body: AddGroupMappingRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/addgroupinstructionmappinganalysis', body);
  },
  editGroupInstructionMapping(body: EditGroupMappingRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/editgroupinstructionmappinganalysis', body);
  },
  deleteGroupInstructionMapping(body: DeleteGroupMappingRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deletegroupinstructionmappinganalysis', body);
  },
};
