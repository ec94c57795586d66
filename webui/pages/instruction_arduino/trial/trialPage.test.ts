import { describe, expect, it } from 'vitest';
import { formatCountdown, countdownTick } from '../../../core/events/sensors.ts';
import { simulationLevels, levelTitle } from '../simulation/StepSimulationPage.tsx';
import { compositionValues } from './TrialDialogs.tsx';
import { checkedOf, readFormB } from './useInstructionTrial.ts';

describe('form B events', () => {
  it.each<[string, unknown, [number, number, string]]>([
    ['rows and readings', { title: 'T', data_sensor: [{ sensor_value: 1 }], data_instruction: [{ header_id: 'a' }, null] }, [1, 1, 'T']],
    ['lists that are not lists', { data_sensor: 'x', data_instruction: { header_id: 'a' } }, [0, 0, '']],
    ['not an object', null, [0, 0, '']],
  ])('%s', (_n, payload, [updates, readings, title]) => {
    const f = readFormB(payload);
    expect([f.updates.length, f.readings.length, f.title]).toEqual([updates, readings, title]);
  });

  it('a ticked row goes with its endpoint and process type', () => {
    expect(checkedOf({ header_id: 'H1', endpoint: '/e', process_type_id: 'PT1', text_in_print: 'x' })).toEqual({ header_id: 'H1', endpoint: '/e', process_type_id: 'PT1' });
  });
});

describe('countdown', () => {
  it('125 counts from 2:05 to Countdown Finished!', () => {
    const seen: string[] = [];
    let n = 125;
    seen.push(formatCountdown(n));
    for (let k = 0; k < 125; k++) n = countdownTick(n);
    seen.push(formatCountdown(n));
    expect(seen).toEqual(['2:05', 'Countdown Finished!']);
  });
});

describe('composition edit values', () => {
  it.each<[string, { weight: string; expected: string; result: string }, boolean]>([
    ['numbers of 0 or more', { weight: '0', expected: '12.5', result: '3' }, true],
    ['a negative weight', { weight: '-1', expected: '0', result: '0' }, false],
    ['an empty field', { weight: '', expected: '0', result: '0' }, false],
    ['not a number', { weight: 'x', expected: '0', result: '0' }, false],
  ])('%s', (_n, typed, ok) => expect(compositionValues(typed) !== null).toBe(ok));
});

describe('step simulation levels', () => {
  it.each<[string, unknown[], string[]]>([
    ['a list of levels', [[{ instruction_id: 'I1' }, { instruction_id: 'I2' }], [{ instruction_id: 'I3' }]], ['Level 1 : ID I1 I2 ', 'Level 2 : ID I3 ']],
    ['flat entries grouped by level', [{ level: 1, instruction_id: 'I1' }, { level: 2, instruction_id: 'I3' }, { level: 1, instruction_id: 'I2' }], ['Level 1 : ID I1 I2 ', 'Level 2 : ID I3 ']],
    ['nothing', [], []],
  ])('%s', (_n, data, titles) => expect(simulationLevels(data).map((l, k) => levelTitle(k + 1, l))).toEqual(titles));
});
