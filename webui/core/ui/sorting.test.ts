import { describe, expect, it } from 'vitest';
import { nextSort, sortRows, type SortState } from './sorting.ts';

const rows = [
  { id: 1, name: 'B' },
  { id: 2, name: 'a' },
  { id: 3 },
  { id: 4, name: 'B' },
  { id: 5, name: 'C10' },
  { id: 6, name: 'C9' },
  { id: 7, name: '' },
];
const order = (sort: SortState | null) => sortRows(rows, sort).map((r) => r.id);

describe('header sort', () => {
  it('clicks go ascending, descending, ascending; another header starts ascending', () => {
    const first = nextSort(null, 'name');
    const second = nextSort(first, 'name');
    expect([first.direction, second.direction, nextSort(second, 'name').direction]).toEqual(['asc', 'desc', 'asc']);
    expect(nextSort(second, 'service')).toEqual({ key: 'service', direction: 'asc' });
  });

  it.each([
    ['none: the service order', null, [1, 2, 3, 4, 5, 6, 7]],
    ['ascending: equal keys keep their order, missing ones last', { key: 'name', direction: 'asc' }, [2, 1, 4, 6, 5, 3, 7]],
    ['descending: still stable, missing ones still last', { key: 'name', direction: 'desc' }, [5, 6, 1, 4, 2, 3, 7]],
  ] as const)('%s', (_what, sort, expected) => {
    expect(order(sort)).toEqual(expected);
  });

  it('leaves the input as it was', () => {
    const copy = rows.map((r) => r.id);
    sortRows(rows, { key: 'name', direction: 'desc' });
    expect(rows.map((r) => r.id)).toEqual(copy);
  });
});
