import { describe, expect, it } from 'vitest';
import type { IndicatorEntry } from '../../core/services/indicatorEntry.ts';
import { allowedValues, canSubmit, editedCopy, entriesOf, outOfRange, rangeLabel, writeBack } from './indicatorRules.ts';

const entry = (over: Partial<IndicatorEntry> = {}): IndicatorEntry => ({
  indicator_key: 'volume',
  indicator_value: 900,
  indicator_unit: 'ML',
  indicator_min: 0,
  indicator_max: 0,
  ...over,
});

describe('range of an entry', () => {
  // value typed into the field: label, message flag, Submit allowed
  it.each<[string, unknown, unknown, string, string, boolean, boolean]>([
    ['0/0 is free', 0, 0, '123456', '', false, true],
    ['0/100 accepts its maximum', 0, 100, '100', ' (between 0 and 100)', false, true],
    ['0/100 refuses 100.5', 0, 100, '100.5', ' (between 0 and 100)', true, false],
    ['-5/5 has no label but refuses -6', -5, 5, '-6', '', true, false],
    ['-5/5 accepts -5', -5, 5, '-5', '', false, true],
    ['limits as text are numbers', '10', '20', '25', ' (between 10 and 20)', true, false],
    ['limits as text, inside', '10', '20', '15', ' (between 10 and 20)', false, true],
    ['min 10 with max missing refuses 5', 10, undefined, '5', '', true, false],
    ['min 10 with max missing accepts 500', 10, undefined, '500', '', false, true],
    ['both limits missing: free', undefined, undefined, '-99', '', false, true],
    ['an empty value shows no message yet cannot be submitted', 10, 20, '', ' (between 10 and 20)', false, false],
  ])('%s', (_name, min, max, typed, label, flagged, submittable) => {
    const e = editedCopy(entry({ indicator_min: min as number, indicator_max: max as number }));
    expect(rangeLabel(e.indicator_min, e.indicator_max)).toBe(label);
    expect(outOfRange(typed, e.indicator_min, e.indicator_max)).toBe(flagged);
    expect(canSubmit(typed, e.indicator_min, e.indicator_max)).toBe(submittable);
  });

  it('an allowed value (a text) is never out of range', () => {
    expect(canSubmit('ON', 1, 5)).toBe(true);
  });
});

describe('editing copy and allowed values', () => {
  it.each<[string, IndicatorEntry['indicator_value'], IndicatorEntry['indicator_value']]>([
    ['numeric text becomes a number', '37.5', 37.5],
    ['a word stays a word', 'ON', 'ON'],
    ['an empty text stays empty', '', ''],
  ])('%s', (_name, value, copied) => {
    expect(editedCopy(entry({ indicator_value: value })).indicator_value).toBe(copied);
  });

  it('offers the allowed values in the order given, objects or plain texts', () => {
    expect(allowedValues(entry({ indicator_default: [{ value: 'ON' }, { value: 'OFF' }] }))).toEqual(['ON', 'OFF']);
    expect(allowedValues(entry({ indicator_default: ['LOW', { value: 2 }] }))).toEqual(['LOW', '2']);
    expect(allowedValues(entry({ indicator_default: null }))).toEqual([]);
  });
});

describe('writing back', () => {
  const list = [entry(), entry({ indicator_key: 'speed', indicator_value: 120, indicator_unit: 'RPM' })];

  it('replaces the value of the entry with the same key, keeping its other fields and the order', () => {
    const next = writeBack(list, { ...editedCopy(list[1]!), indicator_value: '150' });
    expect(next.map((e) => [e.indicator_key, e.indicator_value])).toEqual([['volume', 900], ['speed', '150']]);
    expect(next[1]).toMatchObject({ indicator_unit: 'RPM', indicator_min: 0 });
    expect(list[1]!.indicator_value).toBe(120);
  });

  it('appends an entry with a new key', () => {
    expect(writeBack(list, entry({ indicator_key: 'rpm', indicator_value: 5 })).map((e) => e.indicator_key)).toEqual(['volume', 'speed', 'rpm']);
  });
});

describe('entries of a load answer', () => {
  it.each<[string, unknown, number]>([
    ['a list of entries', { instruction_params: [entry(), entry({ indicator_key: 'x' })] }, 2],
    ['a text instead of a list', { instruction_params: '[{"indicator_key":"x"}]' }, 0],
    ['no data', null, 0],
    ['items without a key are left out', { instruction_params: [entry(), 'x', { indicator_value: 1 }] }, 1],
  ])('%s', (_name, data, count) => {
    expect(entriesOf(data)).toHaveLength(count);
  });
});
