// Holders and holder units (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, ListEnvelope, MessageEnvelope, Row } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

export interface Holder {
  holder_id: string;
  holder_name: string;
  holder_size: number | string;
  maximum_capacity: number | string;
  holder_size_unit: string;
}

export interface HolderUnit {
  holder_size_unit: string;
}

export interface SaveHolderRequest {
  holder_name: string;
  holder_size: number;
  maximum_capacity: number;
  holder_size_unit: string;
  user_id: string;
  /** Present when changing a holder. */
  holder_id?: string;
}

export const HolderService = {
  getHolders<T = Row>(keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getholders${query([['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  getHoldersUnit<T = HolderUnit>(keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getholdersunit${query([['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  getHolderByID<T = Holder>(holderId: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/getholdersbyid${query([['holder_id', holderId]])}`);
  },
  saveHolder(body: SaveHolderRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/saveholder', body);
  },
  deleteHolder(body: { holder_id: string }): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deleteholder', body);
  },
};
