import { describe, expect, it } from 'vitest';
import { countdownStart, countdownTick, formatCountdown, nextReadings, pictureFileName } from './sensors.ts';
import type { SensorReading } from './types.ts';

describe('formatCountdown', () => {
  it.each([
    [125, '2:05'],
    [60, '1:00'],
    [59, '0:59'],
    [1, '0:01'],
    [754, '12:34'],
    [0, 'Countdown Finished!'],
    [-3, 'Countdown Finished!'],
  ])('%i s reads %s', (s, want) => {
    expect(formatCountdown(s)).toBe(want);
  });
});

describe('countdown', () => {
  it('ticks down by one and lands on 0 from 1 or below', () => {
    const seen: number[] = [];
    for (let v = 3; v > 0; v = countdownTick(v)) seen.push(v);
    expect(seen).toEqual([3, 2, 1]);
    expect(countdownTick(1)).toBe(0);
    expect(countdownTick(0.5)).toBe(0);
  });

  const timer = (sensor_value: SensorReading['sensor_value']): SensorReading => ({
    sub_component_type_name: 'MIXER', sensor_value, sensor_time: 'START TIMER',
  });
  it.each([
    ['a START TIMER reading', [{ sensor_time: '10:00:00', sensor_value: 5 }, timer('90')], 90],
    ['a numeric value', [timer(30)], 30],
    ['an empty value', [timer('')], null],
    ['a missing value', [timer(null)], null],
    ['no marker', [{ sensor_time: '10:00:00', sensor_value: '30' }], null],
    ['a value that is not a number', [timer('soon')], null],
  ])('%s', (_n, readings, want) => {
    expect(countdownStart(readings as SensorReading[])).toBe(want);
  });
});

describe('nextReadings', () => {
  const shown: SensorReading[] = [{ sub_component_type_name: 'TEMP', sensor_value: 20 }];
  const fresh: SensorReading[] = [{ sub_component_type_name: 'PH', sensor_value: 7 }, { sub_component_type_name: 'TEMP', sensor_value: 21 }];
  it.each([
    ['new readings replace the shown ones in order', fresh, 0, fresh],
    ['no readings and no updates clear them', [], 0, []],
    ['no readings but updates keep them', [], 2, shown],
  ])('%s', (_n, readings, updates, want) => {
    expect(nextReadings(shown, readings, updates)).toEqual(want);
  });
});

describe('pictureFileName', () => {
  it.each([
    ['INJECT CAMERA', 'INJECT_CAMERA.jpg'],
    ['INJECT CAMERA TOP', 'INJECT_CAMERA TOP.jpg'],
    ['INJECT', 'INJECT.jpg'],
  ])('%s -> %s', (name, want) => expect(pictureFileName(name)).toBe(want));
});
