import { describe, expect, it } from 'vitest';
import { columnInstructions, columnMatches, columnNotesClass, columnSummary, requiredPositions } from './columns.ts';

const scan = (position: number, barcode: string, notes: string) => ({ position_num: position, curr_estimated_value: barcode, status: 'SCANNED', notes });
const need = (group: number, position: number, id: string, barcode: string) => ({ group_order_num: group, hplc_column_id: id, hplc_column_barcode_value: barcode, hplc_column_position_num: position, hplc_column_name: `COLUMN ${id}` });

describe('column notes', () => {
  it.each([
    ['CORRECT COLUMN FOR ANALYSIS', 'success'],
    ['NOT USE THIS POSITION', 'info'],
    ['WRONG COLUMN: EXPECTED HCB-1', 'error'],
    ['', 'neutral'],
  ])('"%s" is %s', (notes, cls) => expect(columnNotesClass(notes)).toBe(cls));
});

describe('column comparison', () => {
  const current = [scan(1, 'HCB-1', 'CORRECT COLUMN FOR ANALYSIS'), scan(2, 'HCB-9', 'WRONG COLUMN'), scan(3, '', 'NOT USE THIS POSITION')];
  const setting = [need(1, 1, 'HC1', 'HCB-1'), need(2, 2, 'HC2', 'HCB-2'), need(3, 2, 'HC2', 'HCB-2')];

  it('two setting rows on position 2 count as one required position', () => {
    expect(requiredPositions(setting).map((p) => p.position)).toEqual(['1', '2']);
  });

  it('a required column matches only with its own barcode at its position', () => {
    expect(setting.map((s) => columnMatches(s, current))).toEqual([true, false, false]);
    expect(columnMatches(need(1, 3, 'HC3', ''), current)).toBe(false);
  });

  it.each([
    ['WARN', 'warning', '⚠️ COLUMN VERIFICATION REQUIRED'],
    ['INVALID', 'error', '❌ COLUMN MISMATCH DETECTED'],
  ])('a mismatch on a %s finding', (status, severity, title) => {
    expect(columnSummary(current, setting, status)).toEqual({ severity, title, text: '1 of 2 required positions have correct columns. 1 position(s) are not used.', note: '' });
  });

  it('all required positions correct, with an unused one', () => {
    expect(columnSummary(current, setting.slice(0, 1), 'WARN')).toEqual({
      severity: 'success',
      title: '✓ ALL REQUIRED COLUMNS ARE READY',
      text: 'All 1 required column positions have correct columns installed and verified.',
      note: 'Note: 1 additional position(s) are not used in this analysis.',
    });
  });

  it('instructions: required positions in order, then the unused ones', () => {
    expect(columnInstructions(current, setting)).toEqual([
      '1. Position 1: Correct column (HC1) is installed and ready',
      '2. Position 2: Install column HC2 with barcode HCB-2',
      '3. Position 3: Not used in this analysis (can be left as is)',
    ]);
  });
});
