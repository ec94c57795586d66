// Error codes and error mechanisms (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, ListEnvelope, MessageEnvelope } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

export interface ErrorCode {
  error_id: string;
  /** "PYTHON ERROR" or "ARDUINO ERROR" (older records may hold another text, or none). */
  error_type: string;
  error_mechanism: string;
  descriptions: string;
  message_to_user: string;
}

/** A mechanism already in use, offered as a suggestion. */
export interface ErrorMechanism {
  error_mechanism: string;
}

export interface SaveErrorCodeRequest {
  error_type: string;
  error_mechanism: string;
  descriptions: string;
  message_to_user: string;
  user_id: string;
  /** Only when an existing error code is changed. */
  error_id?: string;
}

export interface DeleteErrorCodeRequest {
  error_id: string;
}

export const ErrorCodeService = {
  getErrorCode<T = ErrorCode>(keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/geterrorcode${query([['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  /** The path ends in an empty query mark, as the service expects. */
  getErrorMechanism<T = ErrorMechanism>(): Answer<ListEnvelope<T>> {
    return main.get('/manufacture/master/geterrormechanism?');
  },
  saveErrorCode(body: SaveErrorCodeRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/saveerrorcode', body);
  },
  deleteErrorCode(body: DeleteErrorCodeRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deleteerrorcode', body);
  },
};
