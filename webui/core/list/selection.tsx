// Row selection for the page a table shows: the header box is checked when every row is chosen
// and indeterminate when some are; a new page (or any new read) starts with none chosen.
import { useCallback, useEffect, useState } from 'react';
import { Checkbox } from '@mui/material';
import type { ListColumn } from './ListPage.tsx';

export interface RowSelection<Row> {
  chosen: Row[];
  isChosen(row: Row): boolean;
  toggle(row: Row): void;
  /** Chooses every row of the page, or none when all are chosen. */
  toggleAll(): void;
  all: boolean;
  some: boolean;
  clear(): void;
}

export function useRowSelection<Row>(rows: readonly Row[], rowKey: (row: Row) => string): RowSelection<Row> {
  const [keys, setKeys] = useState<ReadonlySet<string>>(() => new Set());
  useEffect(() => setKeys(new Set()), [rows]);
  const chosen = rows.filter((r) => keys.has(rowKey(r)));
  const all = rows.length > 0 && chosen.length === rows.length;
  const toggle = useCallback(
    (row: Row) =>
      setKeys((k) => {
        const next = new Set(k);
        const key = rowKey(row);
        if (next.has(key)) next.delete(key);
        else next.add(key);
        return next;
      }),
    [rowKey],
  );
  return {
    chosen,
    isChosen: (row) => keys.has(rowKey(row)),
    toggle,
    toggleAll: () => setKeys(all ? new Set() : new Set(rows.map(rowKey))),
    all,
    some: chosen.length > 0 && !all,
    clear: () => setKeys(new Set()),
  };
}

/** The check-box column of a selection, with the header box for the whole page. */
export function selectCol<Row>(selection: RowSelection<Row>, rowLabel: (row: Row) => string = () => 'Select row'): ListColumn<Row> {
  return {
    id: '__select',
    width: 48,
    label: (
      <Checkbox
        checked={selection.all}
        indeterminate={selection.some}
        onChange={selection.toggleAll}
        slotProps={{ input: { 'aria-label': 'Select all rows' } }}
      />
    ),
    render: (row) => (
      <Checkbox
        checked={selection.isChosen(row)}
        onChange={() => selection.toggle(row)}
        slotProps={{ input: { 'aria-label': rowLabel(row) } }}
      />
    ),
  };
}
