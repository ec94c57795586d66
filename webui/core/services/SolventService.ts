// Solvents and solvent classifications (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, ListEnvelope, MessageEnvelope, Row } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

export interface SolventClassification {
  solvent_classification_id: string;
  solvent_classification_name: string;
}

export interface Solvent {
  solvent_id: string;
  solvent_name: string;
  solvent_description: string;
  solvent_classification_id: string;
  solvent_classification_name: string;
}

export interface AddSolventRequest {
  solvent_name: string;
  solvent_description: string;
  solvent_classification_id: string;
  solvent_classification_name: string;
  user_id: string;
}

export interface EditSolventRequest extends AddSolventRequest {
  solvent_id: string;
}

export interface DeleteSolventRequest {
  solvent_id: string;
}

export interface AddSolventClassificationRequest {
  solvent_classification_name: string;
  user_id: string;
}

export interface EditSolventClassificationRequest extends AddSolventClassificationRequest {
  solvent_classification_id: string;
}

export interface DeleteSolventClassificationRequest {
  solvent_classification_id: string;
}

export const SolventService = {
  getSolvent<T = Row>(keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getsolvent${query([['keyword', keyword]], true)}`, { params: toPageParams(paging) });
  },
  getSolventByID<T = Row>(solventId: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/getsolventbyid${query([['solvent_id', solventId]])}`);
  },
  /** The pick list of a container's solvent, led by the row's current solvent (empty when none). */
  getSolventListFiltered<T = Row>(solventId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getmsolventbyid${query([['solvent_id', solventId]])}`, { params: toPageParams(paging) });
  },
  getSolventClassification<T = Row>(keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getsolventclassification${query([['keyword', keyword]], true)}`, { params: toPageParams(paging) });
  },
  addSolvent(body: AddSolventRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/addsolvent', body);
  },
  editSolvent(body: EditSolventRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/editsolvent', body);
  },
  deleteSolvent(body: DeleteSolventRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deletesolvent', body);
  },
  addSolventClassification(body: AddSolventClassificationRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/addsolventclassification', body);
  },
  editSolventClassification(body: EditSolventClassificationRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/editsolventclassification', body);
  },
  deleteSolventClassification(body: DeleteSolventClassificationRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deletesolventclassification', body);
  },
  getSolventByClassificationID<T = Row>(classificationId: QueryArg, keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getsolventbyclassificationid${query([['solvent_classification_id', classificationId], ['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
};
