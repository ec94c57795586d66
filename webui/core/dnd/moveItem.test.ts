import { describe, expect, it } from 'vitest';
import { moveItem } from './moveItem.ts';

describe('moveItem', () => {
  it.each<[string, number, number, string[]]>([
    ['down', 0, 2, ['B', 'C', 'A', 'D']],
    ['up', 3, 1, ['A', 'D', 'B', 'C']],
    ['onto itself', 1, 1, ['A', 'B', 'C', 'D']],
    ['from outside the list', 4, 0, ['A', 'B', 'C', 'D']],
    ['to outside the list', 0, -1, ['A', 'B', 'C', 'D']],
  ])('%s', (_, from, to, out) => {
    const items = ['A', 'B', 'C', 'D'];
    expect(moveItem(items, from, to)).toEqual(out);
    expect(items).toEqual(['A', 'B', 'C', 'D']);
  });
});
