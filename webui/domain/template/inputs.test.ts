import { describe, expect, it } from 'vitest';
import { collapseZero, mappingValueInput, targetConcentrationValue } from './inputs.ts';

describe.each<[string, (text: string) => string | null, [string, string | null][]]>([
  ['target concentration', targetConcentrationValue, [['0,0125', '0.012'], ['0.0005', '0'], ['0.000', '0'], ['1.23456', '1.234'], ['0.01', '0.01']]],
  ['active weight', collapseZero, [['0.000', '0'], ['0.0001', '0.0001'], ['12.75', '12.75']]],
  // null: the keystroke is ignored and the field keeps its value.
  ['constant mapping value', mappingValueInput, [['-1.5', '-1.5'], ['-', '-'], ['1.5.', null], ['--1', null], ['1e3', null], ['1-', null]]],
])('%s', (_, input, cases) => {
  it.each(cases)('%j → %j', (typed, kept) => {
    expect(input(typed)).toBe(kept);
  });
});
