// How the monitor reads the answer to a start command.
import { errorCode } from '../../services/envelope.ts';

export const START_LOCK_MS = 5000;
export const START_SERVER_ERROR = 'Server Error: Failed to start Module Testing';
export const START_NETWORK_ERROR = 'Network Error: Failed to start Module Testing';
export const START_SUCCESS = 'Module Testing started successfully. Button will be enabled after 5 seconds.';

export type StartOutcome =
  /** Code 0: lock Start when the text says "Success"; 5 s later unlock and show `notice`. */
  | { ok: true; lock: boolean; notice: string }
  | { ok: false; notice: string };

function dataText(body: unknown): string {
  const data = typeof body === 'object' && body !== null ? (body as { data?: unknown }).data : undefined;
  return typeof data === 'string' ? data : '';
}

export function readStartAnswer(body: unknown): StartOutcome {
  const text = dataText(body);
  if (errorCode(body) !== 0) return { ok: false, notice: text || START_SERVER_ERROR };
  return { ok: true, lock: text.includes('Success'), notice: text || START_SUCCESS };
}
