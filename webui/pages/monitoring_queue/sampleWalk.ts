// The sample-mapping walk: the operator checks each sample's revolver hole in run order, one step at a time.
import { type DetailRow, field, sortByWhole, whole } from './detailRows.ts';

export const REVOLVERS = [1, 2, 3] as const;
export const HOLES = [1, 2, 3, 4, 5, 6] as const;

export type StepStatus = 'Verified' | 'Verifying' | 'Pending';

/** The steps of the walk: the setting rows in run order. */
export function walkSteps(setting: readonly DetailRow[]): DetailRow[] {
  return sortByWhole(setting, 'group_order_num');
}

export interface WalkView {
  /** The row of the current step; the last row past the end, none without rows. */
  row?: DetailRow;
  pastEnd: boolean;
  /** Revolver and hole of the current position (1 and 1 without rows; null when the row holds no number). */
  revolver: number | null;
  hole: number | null;
  progress: string;
}

/** Where a walk at `step` (from 1) stands. */
export function walkView(steps: readonly DetailRow[], step: number): WalkView {
  const n = steps.length;
  const row = n === 0 ? undefined : steps[Math.min(step, n) - 1];
  return {
    row,
    pastEnd: step > n,
    revolver: row ? whole(row, 'revolver') : 1,
    hole: row ? whole(row, 'hole_revolver') : 1,
    progress: `${Math.min(step, n)} of ${n} steps`,
  };
}

export function stepStatus(index: number, step: number): StepStatus {
  if (index < step - 1) return 'Verified';
  return index === step - 1 ? 'Verifying' : 'Pending';
}

/** Holes of a revolver that hold a sample. */
export function markedHoles(steps: readonly DetailRow[], revolver: number): Set<number> {
  const holes = new Set<number>();
  for (const row of steps) {
    const hole = whole(row, 'hole_revolver');
    if (whole(row, 'revolver') === revolver && hole !== null) holes.add(hole);
  }
  return holes;
}

export function samplesLabel(count: number): string {
  if (count === 0) return 'No samples';
  return `${count} sample${count === 1 ? '' : 's'}`;
}

export function mappingLine(row: DetailRow): string {
  return `Order #${field(row, 'group_order_num')} • Hole ${field(row, 'hole_revolver')} • Vessel ${field(row, 'vessel')}`;
}

export function forwardLabel(view: WalkView, processing: boolean): string {
  if (processing) return 'Processing...';
  if (view.pastEnd) return 'Complete Verification';
  return `Verify Order #${field(view.row, 'group_order_num')}`;
}

/** What one forward step does once its short processing time has passed. */
export type ForwardOutcome =
  | { kind: 'next'; step: number; notice: string; last: boolean }
  | { kind: 'done'; notice: string }
  | { kind: 'none' };

export function forward(step: number, count: number): ForwardOutcome {
  if (step > count) return { kind: 'none' };
  if (step === count) return { kind: 'done', notice: 'All sample mappings verified!' };
  const next = step + 1;
  return { kind: 'next', step: next, notice: `Moving to step ${next} of ${count}`, last: next === count };
}

export function back(step: number): { step: number; notice: string } | null {
  return step <= 1 ? null : { step: step - 1, notice: `Moving back to step ${step - 1}` };
}

export const PROCESSING_MS = 300;
export const LAST_SAMPLE_DELAY_MS = 500;
export const LAST_SAMPLE_NOTICE = 'Last sample! Click Next again to finish.';
