// Texts of the trial histories and logs: the notices of each list and how the joined columns read.
import type { StatusClass } from '../../core/events/status.ts';
import { readNotices, type ReadNotices } from '../../core/notices/index.ts';
import { displayText } from '../../core/ui/displayText.ts';

/**
 * A history or log list: "Success get data <kind>", "<kind> not found" (an error notice unless
 * `notFoundAsError` is false), and "Failed to get data <kind>" when no answer or no message came.
 */
export function historyNotices(kind: string, options: { notFoundAsError?: boolean; notFoundKeepsRows?: boolean } = {}): ReadNotices {
  const failed = `Failed to get data ${kind}`;
  return readNotices(kind, { serverError: failed, networkError: failed, notFoundAsError: options.notFoundAsError ?? true, notFoundKeepsRows: options.notFoundKeepsRows });
}

/** The unpaged row screens: any error code is the service's message, whatever the count. */
export function rowsNotices(success: string, failure: string): ReadNotices {
  return { success, serverError: failure, networkError: failure, notFoundCase: false };
}

const part = (v: unknown) => displayText(v, '');

/** Two values with a separator between them; "-" when both are missing. */
export function joined(first: unknown, separator: string, second: unknown): string {
  const a = part(first);
  const b = part(second);
  return a === '' && b === '' ? '-' : `${a}${separator}${b}`;
}

/** "a - b": a key and its value, or an id and its name. */
export const dashed = (first: unknown, second: unknown) => joined(first, ' - ', second);
/** "key: value", as the request column reads. */
export const colon = (key: unknown, value: unknown) => joined(key, ': ', value);
/** "id- name": the sub component type of the earlier detail screen. */
export const tightDash = (id: unknown, name: unknown) => joined(id, '- ', name);

/** A sensor value with its unit. */
export const sensorValue = (data: unknown, unit: unknown) => joined(data, ' ', unit).trim();

/** Parameters as text: a text as it stands, a list or record as its JSON. */
export function paramsText(v: unknown): string {
  if (typeof v === 'string') return v === '' ? '-' : v;
  if (v !== null && typeof v === 'object') {
    try {
      return JSON.stringify(v);
    } catch {
      return '-';
    }
  }
  return displayText(v);
}

const OLD_DETAIL_STATUS: Record<string, StatusClass> = { ERROR: 'error', IDLE: 'default', ONGOING: 'warning', SUCCESS: 'success' };

/** The chip colour of a row status on the earlier instruction detail screen. */
export function oldDetailStatusClass(word: unknown): StatusClass {
  return typeof word === 'string' && Object.hasOwn(OLD_DETAIL_STATUS, word) ? OLD_DETAIL_STATUS[word]! : 'default';
}
