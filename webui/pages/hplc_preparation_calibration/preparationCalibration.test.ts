import { describe, expect, it } from 'vitest';
import { chooseSolvent, preparationTitle, specificSolvent } from './preparationCalibration.ts';

describe('the title by the stored process name', () => {
  it.each<[string, string]>([
    ['AUTO_PREPARATION_ANALYZE', 'Auto Preparation Analyze Calibrations'],
    ['AUTO_PREPARATION_CLEANSE', 'Auto Preparation Cleanse Settings'],
    ['auto_preparation_cleanse', 'Auto Preparation Calibrations'],
    ['', 'Auto Preparation Calibrations'],
  ])('%s', (name, title) => {
    expect(preparationTitle(name)).toBe(title);
  });
});

describe('the specific solvent text', () => {
  it.each<[Record<string, unknown>, string, string]>([
    [{ solvent_id: 'SV3', specific_solvent: 'PHOSPHATE BUFFER' }, 'SV3 - PHOSPHATE BUFFER', 'SV3 - PHOSPHATE BUFFER'],
    [{ solvent_id: 'SV3', specific_solvent: '' }, 'SV3', 'SV3'],
    [{ solvent_id: null, specific_solvent: 'WATER' }, 'WATER', 'WATER'],
    [{}, '-', ''],
  ])('%o', (row, view, field) => {
    expect(specificSolvent(row)).toBe(view);
    expect(specificSolvent(row, '')).toBe(field);
  });
});

it('a solvent chosen for one container changes that row only', () => {
  const rows = [
    { position_id: 1, solvent_id: 'SV1', specific_solvent: 'METHANOL' },
    { position_id: 2, solvent_id: '', specific_solvent: '' },
  ];
  const next = chooseSolvent(rows, 1, { solvent_id: 'SV4', solvent_name: 'ACETATE BUFFER' });
  expect(next[0]).toBe(rows[0]);
  expect(next[1]).toEqual({ position_id: 2, solvent_id: 'SV4', specific_solvent: 'ACETATE BUFFER' });
  expect(rows[1]!.solvent_id).toBe('');
});
