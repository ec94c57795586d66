// Paging as the pages hold it (page from 0) and as the services read it (page from 1).
import type { QueryParams, QueryValue } from '../http/encryptingClient.ts';

export interface Paging {
  page?: number;
  limit?: number;
  [field: string]: QueryValue;
}

export const DEFAULT_LIMIT = 10;

/**
 * Query parameters of a paged read: `page` one higher, `limit` as given (10 when absent, 0 means
 * every row); other fields travel unchanged. `page` and `limit` come last.
 */
export function toPageParams(paging?: Paging): QueryParams {
  const { page, limit, ...rest } = paging ?? {};
  return { ...rest, page: (Number(page) || 0) + 1, limit: limit ?? DEFAULT_LIMIT };
}

/** The query part of a service path: fixed keys in order, values form-encoded. */
export function query(entries: readonly (readonly [string, QueryValue])[], leadingEmpty = false): string {
  const text = new URLSearchParams(
    entries.map(([name, value]) => [name, value === null || value === undefined ? '' : String(value)]),
  ).toString();
  return `?${leadingEmpty ? '&' : ''}${text}`;
}

/** A filter value of a service method (ids, keywords, flags). */
export type QueryArg = string | number | boolean;
