// The live analysis view's rules: reading the entry detail, which setting parts show, and the
// merge of live run-row updates into the rows shown.
import { mergeRunRowsA, readFormA } from '../../core/events/runRows.ts';
import type { RunRow } from '../../core/events/types.ts';
import type { MonitoringQueueDetail } from '../../core/services/MonitoringQueueService.ts';

export type Fields = Readonly<Record<string, unknown>>;

export interface LiveGroup {
  instructionId: string;
  rows: readonly RunRow[];
}

export interface LiveDetail {
  groups: readonly LiveGroup[];
  header: Fields;
  activeSubstance: Fields;
  dissolution: Fields;
  /** The sampler setting and the HPLC setting in one record; the HPLC fields win. */
  hplc: Fields;
}

function record(v: unknown): Fields {
  return typeof v === 'object' && v !== null && !Array.isArray(v) ? (v as Fields) : {};
}

function text(v: unknown): string {
  return typeof v === 'string' ? v : typeof v === 'number' && Number.isFinite(v) ? String(v) : '';
}

export const EMPTY_DETAIL: LiveDetail = { groups: [], header: {}, activeSubstance: {}, dissolution: {}, hplc: {} };

/** The detail as the screen keeps it; a missing or malformed part is empty. */
export function readLiveDetail(value: unknown): LiveDetail {
  const d = record(value) as MonitoringQueueDetail;
  const groups = (Array.isArray(d.instruction) ? d.instruction : []).map((g) => {
    const group = record(g);
    const rows = Array.isArray(group.instruction_details) ? (group.instruction_details as unknown[]).filter((r) => record(r) === r) : [];
    return { instructionId: text(record(group.instruction).instruction_id), rows: rows as RunRow[] };
  });
  return {
    groups,
    header: record(d.header),
    activeSubstance: record(d.active_substance),
    dissolution: record(d.dissolution_setting),
    hplc: { ...record(d.sampler_setting), ...record(d.hplc_setting) },
  };
}

const filled = (v: unknown) => text(v).trim() !== '';

/** "Confirm run the diluting": the dissolution setting names a diluent. */
export function isDiluting(dissolution: Fields): boolean {
  return filled(dissolution.diluent_id) || filled(dissolution.diluent_name);
}

/** The "Dissolution Setting" tab: only for a SAMPLE entry of a DISSOLUTION analysis. */
export function showsDissolutionTab(header: Fields): boolean {
  return header.solution_analysis_type === 'SAMPLE' && header.analysis_type === 'DISSOLUTION';
}

/** The granule weight field: only for a granule sample. */
export function showsGranuleWeight(header: Fields): boolean {
  return header.sample_origin === 'GRANULE';
}

/** "Purging Time": "AUTO" when the setting has none. */
export function purgingText(v: unknown): string {
  return filled(v) ? text(v) : 'AUTO';
}

/** Every run row of every group, in the order received. */
export function allRows(groups: readonly LiveGroup[]): RunRow[] {
  return groups.flatMap((g) => g.rows);
}

export function rowsWithStatus(rows: readonly RunRow[], status: 'ONGOING' | 'SUCCESS'): RunRow[] {
  return rows.filter((r) => r.instruction_status === status);
}

export interface ErrorPopup {
  title: string;
  body: string;
}

export interface EventResult {
  groups: readonly LiveGroup[];
  /** The error pop-up the event opens, or null. */
  error: ErrorPopup | null;
}

/**
 * One `updatedata/instructionsuccess` event applied to the groups as shown: each row takes the
 * first update with its `header_id`; rows without one, and the order of rows and groups, stay.
 * Groups (and rows) the event leaves alone keep their identity.
 */
export function applyInstructionEvent(groups: readonly LiveGroup[], payload: unknown): EventResult {
  const event = readFormA(payload);
  let changed = false;
  const next =
    event.updates.length === 0
      ? groups
      : groups.map((g) => {
          const merged = mergeRunRowsA(g.rows, event.updates);
          if (!merged.changed) return g;
          changed = true;
          return { ...g, rows: merged.rows };
        });
  const notice = event.errorNotice;
  const error = notice ? { title: text(notice.title) || 'ERROR HANDLING', body: text(notice.body) } : null;
  return { groups: changed ? next : groups, error };
}

/** "id - name" of a chosen record; "" when the setting names neither. */
export function idName(id: unknown, name: unknown): string {
  return filled(id) || filled(name) ? `${text(id)} - ${text(name)}` : '';
}
