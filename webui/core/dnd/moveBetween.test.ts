import { describe, expect, it } from 'vitest';
import { dropSpot, moveBetween, stepSpot } from './moveBetween.ts';

const board = () => [['A', 'B', 'C'], ['D'], []];

describe('moveBetween', () => {
  it.each<[string, [number, number], [number, number], string[][] | null]>([
    ['down within a group', [0, 0], [0, 2], [['B', 'C', 'A'], ['D'], []]],
    ['up within a group', [0, 2], [0, 0], [['C', 'A', 'B'], ['D'], []]],
    ['to another group, before its item', [0, 1], [1, 0], [['A', 'C'], ['B', 'D'], []]],
    ['to the end of another group', [0, 1], [1, 1], [['A', 'C'], ['D', 'B'], []]],
    ['into an empty group', [1, 0], [2, 0], [['A', 'B', 'C'], [], ['D']]],
    ['past the end is the end', [1, 0], [0, 9], [['A', 'B', 'C', 'D'], [], []]],
    ['onto itself', [0, 1], [0, 1], null],
    ['from an item that is not there', [1, 3], [0, 0], null],
    ['to a group that is not there', [0, 0], [5, 0], null],
  ])('%s', (_, [fg, fi], [tg, ti], out) => {
    const groups = board();
    expect(moveBetween(groups, { group: fg, index: fi }, { group: tg, index: ti })).toEqual(out);
    expect(groups).toEqual(board());
  });

  it('keeps the lists of the groups it does not touch', () => {
    const groups = board();
    const out = moveBetween(groups, { group: 0, index: 0 }, { group: 1, index: 0 })!;
    expect(out[2]).toBe(groups[2]);
  });
});

describe('drop and keyboard places', () => {
  it.each<[string, [number, number], [number, number], boolean, [number, number]]>([
    ['before a later item of its group: it leaves its place first', [0, 0], [0, 2], false, [0, 1]],
    ['after a later item of its group', [0, 0], [0, 2], true, [0, 2]],
    ['before an earlier item of its group', [0, 2], [0, 0], false, [0, 0]],
    ['after itself: where it is', [0, 1], [0, 1], true, [0, 1]],
    ['after the last item of another group', [0, 1], [1, 0], true, [1, 1]],
    ['before the first item of another group', [1, 0], [0, 0], false, [0, 0]],
  ])('%s', (_, [fg, fi], [og, oi], after, [tg, ti]) => {
    expect(dropSpot({ group: fg, index: fi }, { group: og, index: oi }, after)).toEqual({ group: tg, index: ti });
  });

  it.each<[string, [number, number], -1 | 1, [number, number] | null]>([
    ['down within a group', [0, 0], 1, [0, 1]],
    ['down past the end: the next group\'s first place', [0, 2], 1, [1, 0]],
    ['down into an empty group', [1, 0], 1, [2, 0]],
    ['up past the start: the previous group\'s end', [1, 0], -1, [0, 3]],
    ['up from the first place of the board', [0, 0], -1, null],
    ['down from the last group', [2, 0], 1, null],
  ])('%s', (_, [g, i], direction, out) => {
    expect(stepSpot([3, 1, 0], { group: g, index: i }, direction)).toEqual(out && { group: out[0], index: out[1] });
  });
});
