import { describe, expect, it } from 'vitest';
import type { RunRow } from '../../../core/events/types.ts';
import { machineRegulationBody, regulationRecord, withValue, type EditableSetName } from './regulation.ts';

const row: RunRow = {
  header_id: 'H,1',
  arduino_id: 'ARD01',
  machine_id: 'MC01',
  instruction_params: '{"volume":"900","mode":"auto"}',
  regulation_default: '{"max_speed":"200"}',
  regulation_pin: '{"pin_dir":"4"}',
  regulation_limitation: 'not json',
};

describe('regulation record', () => {
  it.each<[string, string | undefined]>([['invalid text', '{oops'], ['missing text', undefined], ['a list', '[1,2]'], ['a number', '7']])(
    'a row with %s opens an empty set',
    (_name, raw) => {
      const r = regulationRecord({ ...row, regulation_pin: raw }, 'U1');
      expect(r.regulation_pin).toEqual({});
      expect(r.old_regulation_pin).toEqual({});
    },
  );

  it.each<[EditableSetName, string, string, string]>([
    ['instruction_params', 'mode', 'manual', 'MANUAL'],
    ['regulation_default', 'max_speed', 'abc', 'abc'],
    ['regulation_pin', 'pin_dir', 'Gpio4', 'Gpio4'],
  ])('typing into %s.%s stores %s as %s', (set, key, typed, stored) => {
    const next = withValue(regulationRecord(row, 'U1'), set, key, typed);
    expect(next[set][key]).toBe(stored);
  });

  it('keeps the opened copy and adds no keys', () => {
    const opened = regulationRecord(row, 'U1');
    const next = withValue(withValue(opened, 'instruction_params', 'volume', '950'), 'instruction_params', 'speed', '10');
    expect(next.instruction_params).toEqual({ volume: '950', mode: 'auto' });
    expect(next.old_instruction_params).toEqual({ volume: '900', mode: 'auto' });
  });

  it('the regulation save sends all three sets, changed or not', () => {
    const next = withValue(regulationRecord(row, 'U1'), 'regulation_pin', 'pin_dir', '7');
    expect(machineRegulationBody(next, { classificationId: 'C1', trialId: 'T1' })).toMatchObject({
      regulation_default: { max_speed: '200' },
      regulation_pin: { pin_dir: '7' },
      regulation_limitation: {},
      user_id: 'U1',
    });
  });
});
