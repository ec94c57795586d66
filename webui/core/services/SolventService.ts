// Solvents and solvent classifications (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, ListEnvelope, Row } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

export const SolventService = {
  getSolvent<T = Row>(keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getsolvent${query([['keyword', keyword]], true)}`, { params: toPageParams(paging) });
  },
  getSolventByID<T = Row>(solventId: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/getsolventbyid${query([['solvent_id', solventId]])}`);
  },
  getSolventClassification<T = Row>(keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getsolventclassification${query([['keyword', keyword]], true)}`, { params: toPageParams(paging) });
  },
};
