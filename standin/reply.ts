// Answers of the stand-in services: the envelope every call uses, and the request a fixture sees.
import type { IncomingHttpHeaders } from 'node:http';
import type { ServiceName } from './config.ts';
import type { Db } from './fixtures/db.ts';

export interface Envelope<T = unknown> {
  data: T;
  count: number;
  error: { code: number; message: string };
}

/** What a fixture (or a test's override) answers. `json` is sent as JSON, `raw` as bytes or text. */
export interface Reply {
  status?: number;
  headers?: Record<string, string>;
  json?: unknown;
  raw?: Buffer | string;
  contentType?: string;
}

export interface FixtureRequest {
  service: ServiceName;
  method: string;
  /** Decrypted path without the query. */
  path: string;
  /** Decrypted query, in the order sent. */
  query: URLSearchParams;
  /** The JSON body as the client meant it (the `payload` already decrypted); undefined without one. */
  body: unknown;
  headers: IncomingHttpHeaders;
  db: Db;
  /** Sends an event to every event-channel client of the device core. */
  emit: (event: string, payload: unknown) => void;
  /** True when started for a developer (scripts/run.sh): fixtures may play runs out live. */
  demo: boolean;
}

export type Handler = (req: FixtureRequest) => Reply | Promise<Reply>;

export interface Route {
  service: ServiceName;
  method: string;
  path: string;
  handle: Handler;
}

/** Routes of one service from a table keyed "GET /path" or "POST /path". */
export function routes(service: ServiceName, table: Record<string, Handler>): Route[] {
  return Object.entries(table).map(([key, handle]) => {
    const [method, path] = key.split(' ');
    if (!method || !path?.startsWith('/')) throw new Error(`bad route key "${key}"`);
    return { service, method, path, handle };
  });
}

export function envelope<T>(data: T, count: number, code = 0, message = ''): Envelope<T> {
  return { data, count, error: { code, message } };
}

/** Success: a record, a list (count = its length unless given) or a message text. */
export function ok(data: unknown, count?: number): Reply {
  const n = count ?? (Array.isArray(data) ? data.length : 0);
  return { json: envelope(data, n, 0, '') };
}

export function fail(code: number, message: string, data: unknown = null, count = 0): Reply {
  return { json: envelope(data, count, code, message) };
}

/** A list read: filters by `keyword` over the given fields, then pages (`page` from 1; `limit` 0 = all). */
export function paged<T extends object>(
  rows: readonly T[],
  req: FixtureRequest,
  searchFields: readonly (keyof T)[] = [],
  notFound = 'Data not found',
): Reply {
  const keyword = (req.query.get('keyword') ?? '').trim().toUpperCase();
  const hits = keyword && searchFields.length
    ? rows.filter((r) => searchFields.some((f) => String(r[f] ?? '').toUpperCase().includes(keyword)))
    : [...rows];
  if (hits.length === 0) return fail(1, notFound, [], 0);
  const limit = Number(req.query.get('limit') ?? 10);
  const page = Math.max(1, Number(req.query.get('page') ?? 1));
  const slice = limit > 0 ? hits.slice((page - 1) * limit, page * limit) : hits;
  return ok(slice, hits.length);
}

/**
 * A master-data delete: removes the row of `rows(r)` whose key fields all equal the body's and
 * answers the service's message; an unknown or missing key is refused with code 1 and the reason
 * as `data`, as the services answer writes.
 */
export function deleteRow<T extends object>(rows: (r: FixtureRequest) => T[], key: (keyof T & string) | readonly (keyof T & string)[], what: string): Handler {
  const keys = typeof key === 'string' ? [key] : key;
  return (r) => {
    const b = bodyOf(r);
    const ids = keys.map((k) => text(b[k]));
    const list = rows(r);
    const at = ids.every(Boolean) ? list.findIndex((row) => keys.every((k, n) => text(row[k]) === ids[n])) : -1;
    if (at < 0) {
      const missing = `${what.charAt(0).toUpperCase()}${what.slice(1)} not found`;
      return fail(1, missing, missing);
    }
    list.splice(at, 1);
    return ok(`Success delete ${what}`);
  };
}

/** The body as a plain object (an absent or non-object body counts as empty). */
export function bodyOf(req: FixtureRequest): Record<string, unknown> {
  const b = req.body;
  return b !== null && typeof b === 'object' && !Array.isArray(b) ? (b as Record<string, unknown>) : {};
}

export function text(v: unknown): string {
  return v === undefined || v === null ? '' : String(v);
}
