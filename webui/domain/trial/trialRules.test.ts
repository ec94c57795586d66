import { describe, expect, it } from 'vitest';
import {
  applyReadiness,
  applySensorUpdates,
  cardTone,
  formulaChipColour,
  initialChips,
  instructionChipColour,
  instructionRowAction,
  nextDrying,
  readTrialState,
  rowEditable,
  sensorUnit,
  shownRows,
  startBlocked,
  trialStep,
  zeroIfEmpty,
} from './trialRules.ts';

const row = (status: string, type = 'DRYING', print = 'HEAT', id = 'PT00010') => ({ instruction_status: status, process_type_name: type, process_type_id: id, text_in_print: print });

describe('trial state answer', () => {
  it.each([
    ['NEEDDELETE', 'overwrite'],
    ['NEEDCONFIRM', 'newTrial'],
    ['VIEWDATA', 'view'],
    ['', 'view'],
    [undefined, 'view'],
  ])('%s leads to %s', (status, step) => expect(trialStep(status)).toBe(step));

  it.each<[string, unknown, { trialId: string; rows: number }]>([
    ['a full answer', { status: 'VIEWDATA', trial_id: 'TR1', date: 'd', data: [{ header_id: 'a' }, null, { header_id: 'b' }] }, { trialId: 'TR1', rows: 2 }],
    ['data not a list', { status: 'VIEWDATA', trial_id: 'TR1', data: { header_id: 'a' } }, { trialId: 'TR1', rows: 0 }],
    ['not an object', 'Internal Server Error', { trialId: '', rows: 0 }],
  ])('%s', (_n, body, want) => {
    const s = readTrialState(body);
    expect({ trialId: s.trialId, rows: s.rows.length }).toEqual(want);
  });
});

describe('Start over the shown rows', () => {
  const rows = [row('IDLE', 'DISPENSING', 'X', 'PT00009'), row('SUCCESS', 'DRYING', 'X', 'PT00010')];
  it.each([
    ['no filter sees the SUCCESS row', '', true],
    ['a filter that hides it lets Start go', 'PT00009', false],
    ['a filter that shows it holds Start', 'PT00010', true],
  ])('%s', (_n, filter, blocked) => expect(startBlocked(shownRows(rows, filter))).toBe(blocked));
  it('an ONGOING row blocks too', () => expect(startBlocked([row('ONGOING')])).toBe(true));
});

describe('row actions', () => {
  it.each<[string, ReturnType<typeof row>, boolean, { kind: string; enabled: boolean }]>([
    ['finished sensor step under a filter: restart', row('SUCCESS', 'DRYING', 'MENYALAKAN SENSOR 1'), true, { kind: 'restart', enabled: true }],
    ['the same without a filter: edit, disabled', row('SUCCESS', 'DRYING', 'MENYALAKAN SENSOR 1'), false, { kind: 'edit', enabled: false }],
    ['compartment sensor restart is disabled', row('SUCCESS', 'COMPARTMENT SENSOR', 'MENYALAKAN SENSOR 1'), true, { kind: 'restart', enabled: false }],
    ['compartment sensor cannot be edited', row('IDLE', 'COMPARTMENT SENSOR'), false, { kind: 'edit', enabled: false }],
    ['IDLE edits', row('IDLE'), true, { kind: 'edit', enabled: true }],
    ['SKIP edits', row('SKIP'), false, { kind: 'edit', enabled: true }],
    ['ERROR edits', row('ERROR'), false, { kind: 'edit', enabled: true }],
    ['ONGOING does not', row('ONGOING'), false, { kind: 'edit', enabled: false }],
    ['a SUCCESS row of other text does not', row('SUCCESS', 'DRYING', 'HEAT'), true, { kind: 'edit', enabled: false }],
  ])('%s', (_n, r, filtered, want) => expect(instructionRowAction(r, filtered)).toEqual(want));

  it('formula rows use the same edit rule', () => {
    expect([row('IDLE'), row('SKIP'), row('ERROR'), row('SUCCESS'), row('IDLE', 'COMPARTMENT SENSOR')].map(rowEditable)).toEqual([true, true, true, false, false]);
  });
});

describe('readiness chips', () => {
  const chips = initialChips([
    { process_type_id: 'PT1', process_type_name: 'DISPENSING' },
    { process_type_id: 'PT2', process_type_name: 'DRYING' },
    { process_type_id: 'PT3', process_type_name: 'MIXING' },
  ]);
  it('start NOT READY', () => expect(chips.map((c) => c.status)).toEqual(['NOT READY', 'NOT READY', 'NOT READY']));
  it.each<[string, unknown, string[]]>([
    ['an event naming one sets the others NOT READY', { DRYING: 'READY' }, ['NOT READY', 'READY', 'NOT READY']],
    ['a later event drops an earlier READY', { MIXING: 'BUSY' }, ['NOT READY', 'NOT READY', 'BUSY']],
    ['a malformed event reads as none', ['READY'], ['NOT READY', 'NOT READY', 'NOT READY']],
  ])('%s', (_n, event, want) => {
    const once = applyReadiness(chips, { DRYING: 'READY' });
    expect(applyReadiness(once, event).map((c) => c.status)).toEqual(want);
  });
  it.each([
    ['READY', 'success', 'success'],
    ['NOT READY', 'error', 'error'],
    ['BUSY', 'error', 'default'],
  ])('%s: instruction %s, formula %s', (status, instruction, formula) => {
    expect(instructionChipColour(status)).toBe(instruction);
    expect(formulaChipColour(status)).toBe(formula);
  });
});

describe('compartment cards', () => {
  it.each<[string, unknown, string]>([
    ['inside', '24.5', 'in'],
    ['the minimum is inside', 18, 'in'],
    ['below', '17.9', 'out'],
    ['above', '26.1', 'out'],
    ['"-" is no number', '-', 'none'],
    ['empty is no number', '', 'none'],
    ['text is no number', 'abc', 'none'],
  ])('%s', (_n, value, tone) => expect(cardTone({ last_average_value: value as string, min_sensor_value: 18, max_sensor_value: 26 })).toBe(tone));

  it.each([
    ['TEMPERATURE', '°C'],
    ['HUMIDITY', '%RH'],
    ['MAGNAHELIC', 'Pa'],
    ['PRESSURE', ''],
    ['toString', ''],
  ])('%s unit "%s"', (type, unit) => expect(sensorUnit(type)).toBe(unit));

  const cards = [
    { sub_component_type_name: 'T1', last_average_value: '20', last_outlier_time: 'NaT' },
    { sub_component_type_name: 'H1', last_average_value: '50', last_outlier_time: 'NaT' },
  ];
  it.each<[string, unknown, unknown[]]>([
    ['the last value becomes the average', [{ sub_component_type_name: 'T1', data: [21, 22.5], outlier_data: '10:00' }], ['22.5', '10:00', '50']],
    ['empty data leaves the value empty', [{ sub_component_type_name: 'T1', data: [] }], ['', '', '50']],
    ['an unknown sub-component changes nothing', [{ sub_component_type_name: 'X9', data: [1] }], ['20', 'NaT', '50']],
    ['not a list changes nothing', { sub_component_type_name: 'T1', data: [1] }, ['20', 'NaT', '50']],
  ])('%s', (_n, updates, [avg, time, other]) => {
    const out = applySensorUpdates(cards, updates);
    expect([String(out[0]!.last_average_value), out[0]!.last_outlier_time, out[1]!.last_average_value]).toEqual([avg, time, other]);
    expect(out[1]).toBe(cards[1]);
  });
});

describe('drying readings', () => {
  it.each<[string, unknown, { title: string; n: number }]>([
    ['a list replaces title and readings', { title: 'CHAMBER', data: [{ sub_component_type_name: 'H1', sensor_value: 40 }] }, { title: 'CHAMBER', n: 1 }],
    ['an empty list clears both', { title: 'CHAMBER', data: [] }, { title: '', n: 0 }],
    ['a missing list clears both', { title: 'CHAMBER' }, { title: '', n: 0 }],
    ['data not a list clears both', { title: 'CHAMBER', data: 'x' }, { title: '', n: 0 }],
  ])('%s', (_n, event, want) => {
    const d = nextDrying(event);
    expect({ title: d.title, n: d.readings.length }).toEqual(want);
  });
});

describe('composition amounts', () => {
  it.each<[unknown, string]>([
    [null, '0'],
    ['', '0'],
    [undefined, '0'],
    [0, '0'],
    [12.5, '12.5'],
  ])('%s shows %s', (v, want) => expect(zeroIfEmpty(v)).toBe(want));
});
