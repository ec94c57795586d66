import { describe, expect, it } from 'vitest';
import { ACTIVE, EXCIPIENT, FILLER, emptyForm, machineLabel, saveRequest, splitByType } from './ingredientRules.ts';

describe('splitByType', () => {
  it('puts each row in the table of its exact type and drops the others', () => {
    const rows = [ACTIVE, FILLER, EXCIPIENT, 'EXCIPIENT', 'exipient', 'FILLER EXIPIENT '].map((t, i) => ({ sku: i, substantial_type: t }));
    const split = splitByType(rows);
    expect(split[ACTIVE].map((r) => r.sku)).toEqual([0]);
    expect(split[FILLER].map((r) => r.sku)).toEqual([1]);
    expect(split[EXCIPIENT].map((r) => r.sku)).toEqual([2]);
  });
});

describe('machineLabel', () => {
  const m = { machine_id: 'M1', machine_name: 'DISP 1', machine_capacity: 500, machine_capacity_unit: 'KG' };
  it.each([
    [FILLER, false, 'DISP 1 | MAX 500 KG'],
    [EXCIPIENT, false, 'DISP 1 | MAX 500 G'],
    [EXCIPIENT, true, 'DISP 1 | MAX 500 KG'],
  ] as const)('%s (editing %s)', (type, editing, label) => {
    expect(machineLabel(m, type, editing)).toBe(label);
  });
});

describe('saveRequest', () => {
  it('sends an empty machine for an active ingredient, the picked one otherwise', () => {
    const form = { ...emptyForm(ACTIVE), ingredient_sku: 'S1', machine_id: 'M9' };
    expect(saveRequest(form, 'EDIT', 'FA1', 'U1')).toMatchObject({ machine_id: '', action: 'EDIT', factory_id: 'FA1', user_id: 'U1' });
    expect(saveRequest({ ...form, substantial_type: FILLER }, 'ADD', 'FA1', 'U1').machine_id).toBe('M9');
  });
});
