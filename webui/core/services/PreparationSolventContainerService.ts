// Preparation solvent containers and their filling (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, ListEnvelope, MessageEnvelope, Row, RowsInErrorEnvelope } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

export const UPDATE_BUFFER_SOLVENT_PATH = '/manufacture/master/updatepreparationsolventbufferfilling\u00A0';

/** The keys of one preparation container's filling reads. */
export interface BufferFillingKeys {
  positionId: QueryArg;
  classificationId: QueryArg;
  factoryId: QueryArg;
  companyId: QueryArg;
  processTypeId: QueryArg;
}

export interface BufferFillingHistory {
  logid: string;
  created_at: string;
  created_by: string;
}

export interface UpdateBufferSolventRequest {
  user_id: string;
  position_id: string;
  process_type_id: string;
  factory_id: string;
  company_id: string;
  factory_classification_id: string;
  new_solvent: { solvent_id: string; solvent_name: string };
}

export interface BufferFillingLogRequest {
  user_id: string;
  factory_id: string;
  process_type_id: string;
  company_id: string;
  factory_classification_id: string;
  position_id: string;
}

export interface EditSolventContainerDetailRequest {
  company_id: string;
  factory_id: string;
  factory_classification_id: string;
  process_type_id: string;
  solvent_container: Row[];
}

export const PreparationSolventContainerService = {
  getSolventContainerDetail<T = Row>(classificationId: QueryArg, factoryId: QueryArg, companyId: QueryArg, processTypeId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getprepsolventcontainerdetail${query([['factory_classification_id', classificationId], ['factory_id', factoryId], ['company_id', companyId], ['process_type_id', processTypeId]])}`);
  },
  getPreparationSolventBufferFillingByPositionID<T = Row>(keys: BufferFillingKeys, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getpreparationsolventbufferfilling${query([['position_id', keys.positionId], ['factory_classification_id', keys.classificationId], ['factory_id', keys.factoryId], ['company_id', keys.companyId], ['process_type_id', keys.processTypeId]])}`, { params: toPageParams(paging) });
  },
  /** The history rows come as a list in `error.message`. */
  getHistorySolventFilling<T = BufferFillingHistory>(keys: BufferFillingKeys, paging?: Paging): Answer<RowsInErrorEnvelope<T>> {
    return main.get(`/manufacture/master/getpreparationsolventbufferfillinghistories${query([['position_id', keys.positionId], ['factory_id', keys.factoryId], ['factory_classification_id', keys.classificationId], ['company_id', keys.companyId], ['process_type_id', keys.processTypeId]])}`, { params: toPageParams(paging) });
  },
  /** The service's path ends in one no-break space; it is part of the path and kept. */
  updateSolventDissolutionContainerPosition(body: UpdateBufferSolventRequest): Answer<MessageEnvelope> {
    return main.post(UPDATE_BUFFER_SOLVENT_PATH, body);
  },
  updateLogHistoryDissolutionChangeOrFill(body: BufferFillingLogRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/postpreparationsolventbufferfillinghistories', body);
  },
  /** The factory's containers with their chosen solvents, as they stand. */
  editSolventContainerDetail(body: EditSolventContainerDetailRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/editprepsolventcontainerdetail', body);
  },
};
