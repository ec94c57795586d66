import { describe, expect, it } from 'vitest';
import type { FormulaCompositionLine } from '../../core/services/FormulaService.ts';
import { balanceAfterEdit, balanceOnLoad, canSaveComposition, compositionOf, editCap, round2, withWeight, withinCap } from './balance.ts';

const line = (sku: string, weight: number | string, substantial_type = 'EXIPIENT'): FormulaCompositionLine => ({
  ingredient_sku: sku,
  ingredient_name: sku,
  weight,
  unit_name: 'MG',
  substantial_type,
});

describe('round2', () => {
  it.each<[number, number]>([
    [0.125, 0.13],
    [1.005, 1],
    [2.675, 2.67],
    [0.005, 0.01],
    [599.999, 600],
  ])('%s gives %s', (n, rounded) => {
    expect(round2(n)).toBe(rounded);
  });
});

describe('composition balance', () => {
  const figures = { weight_per_unit: 0.02, expected_result: 1000 };
  const twoSmall = [line('A', 0.005), line('B', 0.005)];

  it('two lines of 0.005 balance on load (each line rounded) and leave 0.01 after an unchanged edit', () => {
    const loaded = balanceOnLoad(twoSmall, figures);
    expect(loaded).toEqual({ totalInserted: 0.02, remaining: 0, perBatch: 20 });
    expect(canSaveComposition(loaded, twoSmall)).toBe(true);
    const edited = withWeight(twoSmall, 'A', '0.005');
    const after = balanceAfterEdit(edited, figures);
    expect(after.totalInserted).toBe(0.01);
    expect(after.remaining).toBe(0.01);
    expect(canSaveComposition(after, edited)).toBe(false);
  });

  it('figures as text are read as numbers; an empty composition leaves the whole weight per unit', () => {
    expect(balanceOnLoad([], { weight_per_unit: '600', expected_result: '10' })).toEqual({ totalInserted: 0, remaining: 600, perBatch: 0 });
  });

  it('the edit cap is inclusive: raising a line by exactly the remaining weight is accepted and leaves 0', () => {
    const lines = [line('A', 100.1), line('B', 499.6)];
    const f = { weight_per_unit: 600, expected_result: 1 };
    const before = balanceOnLoad(lines, f);
    const cap = editCap(before.remaining, lines[0]!);
    expect(withinCap('100.4', cap)).toBe(true);
    expect(withinCap('100.41', cap)).toBe(false);
    const after = balanceAfterEdit(withWeight(lines, 'A', '100.4'), f);
    expect(after.remaining).toBe(0);
  });

  it('an edit replaces only the weight of its line, as the text entered', () => {
    const lines = [line('A', 1), line('B', 2)];
    expect(withWeight(lines, 'B', '2.50')).toEqual([lines[0], { ...lines[1], weight: '2.50' }]);
  });
});

describe('save gate', () => {
  const balanced = { totalInserted: 10, remaining: 0, perBatch: 0 };
  it.each<[string, number, FormulaCompositionLine[], boolean]>([
    ['balanced', 0, [line('A', 10)], true],
    ['a remainder above 0', 0.01, [line('A', 10)], false],
    ['a remainder below 0', -0.000001, [line('A', 10)], false],
    ['an active ingredient at 0', 0, [line('A', 10), line('B', 0, 'ACTIVE INGREDIENT')], false],
    ['a filler at 0 as text', 0, [line('A', 10), line('B', '0.00', 'FILLER EXIPIENT')], false],
    ['another type at 0', 0, [line('A', 10), line('B', 0, 'EXIPIENT')], true],
  ])('%s', (_name, remaining, lines, allowed) => {
    expect(canSaveComposition({ ...balanced, remaining }, lines)).toBe(allowed);
  });
});

describe('composition answer shape', () => {
  it.each<[string, unknown, boolean]>([
    ['lines with numeric weights', { formula_compositions: [line('A', 1), line('B', '2.5')] }, true],
    ['no lines field', { weight_per_unit: 600 }, false],
    ['lines not a list', { formula_compositions: 'none' }, false],
    ['a weight that is no number', { formula_compositions: [line('A', 'heavy')] }, false],
    ['a missing weight', { formula_compositions: [{ ingredient_sku: 'A' }] }, false],
  ])('%s', (_name, data, ok) => {
    expect(compositionOf(data) !== null).toBe(ok);
  });
});
