import { describe, expect, it } from 'vitest';
import { positionsBody, positionsFrom, rebuildPositions, settingValid, vialGrid, vialRowName, valuesForm, type ValuesForm } from './samplerRules.ts';

describe('vial names', () => {
  it.each<[number, string]>([
    [1, 'A'],
    [26, 'Z'],
    [27, 'AA'],
    [28, 'AB'],
    [52, 'AZ'],
    [53, 'BA'],
    [702, 'ZZ'],
    [703, 'AAA'],
  ])('row %i is %s', (row, name) => {
    expect(vialRowName(row)).toBe(name);
  });

  it('a 2 x 3 tray with 1 x 2 active has A1 and A2 active', () => {
    const grid = vialGrid({ total_row_vial: 2, total_column_vial: 3, total_row_active: 1, total_column_active: 2 });
    expect(grid.flat().map((c) => `${c.name}${c.active ? '+' : '-'}`)).toEqual(['A1+', 'A2+', 'A3-', 'B1-', 'B2-', 'B3-']);
  });
});

describe('the save rule of the setting', () => {
  const base: ValuesForm = { total_column_vial: '8', total_row_vial: '5', total_column_active: '6', total_row_active: '5', total_injector: '2', syringe_capacity: '0.25' };
  it.each<[string, Partial<ValuesForm>, boolean]>([
    ['as stored', {}, true],
    ['active columns above the columns', { total_column_active: '9' }, false],
    ['active rows equal to the rows', { total_row_active: '5' }, true],
    ['no injector', { total_injector: '0' }, false],
    ['no capacity', { syringe_capacity: '0' }, false],
    ['an empty field', { total_row_vial: '' }, false],
  ])('%s', (_name, change, valid) => {
    expect(settingValid({ ...base, ...change })).toBe(valid);
  });

  it('missing values read as 0', () => {
    expect(valuesForm({ total_column_vial: 4 })).toEqual({ total_column_vial: '4', total_row_vial: '0', total_column_active: '0', total_row_active: '0', total_injector: '0', syringe_capacity: '0' });
  });
});

describe('encoder positions', () => {
  it('HOME, WASTE, the injectors, then the vials, each with its stored values by name', () => {
    const rows = positionsFrom([{ position_name: 'VIAL 2', syringe_coordinate_position: 70 }, { position_name: 'INJECTOR 1', needle_coordinate_position: 3, sample_loop_volume_ml: 0.02 }], 2, 3);
    expect(rows.map((r) => [r.position_name, r.order_num])).toEqual([
      ['HOME', 1], ['WASTE', 2], ['INJECTOR 1', 3], ['INJECTOR 2', 4], ['VIAL 1', 5], ['VIAL 2', 6], ['VIAL 3', 7],
    ]);
    // A stored position without its needle coordinate shows "0".
    expect(rows[5]).toMatchObject({ syringe_coordinate_position: '70', needle_coordinate_position: '0', sample_loop_volume_ml: '' });
    expect(rows[2]).toMatchObject({ needle_coordinate_position: '3', sample_loop_volume_ml: '0.02' });
  });

  it('new counts rebuild the rows and keep the values of the rows that remain', () => {
    const rows = positionsFrom([], 2, 2).map((r) => (r.position_name === 'VIAL 1' ? { ...r, position_description: 'FIRST' } : r));
    const next = rebuildPositions(rows, 1, 3);
    expect(next.map((r) => [r.position_name, r.order_num, r.position_description])).toEqual([
      ['HOME', 1, ''], ['WASTE', 2, ''], ['INJECTOR 1', 3, ''], ['VIAL 1', 4, 'FIRST'], ['VIAL 2', 5, ''], ['VIAL 3', 6, ''],
    ]);
  });

  it('sends numbers, descriptions in capitals and loop volumes for injectors only', () => {
    const rows = positionsFrom([], 1, 1).map((r) => ({ ...r, position_description: 'side port', sample_loop_volume_ml: r.kind === 'injector' ? 'x' : '' }));
    const body = positionsBody(rows, 'C1', 'PT24');
    expect(body[2]).toEqual({ order_num: 3, position_name: 'INJECTOR 1', factory_classification_id: 'C1', process_type_id: 'PT24', syringe_coordinate_position: 0, needle_coordinate_position: 0, position_description: 'SIDE PORT', sample_loop_volume_ml: 0 });
    expect('sample_loop_volume_ml' in body[3]!).toBe(false);
  });
});
