// How the monitor reads the answer to a start command.
import type { AxiosResponse } from 'axios';
import { writeResult } from '../../../core/services/envelope.ts';

export const START_LOCK_MS = 5000;
export const START_SERVER_ERROR = 'Server Error: Failed to start Module Testing';
export const START_NETWORK_ERROR = 'Network Error: Failed to start Module Testing';
export const START_SUCCESS = 'Module Testing started successfully. Button will be enabled after 5 seconds.';

export type StartOutcome =
  /** Code 0: lock Start when the text says "Success"; 5 s later unlock and show `notice`. */
  | { ok: true; lock: boolean; notice: string }
  /** An error code releases the lock at once; no answer (`unanswered`) leaves it as it is. */
  | { ok: false; notice: string; unanswered?: true };

export async function readStartAnswer(call: Promise<AxiosResponse<unknown>>): Promise<StartOutcome> {
  const r = await writeResult(call, {
    success: START_SUCCESS,
    serverError: START_SERVER_ERROR,
    networkError: START_NETWORK_ERROR,
    failureFrom: 'data',
  });
  if (r.ok) return { ok: true, lock: r.text.includes('Success'), notice: r.text };
  return r.reason === 'network' ? { ok: false, notice: r.text, unanswered: true } : { ok: false, notice: r.text };
}
