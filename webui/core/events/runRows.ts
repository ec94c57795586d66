import type {
  InstructionEventA,
  RunRow,
  RunRowUpdateA,
  RunRowUpdateB,
  RunRowUpdateC,
  TextOrNumber,
} from './types.ts';

export const NOT_YET = '0000-00-00 00:00:00';
export const DASH = '-';

function isRecord(v: unknown): v is Record<string, unknown> {
  return typeof v === 'object' && v !== null && !Array.isArray(v);
}

function text(v: unknown): string {
  if (v === undefined || v === null) return '';
  return typeof v === 'string' ? v : String(v);
}

/** Times of form A: "-" for an empty time or the "not yet" marker. */
export function dashTime(v: unknown): string {
  const t = text(v);
  return t === '' || t === NOT_YET ? DASH : t;
}

function dashLoop(v: unknown): TextOrNumber {
  if (v === undefined || v === null || v === '') return DASH;
  if (typeof v === 'number') return v === 0 ? DASH : v;
  const t = text(v);
  return t.trim() !== '' && Number(t) === 0 ? DASH : t;
}

/** First update per header id: a later duplicate in the same event never overrides it. */
function firstById<U extends { header_id?: string }>(updates: readonly U[]): Map<string, U> {
  const byId = new Map<string, U>();
  for (const u of updates) {
    if (!isRecord(u)) continue;
    const id = text(u.header_id);
    if (!byId.has(id)) byId.set(id, u);
  }
  return byId;
}

export interface MergeResultA<R extends RunRow> {
  rows: R[];
  /** Rows that turned "ONGOING" with this event, in row order. */
  turnedOngoing: R[];
  changed: boolean;
}

/**
 * Merges form A updates into the shown rows. Rows without an update keep their identity,
 * so views can skip redrawing them.
 */
export function mergeRunRowsA<R extends RunRow>(
  rows: readonly R[],
  updates: readonly RunRowUpdateA[],
): MergeResultA<R> {
  const byId = firstById(updates);
  const turnedOngoing: R[] = [];
  let changed = false;
  const out = rows.map((row) => {
    const u = byId.get(text(row.header_id));
    if (!u) return row;
    const status = text(u.instruction_status);
    const next: R = {
      ...row,
      start_at: dashTime(u.start_at),
      finish_at: dashTime(u.finish_at),
      finished_loop: dashLoop(u.finished_loop),
      instruction_status: status === '' ? DASH : status,
    };
    changed = true;
    if (status === 'ONGOING' && row.instruction_status !== 'ONGOING') turnedOngoing.push(next);
    return next;
  });
  return { rows: changed ? out : (rows as R[]), turnedOngoing, changed };
}

/** Forms B and C: times and status are taken as sent. */
export function mergeRunRowsBC<R extends RunRow>(
  rows: readonly R[],
  updates: readonly (RunRowUpdateB | RunRowUpdateC)[],
): R[] {
  const byId = firstById(updates);
  let changed = false;
  const out = rows.map((row) => {
    const u = byId.get(text(row.header_id));
    if (!u) return row;
    changed = true;
    return {
      ...row,
      start_at: text(u.start_at),
      finish_at: text(u.finish_at),
      instruction_status: text(u.instruction_status),
    };
  });
  return changed ? out : (rows as R[]);
}

export interface FormA {
  updates: RunRowUpdateA[];
  errorNotice: InstructionEventA['data_error_handling'];
  resumeNotice: InstructionEventA['data_resume_handling'];
  readings: NonNullable<InstructionEventA['data_sensor']>;
}

/** Reads a payload as form A; anything missing or malformed counts as empty. */
export function readFormA(payload: unknown): FormA {
  const p = isRecord(payload) ? payload : {};
  const list = <T>(v: unknown): T[] => (Array.isArray(v) ? (v.filter(isRecord) as T[]) : []);
  const notice = (v: unknown) => (isRecord(v) ? v : null);
  return {
    updates: list<RunRowUpdateA>(p.data_instruction),
    errorNotice: notice(p.data_error_handling),
    resumeNotice: notice(p.data_resume_handling),
    readings: list(p.data_sensor),
  };
}
