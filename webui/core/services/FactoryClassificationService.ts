// Factory classifications (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, ListEnvelope, MessageEnvelope, Row } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

/** A row of the classification list. */
export interface ClassificationRow {
  classification_id: string;
  classification_name: string;
}

/** One process step of a classification, in step order. */
export interface ClassificationStep {
  process_type_id: string;
  process_type_name: string;
  master_id?: string;
  step_no?: number | string;
}

/** `getFactoryClassificationByID` answer. */
export interface FactoryClassification {
  classification_id?: string;
  classification_name: string;
  general_specification: string;
  process_type_details?: ClassificationStep[] | null;
}

export interface CreateFactoryClassificationRequest {
  classification_name: string;
  general_specification: string;
  process_type_ids: string[];
  user_id: string;
}

export interface EditFactoryClassificationRequest extends CreateFactoryClassificationRequest {
  classification_id: string;
  /** 1..n, one per entry of `process_type_ids`. */
  step_no: number[];
}

export interface DeleteFactoryClassificationRequest {
  classification_id: string;
}

export interface DeleteProcessTypeFromFactoryClassificationRequest {
  classification_id: string;
  process_type_id: string;
}

export const FactoryClassificationService = {
  getFactoriesClassification<T = ClassificationRow>(keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getfactoryclassification${query([['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  /** Create and edit share the path; an edit carries `classification_id` and `step_no`. */
  saveFactoryClassification(body: CreateFactoryClassificationRequest | EditFactoryClassificationRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/savefactoryclassification', body);
  },
  deleteFactoryClassification(body: DeleteFactoryClassificationRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deletefactoryclassification', body);
  },
  deleteProcessTypeFromFactoryClassification(body: DeleteProcessTypeFromFactoryClassificationRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deleteprocesstypefromfactoryclassification', body);
  },
  getFactoryClassificationByID<T = Row>(classificationId: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/getfactoryclassificationbyid${query([['classification_id', classificationId]])}`);
  },
};
