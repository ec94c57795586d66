import { describe, expect, it } from 'vitest';
import { fillingAction, rangeLabel, rangeOf, rangeWarning, weightGiven } from './fillingRules.ts';

describe('dispenser filling', () => {
  it.each([
    { statuses: [], action: 'ADD' },
    { statuses: ['SUCCESS', 'SUCCESS'], action: 'ADD' },
    // The full list: an ongoing addition far down the history still calls for FINISH.
    { statuses: ['SUCCESS', 'SUCCESS', 'SUCCESS', 'SUCCESS', 'SUCCESS', 'ONGOING'], action: 'FINISH' },
    { statuses: ['ongoing'], action: 'ADD' },
  ])('additions $statuses call for $action', ({ statuses, action }) => {
    expect(fillingAction(statuses.map((status) => ({ status })))).toBe(action);
  });

  it.each([
    { record: { min_additional_weight: 0, max_additional_weight: 500 }, typed: '600', label: '(between 0 and 500)', warning: 'Value must be between 0 and 500' },
    { record: { min_additional_weight: '10', max_additional_weight: '50.5' }, typed: '5', label: '(between 10 and 50.5)', warning: 'Value must be between 10 and 50.5' },
    { record: { min_additional_weight: 10, max_additional_weight: 50 }, typed: '20', label: '(between 10 and 50)', warning: '' },
    // A 0–0 range shows no label and flags every positive value.
    { record: { min_additional_weight: 0, max_additional_weight: 0 }, typed: '1', label: '', warning: 'Value must be between 0 and 0' },
    { record: { min_additional_weight: 0, max_additional_weight: 0 }, typed: '0', label: '', warning: '' },
    { record: { min_additional_weight: -1, max_additional_weight: 10 }, typed: '', label: '', warning: '' },
    { record: {}, typed: '5', label: '', warning: '' },
    { record: null, typed: '5', label: '', warning: '' },
  ])('range of $record with "$typed": "$label", "$warning"', ({ record, typed, label, warning }) => {
    const range = rangeOf(record);
    expect(rangeLabel(range)).toBe(label);
    expect(rangeWarning(typed, range)).toBe(warning);
  });

  it.each([
    ['', false],
    ['0', false],
    ['.', false],
    ['0.5', true],
    ['12', true],
  ])('a typed weight of "%s" may be added: %s', (typed, ok) => {
    expect(weightGiven(typed)).toBe(ok);
  });
});
