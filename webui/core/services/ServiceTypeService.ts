// Service types (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, ListEnvelope, MessageEnvelope } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

/** A list row: the main port arrives as `PORT`. */
export interface ServiceType {
  service_id: string;
  service: string;
  PORT: number | string;
  port_tcp: number | string;
}

export interface SaveServiceRequest {
  service: string;
  port: number;
  port_tcp: number;
  user_id: string;
  /** Only when an existing service type is changed. */
  service_id?: string;
}

export interface DeleteServiceRequest {
  service_id: string;
}

export const ServiceTypeService = {
  getService<T = ServiceType>(keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getservicetype${query([['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  saveService(body: SaveServiceRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/saveservicetype', body);
  },
  deleteService(body: DeleteServiceRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deleteservicetype', body);
  },
};
