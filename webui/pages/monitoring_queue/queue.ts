// The queue table's rules: which entries are shown and how their status reads.
import type { Analysis } from '../../core/services/MonitoringQueueService.ts';

// The status colours are shared with the analysis history.
export { analysisStatusColour as statusColour, type AnalysisStatusColour as StatusColour } from '../../domain/analysis/status.ts';

/** The queue hides finished entries and keeps the order received. */
export function shownEntries(rows: readonly Analysis[]): Analysis[] {
  return rows.filter((r) => r.analysis_status !== 'FINISH');
}

/** The analysis "Start" checks: the first shown entry's. */
export function analysisForStart(rows: readonly Analysis[]): string {
  const id = rows[0]?.analysis_id;
  return typeof id === 'string' || typeof id === 'number' ? String(id) : '';
}
