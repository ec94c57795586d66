// Sampler vials: the vial grid and the assignment table of the vial check.
import { type DetailRow, field, sortByWhole, whole } from './detailRows.ts';

const MIN_POSITIONS = 10;

export type VialColour = 'success' | 'info' | 'warning' | 'primary';

export function vialColour(solutionType: string): VialColour {
  switch (solutionType) {
    case 'STANDARD':
      return 'success';
    case 'SAMPLE':
      return 'info';
    case 'BASELINE':
      return 'warning';
    default:
      return 'primary';
  }
}

export interface VialCell {
  position: number;
  /** The setting row placed at this position; none for an empty one. */
  row?: DetailRow;
}

/** Positions 1 to the larger of 10 and the highest vial; vials without a number take no cell. */
export function vialGrid(setting: readonly DetailRow[]): VialCell[] {
  const placed = new Map<number, DetailRow>();
  for (const row of setting) {
    const n = whole(row, 'vial');
    if (n !== null && n > 0 && !placed.has(n)) placed.set(n, row);
  }
  const total = Math.max(MIN_POSITIONS, ...placed.keys());
  return Array.from({ length: total }, (_, k) => ({ position: k + 1, row: placed.get(k + 1) }));
}

/** The info notice of a clicked vial. */
export function vialNotice(position: number, row: DetailRow): string {
  return `Vial A${position}: ${field(row, 'solution_analysis_type')} - ${field(row, 'purpose_of_injection')}`;
}

export function vialsByOrder(setting: readonly DetailRow[]): DetailRow[] {
  return sortByWhole(setting, 'group_order_num');
}
