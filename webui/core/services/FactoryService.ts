// Factories, factories of a company, compartments, factory ingredients, factory duplication (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, ListEnvelope, MessageEnvelope, Row } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

/** A compartment of a classification. */
export interface FcCompartmentRow {
  factory_compartment_name: string;
}

export interface DeleteFcCompartmentRequest {
  factory_classification_id: string;
  factory_compartment_name: string;
}

export const FactoryService = {
  getCompartmentByFC<T = FcCompartmentRow>(classificationId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getcompartmentbyfc${query([['factory_classification_id', classificationId]])}`, { params: toPageParams(paging) });
  },
  /** `data` is the name proposed for the next compartment (a text). */
  getNewFcCompartment(classificationId: QueryArg): Answer<Envelope<string>> {
    return main.get(`/manufacture/master/getnewfccompartment${query([['factory_classification_id', classificationId]])}`);
  },
  deleteFcCompartment(body: DeleteFcCompartmentRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deletefccompartment', body);
  },
  getFactories<T = Row>(keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getfactories${query([['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  getFactoryIngredients<T = Row>(factoryId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getfactoryingredients${query([['factory_id', factoryId]])}`, { params: toPageParams(paging) });
  },
};
