import { describe, expect, it } from 'vitest';
import { requiredChange, solventActions, solventClass, solventLines, solventSummary } from './solvents.ts';

const current = (position: number, ml: unknown, notes = '', extra = {}) => ({ position_num: position, use_for: 'MEDIUM', solvent_id: 'SV1', solvent_name: 'WATER', status: 'OK', curr_estimated_value: ml, notes, ...extra });
const setting = (position: number, ml: unknown, id = 'SV00005', name = 'PURIFIED WATER') => ({ position_num: position, use_for: 'MEDIUM', solvent_id: id, solvent_name: name, solvent_total_ml: ml });

describe('solventClass', () => {
  it.each([
    ['100 of 300 (33 %)', '', 100, 300, 'error'],
    ['200 of 300', '', 200, 300, 'warning'],
    ['300 of 300', '', 300, 300, 'success'],
    ['150 of 300 is exactly half', '', 150, 300, 'warning'],
    ['nothing left', '', 0, 300, 'error'],
    ['no requirement known', '', 100, 0, 'error'],
    ['notes win over a full container', 'NOT ENOUGH FOR ANALYSIS', 300, 300, 'error'],
    ['notes win over an empty one', ' enough for analysis ', 0, 300, 'success'],
    ['refill notes', 'NEED REFILL FOR ANALYSIS', 0, 300, 'warning'],
  ])('%s', (_, notes, have, need, cls) => {
    expect(solventClass(notes, have, need)).toBe(cls);
  });
});

describe('requiredChange', () => {
  it.each([
    [150, 300, '+150 ml', '50% increase needed'],
    [100, 300, '+200 ml', '67% increase needed'],
    [300, 300, '✓ OK', 'No change needed'],
    [400, 300, '✓ OK', 'No change needed'],
    [-5, 0, '+5 ml', 'increase needed'],
    [0, 1500, '+1,500 ml', '100% increase needed'],
  ])('%d ml against %d ml', (have, need, text, detail) => {
    expect(requiredChange(have, need, 'en-US')).toEqual({ text, detail });
  });
});

describe('solvent summary and actions', () => {
  it('a refill row of 150 against 300 ml: warning class, 150 ml deficit, one add line', () => {
    const lines = solventLines([current(1, '150', 'NEED REFILL FOR ANALYSIS')], [setting(1, '300')], 'en-US');
    expect(lines.map((l) => [l.cls, l.change.text, l.change.detail, l.label])).toEqual([['warning', '+150 ml', '50% increase needed', 'SV00005 - PURIFIED WATER']]);
    expect(solventSummary(lines, 'en-US')).toEqual({
      severity: 'error',
      title: '⚠️ INSUFFICIENT OR EMPTY SOLVENTS',
      text: '1 of 1 solvents need attention. Total deficit: 150 ml.',
    });
    expect(solventActions(lines, 'en-US')).toEqual(['1. Add 150 ml to Position 1 (SV00005 - PURIFIED WATER)']);
  });

  it('short rows come first; a "NOT ENOUGH" row never also reads as ready; untagged rows get no line', () => {
    const lines = solventLines(
      [current(1, 300, 'ENOUGH FOR ANALYSIS'), current(2, 50, 'NOT ENOUGH FOR ANALYSIS'), current(3, 0), current(4, 900, 'NEED REFILL FOR ANALYSIS')],
      [setting(1, 300, 'SV1', 'A'), setting(2, 200, 'SV2', 'B'), setting(3, 100, 'SV3', 'C'), setting(4, 500, 'SV4', 'D')],
      'en-US',
    );
    expect(solventActions(lines, 'en-US')).toEqual([
      '1. Add 150 ml to Position 2 (SV2 - B)',
      '2. Add 0 ml to Position 4 (SV4 - D)',
      '3. Position 1 (SV1 - A) is ready for use',
    ]);
    // Only the short rows count towards the deficit, never below 0 each.
    expect(solventSummary(lines, 'en-US').text).toBe('2 of 4 solvents need attention. Total deficit: 150 ml.');
  });

  it('without short rows all solvents are sufficient', () => {
    const lines = solventLines([current(1, 300, 'ENOUGH FOR ANALYSIS')], [setting(1, 300)]);
    expect(solventSummary(lines)).toMatchObject({ severity: 'success', title: '✓ ALL SOLVENTS ARE SUFFICIENT', text: 'All solvents have enough volume.' });
  });

  it('loose volumes and a row without a target: text read as numbers, empty as 0, own name shown', () => {
    const lines = solventLines([current(7, ' 120.5 '), current(8, '', '', { solvent_id: '', solvent_name: '' })], [setting(7, '241')]);
    expect(lines.map((l) => [l.current, l.required, l.cls, l.label])).toEqual([
      [120.5, 241, 'warning', 'SV00005 - PURIFIED WATER'],
      [0, 0, 'error', '-'],
    ]);
  });
});
