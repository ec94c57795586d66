// A selection that keeps the order of ticking: a tick appends, an untick removes, and the rows
// ticked on other pages stay chosen.
import { useCallback, useMemo, useState } from 'react';

/** Ticks or unticks a row: appended at the end when new, removed when it was ticked. */
export function toggleTick<Row>(ticked: readonly Row[], row: Row, rowKey: (row: Row) => string): Row[] {
  const key = rowKey(row);
  return ticked.some((r) => rowKey(r) === key) ? ticked.filter((r) => rowKey(r) !== key) : [...ticked, row];
}

export interface TicksController<Row> {
  /** The ticked rows, in the order they were ticked. */
  rows: Row[];
  has(row: Row): boolean;
  toggle(row: Row): void;
  /** Replaces the selection (the current choice, loaded when a picker opens). */
  set(rows: readonly Row[]): void;
  clear(): void;
}

/** A tick selection over rows the screen keeps itself (a form value that "Reset" clears). */
export function ticksOf<Row>(rows: readonly Row[], setRows: (update: (rows: Row[]) => Row[]) => void, rowKey: (row: Row) => string): TicksController<Row> {
  const keys = new Set(rows.map(rowKey));
  return {
    rows: [...rows],
    has: (row) => keys.has(rowKey(row)),
    toggle: (row) => setRows((t) => toggleTick(t, row, rowKey)),
    set: (next) => setRows(() => [...next]),
    clear: () => setRows(() => []),
  };
}

export function useTicks<Row>(rowKey: (row: Row) => string, initial: readonly Row[] = []): TicksController<Row> {
  const [rows, setRows] = useState<Row[]>(() => [...initial]);
  const update = useCallback((f: (rows: Row[]) => Row[]) => setRows(f), []);
  return useMemo(() => ticksOf(rows, update, rowKey), [rows, update, rowKey]);
}
