import { describe, expect, it } from 'vitest';
import { changesSummary, keyRequired, numberRule, requiredFilled, summaryLabel, withNumbers, type SettingCard } from './settingFields.ts';

describe('message formats', () => {
  it.each<[string, string, string]>([
    ['hose_length_m', 'hose length m is required', 'Hose Length M:'],
    ['total_holes_per_revolver', 'total holes per revolver is required', 'Total Holes Per Revolver:'],
    ['gap_barcode_cm', 'gap barcode cm is required', 'Gap Barcode Cm:'],
  ])('%s', (key, required, label) => {
    expect(keyRequired(key)).toBe(required);
    expect(summaryLabel(key)).toBe(label);
  });

  it('the summary lists every field with its old and new value', () => {
    expect(changesSummary({ a_b: '1', c: 'x' }, { a_b: '2', c: 'x' }, ['a_b', 'c'])).toEqual([
      { label: 'A B:', before: '1', after: '2' },
      { label: 'C:', before: 'x', after: 'x' },
    ]);
  });
});

describe('number rules', () => {
  it.each<[string, { min: number; max: number; required?: string; below?: string }, string, string | null]>([
    ['an empty field names its key', { min: 1, max: 100 }, '', 'total vessel is required'],
    ['its own message when given', { min: 1, max: 100, required: 'Total vessel is required' }, ' ', 'Total vessel is required'],
    ['0 of 1 to 100', { min: 1, max: 100 }, '0', 'Must be greater than 0'],
    ['150 of 1 to 100', { min: 1, max: 100 }, '150', 'Value too large'],
    ['10001 of 1 to 10,000', { min: 1, max: 10_000 }, '10001', 'Value too large'],
    ['11 pumps on the add page', { min: 1, max: 10 }, '11', 'Value too large'],
    ['11 pumps on the edit page', { min: 1, max: 20 }, '11', null],
    ['21 pumps on the edit page', { min: 1, max: 20 }, '21', 'Value too large'],
    ['a gap of 0', { min: 0, max: 100, below: 'Cannot be negative' }, '0', null],
    ['not a number', { min: 1, max: 100 }, '1.2.3', 'Must be greater than 0'],
  ])('%s', (_name, spec, value, message) => {
    expect(numberRule({ key: 'total_vessel', ...spec })(value, {})).toBe(message);
  });
});

describe('a form of cards', () => {
  const cards: SettingCard<{ n: string; side: string; optional: string }>[] = [
    {
      title: 'x',
      fields: [
        { kind: 'number', key: 'n', label: 'N', min: 1, max: 9 },
        { kind: 'choice', key: 'side', label: 'Side', options: [], required: 'Side is required' },
        { kind: 'choice', key: 'optional', label: 'Optional', options: [] },
      ],
    },
  ];
  it.each<[{ n: string; side: string; optional: string }, boolean]>([
    [{ n: '3', side: 'LEFT', optional: '' }, true],
    [{ n: '', side: 'LEFT', optional: 'x' }, false],
    [{ n: '3', side: '', optional: 'x' }, false],
  ])('%j is filled: %s', (values, filled) => {
    expect(requiredFilled(cards, values)).toBe(filled);
  });
  it('sends numbers as numbers and the rest as held', () => {
    expect(withNumbers({ n: '7', side: 'LEFT', optional: '' }, cards)).toEqual({ n: 7, side: 'LEFT', optional: '' });
  });
});
