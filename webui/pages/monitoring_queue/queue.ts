// The queue table's rules: which entries are shown and how their status reads.
import type { Analysis } from '../../core/services/MonitoringQueueService.ts';

export type StatusColour = 'default' | 'info' | 'warning' | 'success';

const STATUS_COLOURS: Readonly<Record<string, StatusColour>> = {
  ON_PROGRES: 'info',
  ON_PROCESS: 'info',
  CLEANING: 'info',
  WAITING: 'warning',
  PENDING: 'warning',
  FINISH: 'success',
  ACTIVE: 'success',
};

/** Neutral for "DRAFT" and any word the screen does not know. */
export function statusColour(status: unknown): StatusColour {
  const word = typeof status === 'string' ? status : '';
  return Object.prototype.hasOwnProperty.call(STATUS_COLOURS, word) ? STATUS_COLOURS[word]! : 'default';
}

/** The queue hides finished entries and keeps the order received. */
export function shownEntries(rows: readonly Analysis[]): Analysis[] {
  return rows.filter((r) => r.analysis_status !== 'FINISH');
}

/** The analysis "Start" checks: the first shown entry's. */
export function analysisForStart(rows: readonly Analysis[]): string {
  const id = rows[0]?.analysis_id;
  return typeof id === 'string' || typeof id === 'number' ? String(id) : '';
}
