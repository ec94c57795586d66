// The services' answer envelope, its variants, and the three ways a page reads it (a list, one
// record, a write). The readers never throw: a failed call is an outcome like any other.
import type { AxiosResponse } from 'axios';

export interface ErrorPart<M = string> {
  code: number;
  message: M;
}

export interface Envelope<T = unknown> {
  data: T;
  count?: number;
  error: ErrorPart;
}

export type ListEnvelope<T> = Envelope<T[]>;
/** Writes: `data` is the text shown to the user. */
export type MessageEnvelope = Envelope<string>;

/** The connectivity check's variant. */
export interface ConnectionEnvelope {
  data?: { status?: string } | null;
  error_code?: number;
  error_message?: string;
  message?: { status?: string } | null;
}

/** The filling-log lists: rows and total inside `data`. */
export interface DatasTotal<T> {
  datas: T[];
  total: number;
}

/** Three setting reads carry their rows in `error.message`. */
export interface RowsInErrorEnvelope<T> {
  data?: unknown;
  count?: number;
  error: ErrorPart<T[]>;
}

/** What every service method resolves to: the client's answer, the envelope in `data`. */
export type Answer<T> = Promise<AxiosResponse<T>>;

export type NoticeKind = 'success' | 'error' | 'info';
export interface Notice {
  kind: NoticeKind;
  text: string;
}

function asRecord(body: unknown): Record<string, unknown> | null {
  return body !== null && typeof body === 'object' && !Array.isArray(body) ? (body as Record<string, unknown>) : null;
}

/** `error.code` of an answer body; NaN when the body holds none (not an envelope). */
export function errorCode(body: unknown): number {
  const error = asRecord(asRecord(body)?.error);
  const code = error?.code;
  return typeof code === 'number' ? code : typeof code === 'string' && code.trim() !== '' ? Number(code) : NaN;
}

/** `error.message` when it is a non-empty text, else "". */
export function errorMessage(body: unknown): string {
  const message = asRecord(asRecord(body)?.error)?.message;
  return typeof message === 'string' ? message : '';
}

function textOf(value: unknown): string {
  return typeof value === 'string' ? value : '';
}

// ---- list read ----

export interface ListTexts {
  /** Success notice; none when absent. */
  success?: string;
  /** Shown when the service finds nothing (code not 0, count 0). */
  notFound?: string;
  /** Fallback when a failing answer has no message. */
  serverError?: string;
  networkError?: string;
  /** Most pages show the not-found text as a success notice; some as an error. */
  notFoundAsError?: boolean;
  /** A plain notice for the not-found text instead (over `notFoundAsError`). */
  notFoundAsInfo?: boolean;
  /** False for reads that know no not-found case: any error code is a server error, whatever the count. */
  notFoundCase?: boolean;
  /** The success notice shows the answer's top-level `message` text when it has one (the process types of a factory). */
  successFromMessage?: boolean;
  /** A not-found answer still shows the rows it carries (the total stays 0). */
  notFoundKeepsRows?: boolean;
}

/**
 * Where the rows and the total sit: the envelope itself, `data.datas`/`data.total`, `error.message`,
 * or where a function finds them in the answer (a list that comes in several shapes); the total
 * is then `count`, else the number of rows.
 */
export type ListShape = 'data' | 'datas' | 'errorMessage' | ((body: Record<string, unknown> | null) => unknown);

export type ListOutcome = 'ok' | 'serverError' | 'notFound' | 'network';

export interface ListRead<T> {
  outcome: ListOutcome;
  rows: T[];
  total: number;
  /** The answer's own message on a server error (may be ""). */
  message: string;
  /** The notice the page shows, from its texts; null when the page gave no text for this case. */
  notice: Notice | null;
  /** The answer body, when there was one. */
  body?: unknown;
  /** The failure of the call, when there was no answer. */
  failure?: unknown;
}

function rowsAndTotal<T>(body: Record<string, unknown> | null, shape: ListShape): { rows: T[]; total: number } {
  let rows: unknown;
  let total: unknown;
  if (typeof shape === 'function') {
    rows = shape(body);
    total = body?.count;
  } else if (shape === 'datas') {
    const inner = asRecord(body?.data);
    rows = inner?.datas;
    total = inner?.total;
  } else if (shape === 'errorMessage') {
    rows = asRecord(body?.error)?.message;
    total = body?.count;
  } else {
    rows = body?.data;
    total = body?.count;
  }
  // A hole in the list (a null row) would crash every table that reads a field of each row.
  const list = Array.isArray(rows) ? (rows.filter((row) => row !== null && row !== undefined) as T[]) : [];
  const n = Number(total);
  return { rows: list, total: total === undefined || total === null || Number.isNaN(n) ? list.length : n };
}

function notice(kind: NoticeKind, text: string | undefined): Notice | null {
  return text ? { kind, text } : null;
}

/** Reads a list answer by the list-page rule; every case ends with rows and a total. */
export async function readList<T>(call: Promise<AxiosResponse<unknown>>, texts: ListTexts = {}, shape: ListShape = 'data'): Promise<ListRead<T>> {
  let body: unknown;
  try {
    body = (await call).data;
  } catch (failure) {
    return { outcome: 'network', rows: [], total: 0, message: '', notice: notice('error', texts.networkError), failure };
  }
  const record = asRecord(body);
  if (errorCode(body) !== 0) {
    // The filling-log lists count inside `data` (`data.total`), the others in `count`.
    const count = shape === 'datas' ? asRecord(record?.data)?.total : record?.count;
    if ((count === 0 || count === '0') && texts.notFoundCase !== false) {
      return {
        outcome: 'notFound',
        rows: texts.notFoundKeepsRows ? rowsAndTotal<T>(record, shape).rows : [],
        total: 0,
        message: '',
        notice: notice(texts.notFoundAsInfo ? 'info' : texts.notFoundAsError ? 'error' : 'success', texts.notFound),
        body,
      };
    }
    // A failing answer of the rows-in-`error.message` reads carries its text there like any other.
    const message = errorMessage(body);
    return { outcome: 'serverError', rows: [], total: 0, message, notice: notice('error', message || texts.serverError), body };
  }
  const { rows, total } = rowsAndTotal<T>(record, shape);
  const own = texts.successFromMessage ? textOf(record?.message) : '';
  return { outcome: 'ok', rows, total, message: '', notice: notice('success', own || texts.success), body };
}

// ---- single read ----

export interface OneTexts {
  success?: string;
  serverError?: string;
  networkError?: string;
  /** For reads that tell "nothing found" apart (an error code with count 0): its notice text. */
  notFound?: string;
  notFoundAsError?: boolean;
  /**
   * The page relies on `data` alone, whatever the code (the sign-in answer, the device id): every
   * answer reads as ok, `value` may be missing, and `message` carries `error.message`.
   */
  anyCode?: boolean;
  /** A failing answer explains itself in `data` (a text) rather than `error.message`. */
  failureFrom?: 'data' | 'error';
}

export type OneRead<T> =
  | { ok: true; value: T; notice: Notice | null; body: unknown; message?: string }
  | { ok: false; reason: 'server' | 'network'; message: string; notice: Notice | null; body?: unknown; failure?: unknown; data?: unknown };

/** Reads one record: any code but 0 is a failure. */
export async function readOne<T>(call: Promise<AxiosResponse<unknown>>, texts: OneTexts = {}): Promise<OneRead<T>> {
  let body: unknown;
  try {
    body = (await call).data;
  } catch (failure) {
    return { ok: false, reason: 'network', message: '', notice: notice('error', texts.networkError), failure };
  }
  if (texts.anyCode) return { ok: true, value: asRecord(body)?.data as T, notice: notice('success', texts.success), body, message: errorMessage(body) };
  if (errorCode(body) !== 0) {
    const count = asRecord(body)?.count;
    if (texts.notFound !== undefined && (count === 0 || count === '0')) {
      return { ok: false, reason: 'server', message: '', notice: notice(texts.notFoundAsError ? 'error' : 'success', texts.notFound), body };
    }
    const message = texts.failureFrom === 'data' ? textOf(asRecord(body)?.data) : errorMessage(body);
    // A failing answer may explain itself in `data` (the syntax check's suggestions).
    return { ok: false, reason: 'server', message, notice: notice('error', message || texts.serverError), body, data: asRecord(body)?.data };
  }
  return { ok: true, value: asRecord(body)?.data as T, notice: notice('success', texts.success), body };
}

// ---- the connectivity check ----

export type ConnectionRead = { ok: true } | { ok: false; reason: 'server'; message: string } | { ok: false; reason: 'network'; failure: unknown };

/** Reads the connectivity check's own variant: `data.status` "success", or `error_code` 200 with `message.status` "success". */
export async function readConnection(call: Promise<AxiosResponse<unknown>>): Promise<ConnectionRead> {
  let body: unknown;
  try {
    body = (await call).data;
  } catch (failure) {
    return { ok: false, reason: 'network', failure };
  }
  const record = asRecord(body);
  if (asRecord(record?.data)?.status === 'success') return { ok: true };
  if (record?.error_code === 200 && asRecord(record?.message)?.status === 'success') return { ok: true };
  return { ok: false, reason: 'server', message: textOf(record?.error_message) };
}

// ---- write ----

export interface WriteTexts {
  /** Success text when `data` holds none. */
  success?: string;
  /** Failure text when the answer holds none. */
  serverError?: string;
  networkError?: string;
  /**
   * Which field of a failing answer the page shows: `data`, `error.message` (default), `data.message`
   * (the template writes), or none (always `serverError`).
   */
  failureFrom?: 'data' | 'error' | 'dataMessage' | 'none';
  /** A success shows the answer's `data` text (default) or always `success` ("none"). */
  successFrom?: 'data' | 'none';
  /** The code that means success: 0, except the operator's password reset (200). */
  successCode?: number;
  /** A save that counts only when `data` is also this text (the sensor mappings' "SUCCESS"). */
  successData?: string;
  /** An answer whose `error.status` is true has failed whatever its code (the operator's password reset). */
  statusTrueFails?: boolean;
}

export interface WriteResult {
  ok: boolean;
  reason?: 'server' | 'network';
  /** The text to show: the answer's, else the page's fallback ("" when neither). */
  text: string;
  notice: Notice | null;
  body?: unknown;
  failure?: unknown;
}

/** Reads a write answer: the success code means saved, and `data` is the text shown. */
export async function writeResult(call: Promise<AxiosResponse<unknown>>, texts: WriteTexts = {}): Promise<WriteResult> {
  let body: unknown;
  try {
    body = (await call).data;
  } catch (failure) {
    const text = texts.networkError ?? '';
    return { ok: false, reason: 'network', text, notice: notice('error', text), failure };
  }
  const data = textOf(asRecord(body)?.data);
  const refused = texts.statusTrueFails === true && asRecord(asRecord(body)?.error)?.status === true;
  if (errorCode(body) === (texts.successCode ?? 0) && !refused && (texts.successData === undefined || data === texts.successData)) {
    const text = (texts.successFrom === 'none' ? '' : data) || texts.success || '';
    return { ok: true, text, notice: notice('success', text), body };
  }
  const own =
    texts.failureFrom === 'data'
      ? data
      : texts.failureFrom === 'dataMessage'
        ? textOf(asRecord(asRecord(body)?.data)?.message)
        : texts.failureFrom === 'none'
          ? ''
          : errorMessage(body);
  const text = own || texts.serverError || '';
  return { ok: false, reason: 'server', text, notice: notice('error', text), body };
}

// ---- writes answered row by row ----

/**
 * Where the per-row results sit and what marks one failed: 'list' is a list (the body itself or
 * its `data`) of results with their own `error.code`; 'results' is the body's `results`, whose
 * failed items carry `error.status` true; 'listOrResults' is the body itself when it is a list,
 * else its `results`, failed items marked as in 'results'.
 */
export type RowResultsForm = 'list' | 'results' | 'listOrResults';

export interface RowResult {
  ok: boolean;
  /** The item's `error.message` ("" when none). */
  message: string;
  /** The item's `position_id`, when it names one. */
  position?: string;
}

export type RowResultsRead =
  | { outcome: 'done'; results: RowResult[] }
  /** At least one row failed; `results` holds every row's result in order. */
  | { outcome: 'partial'; results: RowResult[] }
  /** No list of results: `message` is the answer's `error.message` ("" when none). */
  | { outcome: 'malformed'; message: string; body: unknown }
  | { outcome: 'network'; failure: unknown };

function rowResult(item: unknown, form: RowResultsForm): RowResult {
  const error = asRecord(asRecord(item)?.error);
  const failed = form !== 'list' ? error?.status === true || error?.status === 'true' : errorCode(item) !== 0;
  const message = typeof error?.message === 'string' ? error.message : '';
  const position = asRecord(item)?.position_id;
  return { ok: !failed, message, ...(typeof position === 'string' || typeof position === 'number' ? { position: String(position) } : {}) };
}

/** Reads a write whose answer reports each row on its own; done only when every row is. */
export async function readRowResults(call: Promise<AxiosResponse<unknown>>, form: RowResultsForm): Promise<RowResultsRead> {
  let body: unknown;
  try {
    body = (await call).data;
  } catch (failure) {
    return { outcome: 'network', failure };
  }
  const record = asRecord(body);
  const list = form === 'results' ? record?.results : Array.isArray(body) ? body : form === 'listOrResults' ? record?.results : record?.data;
  if (!Array.isArray(list)) return { outcome: 'malformed', message: errorMessage(body), body };
  const results = list.map((item) => rowResult(item, form));
  return { outcome: results.every((r) => r.ok) ? 'done' : 'partial', results };
}

// ---- a file answer ----

export type FileRead = { ok: true; bytes: Uint8Array } | { ok: false; reason: 'network' | 'content'; failure?: unknown };

function bytesOf(body: unknown): Uint8Array | null {
  // By tag, not `instanceof`: the buffer may come from another realm (a frame, the test DOM).
  if (Object.prototype.toString.call(body) === '[object ArrayBuffer]') return new Uint8Array(body as ArrayBuffer);
  if (ArrayBuffer.isView(body)) return new Uint8Array(body.buffer, body.byteOffset, body.byteLength);
  return null;
}

/**
 * Reads an answer that is a file itself (received as bytes): it counts only when it came with a
 * success status and starts with the file kind's `signature` ("%PDF-"), so an error envelope or
 * an error page is never taken for the file.
 */
export async function readFile(call: Promise<AxiosResponse<unknown>>, signature: string): Promise<FileRead> {
  let answer: AxiosResponse<unknown>;
  try {
    answer = await call;
  } catch (failure) {
    return { ok: false, reason: 'network', failure };
  }
  const bytes = bytesOf(answer.data);
  const status = typeof answer.status === 'number' ? answer.status : 200;
  if (!bytes || status < 200 || status > 299 || bytes.length < signature.length) return { ok: false, reason: 'content' };
  for (let i = 0; i < signature.length; i++) {
    if (bytes[i] !== signature.charCodeAt(i)) return { ok: false, reason: 'content' };
  }
  return { ok: true, bytes };
}

/** A record whose fields are specified by the Part that owns it; known fields are typed where used. */
export type Row = Record<string, unknown>;
