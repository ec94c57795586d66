// Tests only: a service answer as the client resolves it, around a given body.
import type { AxiosResponse } from 'axios';

export function fakeAnswer<T>(body: T): AxiosResponse<T> {
  return { data: body, status: 200, statusText: 'OK', headers: {}, config: { headers: {} } as AxiosResponse['config'] };
}
