// Sorting a table by a clicked header: a stable sort, so rows with equal keys keep the service's
// order; rows without the key keep that order too, after the others.

export type SortDirection = 'asc' | 'desc';

export interface SortState {
  key: string;
  direction: SortDirection;
}

/** A click on a header: ascending, a second click on the ascending header descending, then ascending again. */
export function nextSort(current: SortState | null, key: string): SortState {
  return current && current.key === key && current.direction === 'asc' ? { key, direction: 'desc' } : { key, direction: 'asc' };
}

const collator = new Intl.Collator(undefined, { numeric: true, sensitivity: 'base' });

function missing(v: unknown): boolean {
  return v === undefined || v === null || v === '';
}

function compareValues(a: unknown, b: unknown): number {
  if (typeof a === 'number' && typeof b === 'number') return a - b;
  return collator.compare(String(a), String(b));
}

/** The rows in the order of `sort`; the input is left as it was. */
export function sortRows<Row>(rows: readonly Row[], sort: SortState | null, valueOf: (row: Row, key: string) => unknown = (row, key) => (row as Record<string, unknown>)[key]): Row[] {
  if (!sort) return [...rows];
  const sign = sort.direction === 'asc' ? 1 : -1;
  const keyed = rows.map((row, at) => ({ row, at, value: valueOf(row, sort.key) }));
  keyed.sort((x, y) => {
    const mx = missing(x.value);
    const my = missing(y.value);
    if (mx || my) return mx === my ? x.at - y.at : mx ? 1 : -1;
    return sign * compareValues(x.value, y.value) || x.at - y.at;
  });
  return keyed.map((k) => k.row);
}
