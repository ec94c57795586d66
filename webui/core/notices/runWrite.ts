import type { AxiosResponse } from 'axios';
import { writeResult, type WriteResult } from '../services/envelope.ts';
import { notify } from '../ui/notify.tsx';
import type { WriteNotices } from './texts.ts';

/**
 * Calls a write and shows its notice: the answer's `data` text or the standard success text;
 * on an error code the answer's own text (from `data` or `error.message`) or the server-error
 * text; on a failed call the network-error text. Never throws; check `ok`.
 */
export async function runWrite(call: () => Promise<AxiosResponse<unknown>>, texts: WriteNotices): Promise<WriteResult> {
  let pending: Promise<AxiosResponse<unknown>>;
  try {
    pending = call();
  } catch (error) {
    pending = Promise.reject(error);
  }
  const result = await writeResult(pending, texts);
  if (result.notice) notify(result.notice.kind, result.notice.text);
  return result;
}
