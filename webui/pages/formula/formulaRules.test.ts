import { describe, expect, it } from 'vitest';
import type { GeneratedIngredient } from '../../core/services/FormulaService.ts';
import { EMPTY_FORMULA, differsFromBase, formulaComplete, generatedColumns, generationOf, newFormulaId } from './formulaRules.ts';

describe('new formula id from the creation message', () => {
  it.each<[string, unknown, string]>([
    ['the last 11 characters', 'Success add formula FML00000004', 'FML00000004'],
    ['whatever precedes them', 'OK:FML12345678', 'FML12345678'],
    ['exactly 11 characters', 'FML00000009', 'FML00000009'],
    ['a shorter text whole', 'FML42', 'FML42'],
    ['no text', null, ''],
  ])('%s', (_name, message, id) => {
    expect(newFormulaId(message)).toBe(id);
  });
});

describe('creation form completeness', () => {
  const full = Object.fromEntries(Object.keys(EMPTY_FORMULA).map((k) => [k, '0'])) as unknown as typeof EMPTY_FORMULA;
  it.each<[string, Partial<typeof EMPTY_FORMULA>, boolean]>([
    ['every value a typed 0', {}, true],
    ['one empty limit', { max_disintegration_time: '' }, false],
    ['a name of blanks', { formula_name: '  ' }, false],
    ['no unit chosen', { unit_name: '' }, false],
  ])('%s', (_name, over, complete) => {
    expect(formulaComplete({ ...full, ...over })).toBe(complete);
  });
});

describe('generated columns', () => {
  const row = (over: Record<string, unknown>): GeneratedIngredient => ({
    ingredient_sku: 'ING001',
    ingredients_name: 'PARACETAMOL',
    substantial_type: 'EXIPIENT',
    weight: 12.5,
    unit_name: 'MG',
    ...over,
  });

  it('one column per "FORMULA-" field of the first row, headed "Formula n", in the answer\'s order', () => {
    const rows = [row({ 'FORMULA-1': 12.5, 'FORMULA-2': 13, 'FORMULA-3': '12.5' }), row({ 'FORMULA-4': 1 })];
    expect(generatedColumns(rows)).toEqual([
      { key: 'FORMULA-1', label: 'Formula 1' },
      { key: 'FORMULA-2', label: 'Formula 2' },
      { key: 'FORMULA-3', label: 'Formula 3' },
    ]);
    expect(generatedColumns([])).toEqual([]);
  });

  it.each<[string, unknown, boolean]>([
    ['the same number is plain', 12.5, false],
    ['another number is marked', 13, true],
    ['equal digits as text are marked', '12.5', true],
    ['a missing value is marked', undefined, true],
  ])('%s', (_name, value, marked) => {
    expect(differsFromBase(row({ 'FORMULA-1': value }), 'FORMULA-1')).toBe(marked);
  });

  it.each<[string, unknown, number | null]>([
    ['a list of rows', { generate_id: 'GEN1', by_ingredients: [row({})] }, 1],
    ['rows that are not a list', { generate_id: 'GEN1', by_ingredients: { a: 1 } }, null],
    ['rows that are not records', { generate_id: 'GEN1', by_ingredients: ['x'] }, null],
    ['no data', null, null],
  ])('the answer: %s', (_name, data, rows) => {
    expect(generationOf(data)?.rows.length ?? null).toBe(rows);
  });
});
