import { describe, expect, it } from 'vitest';
import type { IndicatorEntry } from '../../core/services/indicatorEntry.ts';
import { allowedValues } from '../trial/indicatorRules.ts';
import { entryRangeLabel, entryRangeMessage } from './rangeRule.ts';

const entry = (min: unknown, max: unknown): IndicatorEntry => ({ indicator_key: 'home_position', indicator_value: '', indicator_min: min as number, indicator_max: max as number });

describe('the home range rule', () => {
  it.each([
    [0, 0, '999', '', undefined],
    [0, 0, '-5', '', undefined],
    [1, 10, '11', ' (between 1 and 10)', 'Value must be between 1 and 10'],
    [1, 10, '0.5', ' (between 1 and 10)', 'Value must be between 1 and 10'],
    [1, 10, '10', ' (between 1 and 10)', undefined],
    [1, 10, '', ' (between 1 and 10)', undefined],
    ['1', '10', '12', ' (between 1 and 10)', 'Value must be between 1 and 10'],
    // a negative minimum gets no label, but the rule still holds
    [-5, 5, '6', '', 'Value must be between -5 and 5'],
    [5, 0, '3', '', 'Value must be between 5 and 0'],
  ])('min %j max %j, value %j', (min, max, value, label, message) => {
    expect(entryRangeLabel(entry(min, max))).toBe(label);
    expect(entryRangeMessage(value, entry(min, max))).toBe(message);
  });
});

describe('allowed values', () => {
  it('reads the component indicators\' {indicator_value} defaults too', () => {
    expect(allowedValues({ indicator_key: 'direction', indicator_value: '', indicator_default: [{ indicator_value: 'CW' }, { value: 'CCW' }, 'STOP'] })).toEqual(['CW', 'CCW', 'STOP']);
  });
});
