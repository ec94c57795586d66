import { describe, expect, it } from 'vitest';
import { durationText } from './sessionDuration.ts';

const H = 3_600_000;
const M = 60_000;
const S = 1_000;

describe('session duration text', () => {
  it.each([
    ['3 hours, 5 seconds', 3 * H + 5 * S],
    ['2 hours, 1 minute', 2 * H + 1 * M],
    ['1 hour, 1 minute, 1 second', H + M + S],
    ['59 minutes, 59 seconds', 59 * M + 59 * S + 999],
    ['25 hours', 25 * H],
    ['', 999],
    ['', 0],
    ['', -5 * M],
  ])('%j', (want, remaining) => {
    const now = 1_700_000_000_000;
    expect(durationText(now + remaining, now)).toBe(want);
  });
});
