import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createCountdowns, type SecondsMap } from './countdown.ts';
import { ringCaption, ringValue } from './CountdownRing.tsx';

describe('countdowns', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  function started() {
    const seen: SecondsMap[] = [];
    const c = createCountdowns((m) => seen.push(m));
    return { c, seen };
  }

  it('20 shows 20 down to 1 and is gone at the twentieth tick; a restart begins at 20 again', () => {
    const { c, seen } = started();
    c.start('filter');
    const shown: number[] = [c.seconds('filter')];
    for (let i = 0; i < 19; i++) {
      vi.advanceTimersByTime(1000);
      shown.push(c.seconds('filter'));
    }
    expect(shown).toEqual(Array.from({ length: 20 }, (_, i) => 20 - i));
    vi.advanceTimersByTime(1000);
    expect(seen.at(-1)).toEqual({});
    expect(vi.getTimerCount()).toBe(0);
    c.start('filter');
    expect(seen.at(-1)).toEqual({ filter: 20 });
  });

  it('a restart with seconds left begins at 20, a tick later than the old phase', () => {
    const { c } = started();
    c.start('filter');
    vi.advanceTimersByTime(13_500);
    expect(c.seconds('filter')).toBe(7);
    c.start('filter');
    vi.advanceTimersByTime(500);
    expect(c.seconds('filter')).toBe(20);
    vi.advanceTimersByTime(500);
    expect(c.seconds('filter')).toBe(19);
  });

  it('an empty key does nothing, the key 0 counts like any other, a stop without a key changes nothing', () => {
    const { c, seen } = started();
    c.start('');
    c.start(null);
    expect(seen).toEqual([]);
    c.start(0, 3);
    c.start('revolver_open', 5);
    c.stop();
    expect(c.snapshot()).toEqual({ 0: 3, revolver_open: 5 });
    vi.advanceTimersByTime(3000);
    expect(c.snapshot()).toEqual({ revolver_open: 2 });
    c.stop('revolver_open');
    expect(c.snapshot()).toEqual({});
    expect(vi.getTimerCount()).toBe(0);
  });

  it('keys started together tick in one pass; dispose stops every tick', () => {
    const { c, seen } = started();
    for (let k = 0; k < 50; k++) c.start(`k${k}`);
    const before = seen.length;
    vi.advanceTimersByTime(1000);
    expect(seen.length - before).toBe(1);
    expect(Object.values(c.snapshot())).toEqual(Array(50).fill(19));
    c.dispose();
    expect(vi.getTimerCount()).toBe(0);
  });
});

describe('countdown ring', () => {
  it.each<[number, number, number]>([
    [10, 20, 50],
    [25, 20, 100],
    [0, 20, 0],
    [-3, 20, 0],
    [5, 0, 0],
  ])('%i of %i fills %i %%', (left, total, value) => {
    expect(ringValue(left, total)).toBe(value);
  });

  it.each<[number, string]>([
    [0, '00:00'],
    [20, '00:20'],
    [75, '01:15'],
    [7.9, '00:07'],
    [NaN, '00:00'],
  ])('%d seconds read %s', (seconds, caption) => {
    expect(ringCaption(seconds)).toBe(caption);
  });
});
