// Process types and the classification detail per process type (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, ListEnvelope, MessageEnvelope, Row, RowsInErrorEnvelope } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

export interface ProcessType {
  /** "PT" and five digits. */
  process_type_id: string;
  process_type_name: string;
}

export interface SaveProcessTypeRequest {
  process_type_name: string;
  user_id: string;
  /** Only when an existing process type is renamed. */
  process_type_id?: string;
}

/** A classification's general text (`general_specification`) for one process type. */
export interface ProcessSpecification {
  classification_id?: string;
  process_type_id?: string;
  general_specification?: string;
}

export interface SaveGeneralSpecificationRequest {
  classification_id: string;
  process_type_id: string;
  general_specification: string;
  user_id: string;
}

export const ProcessTypeService = {
  /** The rows come as a list in `error.message`. */
  getFactoryClassificationDetail<T = ProcessSpecification>(classificationId: QueryArg, processTypeId: QueryArg, keyword: QueryArg, paging?: Paging): Answer<RowsInErrorEnvelope<T>> {
    return main.get(`/manufacture/master/getfactoryclassificationdetail${query([['classification_id', classificationId], ['process_type_id', processTypeId], ['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  saveGeneralSpecificationPerProcessType(body: SaveGeneralSpecificationRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/updatefactoryclassificationdetails', body);
  },
  getProcessTypeByFactoryID<T = Row>(factoryId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getprocesstypebyfactoryid${query([['factory_id', factoryId]])}`);
  },
  getProcessTypes<T = Row>(keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getprocesstypes${query([['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  saveProcessType(body: SaveProcessTypeRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/saveprocesstype', body);
  },
};
