import { describe, expect, it } from 'vitest';
import { calibrationBody, directionsOf, nextCounter, stepComplete, trayColumns, vialLayout } from './vialRules.ts';

describe('the tray', () => {
  it('12 vial columns of which 8 are active read A1 to A12 with the first eight shaded', () => {
    const cols = trayColumns(vialLayout({ total_column_vial: 12, total_column_active: 8 }));
    expect(cols.map((c) => c.cell)).toEqual(['A1', 'A2', 'A3', 'A4', 'A5', 'A6', 'A7', 'A8', 'A9', 'A10', 'A11', 'A12']);
    expect(cols.filter((c) => c.active).map((c) => c.number)).toEqual([1, 2, 3, 4, 5, 6, 7, 8]);
  });
  it.each<[string, Record<string, unknown> | null]>([
    ['no setting', null],
    ['missing fields', {}],
    ['unreadable values', { total_column_vial: 'x', total_column_active: null }],
  ])('%s: no columns and every count 0', (_, row) => {
    const layout = vialLayout(row);
    expect(Object.values(layout)).toEqual([0, 0, 0, 0, 0, 0]);
    expect(trayColumns(layout)).toEqual([]);
  });
  it('values sent as text are read as numbers', () => {
    expect(vialLayout({ total_column_vial: '8', syringe_capacity: '0.25' })).toMatchObject({ total_column_vial: 8, syringe_capacity: 0.25 });
  });
});

describe('calibration choices', () => {
  it.each<[string, string[]]>([
    ['X', ['LEFT', 'RIGHT']],
    ['Y', ['FORWARD', 'BACKWARD']],
    ['Z', ['UP', 'DOWN']],
    ['Syringe', ['UP', 'DOWN']],
    ['', []],
  ])('axis %j moves %j', (axis, directions) => {
    expect(directionsOf(axis)).toEqual(directions);
  });
  it.each<[string, Parameters<typeof stepComplete>[0], boolean]>([
    ['all picked', { calibration_position: 'HOME', axis: 'Y', direction: 'FORWARD', step: '25' }, true],
    ['a direction of another axis', { calibration_position: 'HOME', axis: 'Y', direction: 'LEFT', step: '25' }, false],
    ['no step', { calibration_position: 'HOME', axis: 'X', direction: 'LEFT', step: '' }, false],
    ['no position', { calibration_position: '', axis: 'X', direction: 'LEFT', step: '50' }, false],
  ])('%s: can go %s', (_, step, ready) => {
    expect(stepComplete(step)).toBe(ready);
  });
});

describe('a calibration step', () => {
  it('carries the counter the last answer gave, its flag and the fixed target of the factory', () => {
    const counter = nextCounter(7, 0);
    const body = calibrationBody({ calibration_position: 'INJECTOR', axis: 'X', direction: 'RIGHT', step: '100' }, counter, 'FALSE', 'FA000000001');
    expect(Object.keys(body)).toEqual(['calibration_position', 'axis', 'direction', 'step', 'counter', 'flag_finish', 'data']);
    expect(body).toMatchObject({ step: 100, counter: 7, flag_finish: 'FALSE' });
    expect(body.data).toEqual([{ factory_id: 'FA000000001', trial_id: 'T00001', header_id: 'FA00023,0,CALIBRATE,1,1', arduino_mac: 'de:ad:be:ef:fe:21', timeout: '30', attribute: 'INSTRUCT' }]);
  });
  it.each<[unknown, number]>([
    [7, 7],
    ['3', 3],
    [0, 0],
    [null, 5],
    ['', 5],
    ['next', 5],
  ])('answer data %j gives counter %s (was 5)', (data, counter) => {
    expect(nextCounter(data, 5)).toBe(counter);
  });
});
