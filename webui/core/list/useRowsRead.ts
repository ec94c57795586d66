import { useCallback, useEffect, useRef, useState, type Dispatch, type SetStateAction } from 'react';
import type { AxiosResponse } from 'axios';
import type { ReadNotices } from '../notices/texts.ts';
import { readList, type ListOutcome, type ListRead, type ListShape, type Notice } from '../services/envelope.ts';
import { useDebouncedAction } from '../ui/debounce.ts';
import { notify } from '../ui/notify.tsx';
import { useLatestRead } from '../ui/useLatestRead.ts';

export interface RowsReadOptions<Row> {
  load(): Promise<AxiosResponse<unknown>>;
  notices: ReadNotices;
  shape?: ListShape;
  /** The notice of an answer with code 0 and no rows, in place of the success one. */
  emptyNotice?: Notice;
  /** A failing answer shows `notices.serverError` whatever its own message says. */
  fixedServerError?: boolean;
  /** Read when the screen starts (default true). */
  autoLoad?: boolean;
  /** After every read, with its outcome (chained reads, sizes taken from the rows). */
  onRead?(read: ListRead<Row>): void;
}

export interface RowsReadController<Row> {
  rows: Row[];
  total: number;
  loading: boolean;
  /** The last read's outcome; null before the first. */
  outcome: ListOutcome | null;
  /** Reads again (debounced). */
  reload(): void;
  setRows: Dispatch<SetStateAction<Row[]>>;
}

/** The rows of one unpaged read (a settings card, a position's list), with its notices. */
export function useRowsRead<Row>(options: RowsReadOptions<Row>): RowsReadController<Row> {
  const [rows, setRows] = useState<Row[]>([]);
  const [total, setTotal] = useState(0);
  const [loading, setLoading] = useState(false);
  const [outcome, setOutcome] = useState<ListOutcome | null>(null);
  const opts = useRef(options);
  useEffect(() => {
    opts.current = options;
  });
  const latest = useLatestRead();
  const read = useCallback(async () => {
    const ticket = latest.begin();
    const { load, notices, shape, emptyNotice, fixedServerError } = opts.current;
    setLoading(true);
    let call: Promise<AxiosResponse<unknown>>;
    try {
      call = load();
    } catch (error) {
      call = Promise.reject(error);
    }
    const result = await readList<Row>(call, notices, shape);
    if (!latest.isCurrent(ticket)) return;
    setLoading(false);
    setRows(result.rows);
    setTotal(result.total);
    setOutcome(result.outcome);
    let shown = result.notice;
    if (result.outcome === 'ok' && result.rows.length === 0 && emptyNotice) shown = emptyNotice;
    if (result.outcome === 'serverError' && fixedServerError) shown = notices.serverError ? { kind: 'error', text: notices.serverError } : null;
    if (shown) notify(shown.kind, shown.text);
    opts.current.onRead?.(result);
  }, [latest]);
  const reload = useDebouncedAction(read);
  useEffect(() => {
    if (opts.current.autoLoad ?? true) reload();
  }, [reload]);
  return { rows, total, loading, outcome, reload, setRows };
}
