import { describe, expect, it } from 'vitest';
import { emitSeries, type SeriesClock } from './emitSeries.ts';

/** A clock whose sleeps overshoot by `overshoot(i)` ms on the i-th sleep. */
function fakeClock(overshoot: (i: number) => number): SeriesClock {
  let t = 0;
  let sleeps = 0;
  return {
    now: () => t,
    sleep: async (ms) => {
      t += ms + overshoot(sleeps++);
    },
  };
}

describe('emitSeries', () => {
  it.each<[string, (i: number) => number, number]>([
    ['on time', () => 0, 0],
    ['within half an interval (timer jitter)', () => 2, 0],
    ['one stall delays the events that were due during it', (i) => (i === 3 ? 12 : 0), 2],
  ])('%s: %s late', async (_, overshoot, late) => {
    const sent: unknown[] = [];
    const r = await emitSeries((p) => sent.push(p), [0, 1, 2, 3, 4, 5, 6, 7], 200, fakeClock(overshoot));
    expect(sent).toEqual([0, 1, 2, 3, 4, 5, 6, 7]);
    expect(r.late).toBe(late);
  });
});
