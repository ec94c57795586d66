// Column comparison: the barcodes scanned on the column changer against the columns the analysis needs.
import { type DetailRow, field, numbered } from './detailRows.ts';

const CORRECT = 'CORRECT COLUMN FOR ANALYSIS';
const UNUSED = 'NOT USE THIS POSITION';
const WRONG = 'WRONG COLUMN';

export type NotesClass = 'success' | 'info' | 'error' | 'neutral';

export function columnNotesClass(notes: string): NotesClass {
  if (notes.includes(CORRECT)) return 'success';
  if (notes.includes(UNUSED)) return 'info';
  if (notes.includes(WRONG)) return 'error';
  return 'neutral';
}

const positionOf = (row: DetailRow) => field(row, 'position_num').trim();
const currentAt = (current: readonly DetailRow[], position: string) => current.find((c) => positionOf(c) === position);

/** A required column is in place when the barcode scanned at its position is its own. */
export function columnMatches(settingRow: DetailRow, current: readonly DetailRow[]): boolean {
  const wanted = field(settingRow, 'hplc_column_barcode_value').trim();
  const found = currentAt(current, field(settingRow, 'hplc_column_position_num').trim());
  return wanted !== '' && field(found, 'curr_estimated_value').trim() === wanted;
}

/** Positions the analysis needs, each once, in order of first appearance, with its first setting row. */
export function requiredPositions(setting: readonly DetailRow[]): { position: string; row: DetailRow }[] {
  const seen = new Map<string, DetailRow>();
  for (const row of setting) {
    const p = field(row, 'hplc_column_position_num').trim();
    if (!seen.has(p)) seen.set(p, row);
  }
  return [...seen].map(([position, row]) => ({ position, row }));
}

export interface ColumnSummary {
  severity: 'success' | 'warning' | 'error';
  title: string;
  text: string;
  note: string;
}

export function columnSummary(current: readonly DetailRow[], setting: readonly DetailRow[], status: string): ColumnSummary {
  const required = requiredPositions(setting).length;
  const correct = current.filter((c) => field(c, 'notes').includes(CORRECT)).length;
  const unused = current.filter((c) => field(c, 'notes').includes(UNUSED)).length;
  if (correct === required) {
    return {
      severity: 'success',
      title: '✓ ALL REQUIRED COLUMNS ARE READY',
      text: `All ${required} required column positions have correct columns installed and verified.`,
      note: unused > 0 ? `Note: ${unused} additional position(s) are not used in this analysis.` : '',
    };
  }
  const warn = status === 'WARN';
  return {
    severity: warn ? 'warning' : 'error',
    title: warn ? '⚠️ COLUMN VERIFICATION REQUIRED' : '❌ COLUMN MISMATCH DETECTED',
    text: `${correct} of ${required} required positions have correct columns.${unused > 0 ? ` ${unused} position(s) are not used.` : ''}`,
    note: '',
  };
}

export function columnInstructions(current: readonly DetailRow[], setting: readonly DetailRow[]): string[] {
  const install = requiredPositions(setting).map(({ position, row }) => {
    const id = field(row, 'hplc_column_id');
    return field(currentAt(current, position), 'notes').includes(CORRECT)
      ? `Position ${position}: Correct column (${id}) is installed and ready`
      : `Position ${position}: Install column ${id} with barcode ${field(row, 'hplc_column_barcode_value')}`;
  });
  const unused = current
    .filter((c) => field(c, 'notes').includes(UNUSED))
    .map((c) => `Position ${field(c, 'position_num')}: Not used in this analysis (can be left as is)`);
  return numbered([...install, ...unused]);
}
