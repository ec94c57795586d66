import { describe, expect, it } from 'vitest';
import { monitorTime, paramsForDisplay, paramsForEditing, trialTime } from './format.ts';

describe('time formats', () => {
  it.each([
    ['NaT', 'None', 'NaT'],
    ['2024-01-02 03:04:05', '2024-01-02 03:04:05', '2024-01-02 03:04:05'],
    ['0000-00-00 00:00:00', '0000-00-00 00:00:00', '-'],
    ['', '', '-'],
  ])('%j', (v, trial, monitor) => {
    expect(trialTime(v)).toBe(trial);
    expect(monitorTime(v)).toBe(monitor);
  });
});

describe('parameter texts', () => {
  it.each([
    ['{"SPEED":"100","TIME":5}', { kind: 'entries', entries: [['SPEED', '100'], ['TIME', '5']] }, { SPEED: '100', TIME: '5' }],
    ['{bad', { kind: 'invalid' }, {}],
    ['[1,2]', { kind: 'invalid' }, {}],
    ['', { kind: 'empty' }, {}],
    ['{}', { kind: 'empty' }, {}],
  ])('%s', (raw, view, edit) => {
    expect(paramsForDisplay(raw)).toEqual(view);
    expect(paramsForEditing(raw)).toEqual(edit);
  });
});
