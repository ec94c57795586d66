import { describe, expect, it } from 'vitest';
import { rowWindow } from './rowWindow.ts';

describe('rowWindow', () => {
  it.each([
    // scrollTop, view, row height, rows, overscan → start, end, before, after
    [0, 400, 40, 2000, 10, { start: 0, end: 20, before: 0, after: 1980 * 40 }],
    [4000, 400, 40, 2000, 10, { start: 90, end: 120, before: 3600, after: 1880 * 40 }],
    [79_600, 400, 40, 2000, 10, { start: 1980, end: 2000, before: 1980 * 40, after: 0 }],
    [999_999, 400, 40, 2000, 10, { start: 2000, end: 2000, before: 80_000, after: 0 }],
    [-50, 400, 40, 5, 10, { start: 0, end: 5, before: 0, after: 0 }],
    [0, 400, 40, 0, 10, { start: 0, end: 0, before: 0, after: 0 }],
    [100, 400, 0, 7, 10, { start: 0, end: 7, before: 0, after: 0 }],
  ])('scrolled %i in a %i px view of %i px rows (%i rows)', (top, view, height, count, overscan, want) => {
    expect(rowWindow(top, view, height, count, overscan)).toEqual(want);
  });

  it('the rows drawn and the space left out always add up to the whole table', () => {
    for (const top of [0, 37, 1234, 50_000, 81_999]) {
      const w = rowWindow(top, 640, 41, 2000);
      expect(w.before + (w.end - w.start) * 41 + w.after).toBe(2000 * 41);
      // The rows in view are among the rows drawn.
      expect(w.start).toBeLessThanOrEqual(Math.floor(top / 41));
      expect(w.end).toBeGreaterThanOrEqual(Math.min(2000, Math.ceil((top + 640) / 41)));
    }
  });
});
