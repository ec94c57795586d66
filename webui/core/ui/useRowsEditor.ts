import { useCallback, useState, type Dispatch, type SetStateAction } from 'react';

export interface RowsEditor<Row> {
  editing: boolean;
  /** The edit copy; the shown rows stay as they are until a save takes it. */
  draft: Row[];
  /** Starts editing a copy of the rows. */
  start(rows: readonly Row[]): void;
  /** Drops the copy. */
  cancel(): void;
  /** Ends editing after a save. */
  finish(): void;
  setRow(index: number, update: (row: Row) => Row): void;
  setDraft: Dispatch<SetStateAction<Row[]>>;
}

/** A table edited in place: viewing, or editing a copy that a failed save keeps. */
export function useRowsEditor<Row>(): RowsEditor<Row> {
  const [editing, setEditing] = useState(false);
  const [draft, setDraft] = useState<Row[]>([]);
  const start = useCallback((rows: readonly Row[]) => {
    setDraft(rows.map((r) => (r !== null && typeof r === 'object' ? { ...r } : r)));
    setEditing(true);
  }, []);
  const stop = useCallback(() => {
    setEditing(false);
    setDraft([]);
  }, []);
  const setRow = useCallback((index: number, update: (row: Row) => Row) => {
    setDraft((rows) => rows.map((r, i) => (i === index ? update(r) : r)));
  }, []);
  return { editing, draft, start, cancel: stop, finish: stop, setRow, setDraft };
}
