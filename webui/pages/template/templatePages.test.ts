import { describe, expect, it } from 'vitest';
import { createdDate, listStatusColor } from './listFormat.ts';
import { formatResult } from './resultFormat.ts';
import { compatibleTypes, isCompatible, SETUP_BUTTONS, shownButtons, typeForButton } from './setupButtons.ts';

const types = (...names: string[]) => names.map((n, i) => ({ process_type_id: `PT0002${i}`, process_type_name: n }));

describe('set-up buttons', () => {
  it.each<[string, boolean]>([
    ['DISSOLUTION', true],
    ['AUTO_PREPARATION_ANALYZE', true],
    ['Auto Preparation', true],
    ['AUTOSAMPLER TRAY', true],
    ['AUTO SAMPLER', false],
    ['HPLC', true],
    ['MIXING', false],
  ])('%s compatible: %s', (name, compatible) => {
    expect(isCompatible(name)).toBe(compatible);
  });

  it.each<[string, string[], string[]]>([
    ['all five names', ['DISSOLUTION', 'AUTO_PREPARATION_ANALYZE', 'AUTO_PREPARATION_CLEANSE', 'AUTOSAMPLING', 'HPLC'], SETUP_BUTTONS.map((b) => b.label)],
    ['only exact names show', ['DISSOLUTION 2', 'HPLC PREPARATION', 'AUTOSAMPLER'], []],
    ['none compatible', ['MIXING', 'TABLETING'], []],
  ])('%s', (_, names, labels) => {
    expect(shownButtons(compatibleTypes(types(...names))).map((b) => b.label)).toEqual(labels);
  });

  it.each<[string, string[], string | undefined]>([
    ['Dissolution Setting', ['HPLC', 'PRE DISSOLUTION', 'DISSOLUTION'], 'PRE DISSOLUTION'],
    ['Vial Sampler Tray Filling', ['DISSOLUTION', 'AUTOSAMPLER'], 'AUTOSAMPLER'],
    ['HPLC Setting', ['DISSOLUTION'], undefined],
    ['Cleanse Preparation Setting', ['AUTO_PREPARATION_ANALYZE', 'AUTO_PREPARATION_CLEANSE'], 'AUTO_PREPARATION_CLEANSE'],
  ])('%s takes the first compatible type with its key', (label, names, picked) => {
    const button = SETUP_BUTTONS.find((b) => b.label === label)!;
    expect(typeForButton(button, compatibleTypes(types(...names)))?.process_type_name).toBe(picked);
  });
});

it.each<[unknown, string]>([
  ['2026-12-26 08:30:00', 'Dec 26, 2026'],
  ['2026-01-05', 'Jan 5, 2026'],
  ['0000-00-00 00:00:00', '-'],
  ['2026-02-30 00:00:00', '-'],
  ['26/12/2026', '-'],
  ['', '-'],
  [null, '-'],
  [20261226, '-'],
])('created date %j', (value, shown) => {
  expect(createdDate(value)).toBe(shown);
});

it.each<[unknown, string]>([
  ['ACTIVE', 'success'],
  ['ON_PROGRESS', 'info'],
  ['ANALYZING', 'warning'],
  ['CLEANING', 'secondary'],
  ['FINISH', 'primary'],
  ['ARCHIVED', 'default'],
  ['toString', 'default'],
  [undefined, 'default'],
])('list status %j chip', (status, color) => {
  expect(listStatusColor(status)).toBe(color);
});

it.each<[unknown, string]>([
  [1234.5678912, '1.234,56789'],
  ['1234.5678912', '1.234,56789'],
  [2, '2'],
  [0.1 + 0.2, '0,3'],
  [-1500.5, '-1.500,5'],
  ['', '0'],
  [null, '0'],
  [undefined, '0'],
  ['NaN result', 'NaN result'],
])('result %j reads %j', (value, shown) => {
  expect(formatResult(value)).toBe(shown);
});
