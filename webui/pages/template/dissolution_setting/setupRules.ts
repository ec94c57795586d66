// The dissolution set-up page's reply rules: how a support reply changes the filter level and the
// container status rows. Plain functions of the page state, so a burst of replies costs little.
import { isLevelFailure, type SupportReply } from '../../../domain/device/reply.ts';

export const FILTER_KEY = 'filter';
export const LID_OPEN_KEY = 'revolver_open';
export const LID_CLOSE_KEY = 'revolver_close';
export const LOADING = 'LOADING';
export const ERROR = 'ERROR';

/** The live state of one container row. */
export interface ContainerStatus {
  status: string;
  /** The device core's estimate, kept with the status (shown nowhere). */
  estimate: unknown;
  loading: boolean;
  error: boolean;
  disabled: boolean;
}

/** Status rows by position, the position as text. */
export type StatusTable = Readonly<Record<string, ContainerStatus>>;

export const freshStatus = (): ContainerStatus => ({ status: LOADING, estimate: '-', loading: false, error: false, disabled: false });

export function freshStatuses(positions: readonly unknown[]): StatusTable {
  const table: Record<string, ContainerStatus> = {};
  for (const p of positions) table[String(p)] = freshStatus();
  return table;
}

function mapRows(table: StatusTable, change: (row: ContainerStatus, position: string) => ContainerStatus): StatusTable {
  const next: Record<string, ContainerStatus> = {};
  let changed = false;
  for (const [position, row] of Object.entries(table)) {
    const updated = change(row, position);
    if (updated !== row) changed = true;
    next[position] = updated;
  }
  return changed ? next : table;
}

/** One row refreshes: it loads, every other row is held. */
export function startOne(table: StatusTable, position: string): StatusTable {
  return mapRows(table, (row, p) => (p === position ? { ...row, loading: true, error: false, disabled: false } : row.disabled ? row : { ...row, disabled: true }));
}

/** "Refresh All": every row loads and is held. */
export function startAll(table: StatusTable): StatusTable {
  return mapRows(table, (row) => ({ ...row, loading: true, error: false, disabled: true }));
}

/** Every row is free again; with `stopLoading` their waits have ended too (a time-out, a failed send). */
export function releaseAll(table: StatusTable, stopLoading = false): StatusTable {
  return mapRows(table, (row) => (row.disabled || (stopLoading && row.loading) ? { ...row, disabled: false, loading: stopLoading ? false : row.loading } : row));
}

/** A failed send for one position: its row shows the error, every row is released. */
export function failRow(table: StatusTable, position: string): StatusTable {
  const released = releaseAll(table);
  const row = released[position];
  return row ? { ...released, [position]: { ...row, loading: false, error: true } } : released;
}

/** A container reply: its row takes the status; every row is released. A stranger changes no status. */
export function applyContainerReply(table: StatusTable, reply: Pick<SupportReply, 'position' | 'status' | 'estimated'>): StatusTable {
  const released = releaseAll(table);
  const row = released[reply.position];
  if (!row) return released;
  const status = reply.status.trim() === '' ? ERROR : reply.status.toUpperCase();
  const estimate = reply.estimated === undefined || reply.estimated === null || reply.estimated === '' ? row.estimate : reply.estimated;
  return { ...released, [reply.position]: { ...row, status, estimate, loading: false, error: isLevelFailure(reply.status) } };
}

export interface FilterLevel {
  level: string;
  error: boolean;
}

export function filterFromReply(status: string): FilterLevel {
  return { level: status.trim() === '' ? ERROR : status, error: isLevelFailure(status) };
}

/**
 * Where a reply goes: the instrument as a whole (position 0), a container, or nowhere — a reply
 * without a position, or whose `header_id` names no purpose, is not ours to apply.
 */
export function replyRoute(reply: Pick<SupportReply, 'position' | 'purpose'>): 'device' | 'container' | 'ignore' {
  if (reply.position === '' || reply.purpose === 'UNKNOWN') return 'ignore';
  return reply.position === '0' ? 'device' : 'container';
}

/** What an event leaves behind once all of it is applied. */
export function eventSummary(replies: readonly Pick<SupportReply, 'position' | 'purpose' | 'status'>[]): { applied: boolean; anyFailed: boolean; allUpdated: boolean } {
  const applied = replies.filter((r) => replyRoute(r) !== 'ignore');
  return {
    applied: applied.length > 0,
    anyFailed: applied.some((r) => isLevelFailure(r.status)),
    allUpdated: applied[0]?.purpose === 'CHECK_LEVEL',
  };
}

/** The status column: the row's word in capitals, "ERROR" when there is none. */
export function statusWord(row: ContainerStatus | undefined): string {
  const word = row?.status.trim() ?? '';
  return word === '' ? ERROR : word.toUpperCase();
}

/** Any row still loading or held keeps the page busy. */
export function rowsBusy(table: StatusTable): boolean {
  return Object.values(table).some((r) => r.loading || r.disabled);
}
