// Solvent comparison of the three solvent checks: each container found against what the analysis needs.
import { amount, type DetailRow, field, numbered, volume } from './detailRows.ts';

export type RowClass = 'error' | 'warning' | 'success';

const NOT_ENOUGH = 'NOT ENOUGH FOR ANALYSIS';
const NEED_REFILL = 'NEED REFILL FOR ANALYSIS';
const ENOUGH = 'ENOUGH FOR ANALYSIS';

/** The setting row of a current row: the one at the same position. */
export function targetOf(current: DetailRow, setting: readonly DetailRow[]): DetailRow | undefined {
  const position = field(current, 'position_num').trim();
  return setting.find((s) => field(s, 'position_num').trim() === position);
}

function idAndName(row: DetailRow | undefined): string {
  return [field(row, 'solvent_id'), field(row, 'solvent_name')].filter((t) => t !== '').join(' - ');
}

/** The target's "id - name", else the current row's own, else "-". */
export function solventLabel(current: DetailRow, target: DetailRow | undefined): string {
  return idAndName(target) || idAndName(current) || '-';
}

/** The notes decide first; without a notes word, the volume found against the volume needed. */
export function solventClass(notes: string, current: number, required: number): RowClass {
  const word = notes.trim().toUpperCase();
  if (word.includes(NOT_ENOUGH)) return 'error';
  if (word.includes(NEED_REFILL)) return 'warning';
  if (word.includes(ENOUGH)) return 'success';
  const percent = required === 0 ? 0 : (current / required) * 100;
  if (percent >= 100) return 'success';
  if (current <= 0 || percent < 50) return 'error';
  return 'warning';
}

export interface RequiredChange {
  text: string;
  detail: string;
}

export function requiredChange(current: number, required: number, locale?: string): RequiredChange {
  const deficit = required - current;
  if (deficit <= 0) return { text: '✓ OK', detail: 'No change needed' };
  return {
    text: `+${volume(deficit, locale)} ml`,
    detail: required === 0 ? 'increase needed' : `${Math.round((deficit / required) * 100)}% increase needed`,
  };
}

export interface SolventLine {
  row: DetailRow;
  target: DetailRow | undefined;
  label: string;
  current: number;
  required: number;
  cls: RowClass;
  change: RequiredChange;
}

export function solventLines(current: readonly DetailRow[], setting: readonly DetailRow[], locale?: string): SolventLine[] {
  return current.map((row) => {
    const target = targetOf(row, setting);
    const have = amount(row, 'curr_estimated_value');
    const need = target ? amount(target, 'solvent_total_ml') : 0;
    return {
      row,
      target,
      label: solventLabel(row, target),
      current: have,
      required: need,
      cls: solventClass(field(row, 'notes'), have, need),
      change: requiredChange(have, need, locale),
    };
  });
}

/** Short rows carry one of the two refill words exactly. */
function isShort(line: SolventLine): boolean {
  const notes = field(line.row, 'notes');
  return notes === NOT_ENOUGH || notes === NEED_REFILL;
}

const missing = (line: SolventLine) => Math.max(line.required - line.current, 0);

export interface SolventSummary {
  severity: 'error' | 'success';
  title: string;
  text: string;
}

export function solventSummary(lines: readonly SolventLine[], locale?: string): SolventSummary {
  const short = lines.filter(isShort);
  if (short.length === 0) return { severity: 'success', title: '✓ ALL SOLVENTS ARE SUFFICIENT', text: 'All solvents have enough volume.' };
  const deficit = short.reduce((sum, line) => sum + missing(line), 0);
  return {
    severity: 'error',
    title: '⚠️ INSUFFICIENT OR EMPTY SOLVENTS',
    text: `${short.length} of ${lines.length} solvents need attention. Total deficit: ${volume(deficit, locale)} ml.`,
  };
}

/** Add lines for the short rows, then ready lines for the others whose notes say enough. */
export function solventActions(lines: readonly SolventLine[], locale?: string): string[] {
  const adds = lines
    .filter(isShort)
    .map((line) => `Add ${volume(missing(line), locale)} ml to Position ${field(line.row, 'position_num')} (${line.label})`);
  const ready = lines
    .filter((line) => !isShort(line) && field(line.row, 'notes').includes(ENOUGH))
    .map((line) => `Position ${field(line.row, 'position_num')} (${line.label}) is ready for use`);
  return numbered([...adds, ...ready]);
}
