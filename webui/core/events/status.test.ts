import { describe, expect, it } from 'vitest';
import { monitorStatusClass, trialListStatusClass, trialScreenStatusClass } from './status.ts';

describe('status classes', () => {
  // word, monitors, trial lists, trial screens
  it.each([
    ['IDLE', 'default', 'default', 'default'],
    ['ACTIVE', 'default', 'info', 'default'],
    ['ONGOING', 'warning', 'warning', 'warning'],
    ['PAUSED', 'info', 'default', 'default'],
    ['SUCCESS', 'success', 'default', 'success'],
    ['SKIP', 'secondary', 'secondary', 'secondary'],
    ['FINISHED', 'default', 'success', 'default'],
    ['STOPPED', 'default', 'error', 'default'],
    ['ERROR', 'error', 'error', 'error'],
    ['ERROR TIMEOUT', 'error', 'error', 'error'],
    ['ERROR TIMEOUT SERVER', 'error', 'error', 'error'],
    ['WAITING', 'default', 'default', 'default'],
    ['ongoing', 'default', 'default', 'default'],
    ['toString', 'default', 'default', 'default'],
    [undefined, 'default', 'default', 'default'],
  ])('%s', (word, monitor, list, screen) => {
    expect(monitorStatusClass(word)).toBe(monitor);
    expect(trialListStatusClass(word)).toBe(list);
    expect(trialScreenStatusClass(word)).toBe(screen);
  });
});
