// Tests only: the answers a service gives when it goes wrong, as the client resolves or rejects
// them. Every reading piece of the kit is run against each.
import { AxiosError, type AxiosResponse } from 'axios';
import { fakeAnswer } from '../list/fakeAnswer.ts';

export interface BadAnswer {
  name: string;
  /** A fresh call each time. */
  call(): Promise<AxiosResponse<never>>;
  /** A write answered so has failed (code 0 with an odd `data` still saved). */
  writeFails: boolean;
}

const config = { headers: {} } as AxiosResponse['config'];

function rejected(code: string, status?: number): Promise<never> {
  const response = status === undefined ? undefined : ({ data: 'Internal Server Error', status, statusText: 'Error', headers: {}, config } as AxiosResponse);
  return Promise.reject(new AxiosError(status ? `Request failed with status code ${status}` : 'Network Error', code, config, null, response));
}

const resolved = (body: unknown) => Promise.resolve(fakeAnswer(body) as AxiosResponse<never>);

export const badAnswers: readonly BadAnswer[] = [
  { name: 'service down', call: () => rejected(AxiosError.ERR_NETWORK), writeFails: true },
  { name: 'HTTP 500', call: () => rejected(AxiosError.ERR_BAD_RESPONSE, 500), writeFails: true },
  { name: 'non-JSON body', call: () => resolved('<html><body>Bad Gateway</body></html>'), writeFails: true },
  { name: 'empty body', call: () => resolved(''), writeFails: true },
  { name: 'no envelope', call: () => resolved({ rows: [{ id: 1 }], total: 1 }), writeFails: true },
  { name: 'error part of the wrong type', call: () => resolved({ data: [], error: 'broken' }), writeFails: true },
  { name: 'code 0 but data an object', call: () => resolved({ data: { unexpected: true }, count: 'many', error: { code: 0, message: '' } }), writeFails: false },
];

/** The answers after which a write has not saved. */
export const failedWrites: readonly BadAnswer[] = badAnswers.filter((b) => b.writeFails);

/** An answer that takes `ms` to arrive (use with fake timers). */
export function slowAnswer<T>(body: T, ms: number): Promise<AxiosResponse<T>> {
  return new Promise((resolve) => setTimeout(() => resolve(fakeAnswer(body)), ms));
}
