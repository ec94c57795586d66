import { useCallback, useEffect, useRef, useState, type Dispatch, type SetStateAction } from 'react';
import type { AxiosResponse } from 'axios';
import { readList, type ListEnvelope, type ListShape, type Notice, type WriteResult } from '../services/envelope.ts';
import { useDebouncedAction } from '../ui/debounce.ts';
import { useLatestRead } from '../ui/useLatestRead.ts';
import { notify } from '../ui/notify.tsx';
import type { ReadNotices, WriteNotices } from '../notices/texts.ts';
import { runWrite } from '../notices/runWrite.ts';

/** What one read asks for: the keyword and the paging state (page from 0). */
export interface ListQuery {
  keyword: string;
  page: number;
  limit: number;
}

export interface ListControllerOptions<Row> {
  /** Calls the screen's service method with the query (the service turns the paging into `page`/`limit`). */
  load(query: ListQuery): Promise<AxiosResponse<ListEnvelope<Row>>>;
  notices: ReadNotices;
  /** Where the rows sit in the answer (a few lists differ). */
  shape?: ListShape;
  /** The table's size family; the first is the starting size unless `initialLimit` is given. */
  pageSizes: readonly number[];
  initialLimit?: number;
  /**
   * Search and reset keep the page the table shows (a few screens); with "buttons" only
   * "SEARCH" and "Reset Search" keep it, and Enter in the field (`enterSearch`) reads page 0;
   * with "reset" only "Reset Search" keeps it.
   */
  keepPageOnSearch?: boolean | 'buttons' | 'reset';
  /** Read page 0 when the screen starts (default true). */
  autoLoad?: boolean;
  /** Called after each read that gave rows. */
  onLoaded?(rows: Row[], total: number): void;
  /**
   * A read that gets no answer keeps the rows, total and page the table shows (an error code
   * still empties them).
   */
  keepRowsOnNetworkError?: boolean;
  /** After a successful write: page 0 with the starting size (default), or the page shown again. */
  reloadAfterWrite?: 'firstPage' | 'samePage';
  /** Texts over `notices` for the reads a search starts (Enter or "SEARCH"). */
  searchNotices?: Partial<ReadNotices>;
  /** Texts over `notices` for the reads a change of page or page size starts. */
  pageNotices?: Partial<ReadNotices>;
  /** A search goes back to the starting page size too. */
  searchResetsLimit?: boolean;
  /**
   * The rows of a read that the table shows (a screen that hides some); `total` stays the
   * service's count. `onLoaded` gets the shown rows.
   */
  shownRows?(rows: Row[]): Row[];
  /**
   * Reads other than a search (paging, reload, the read after a write) use the keyword of the
   * last search (empty before any), not the text standing in the field.
   */
  pagingUsesSearchedKeyword?: boolean;
  /** The notice of an answer with code 0 and no rows, in place of the success one. */
  emptyNotice?: Notice;
}

export interface ListController<Row> {
  rows: Row[];
  total: number;
  page: number;
  limit: number;
  pageSizes: readonly number[];
  /** The text standing in the search field. */
  keyword: string;
  /** The keyword of the read the table shows. */
  shownKeyword: string;
  loading: boolean;
  /** A write started with `write` is running. */
  saving: boolean;
  setKeyword(text: string): void;
  search(): void;
  /** Enter in the search field: `search`, except that `keepPageOnSearch: 'buttons'` reads page 0. */
  enterSearch(): void;
  resetSearch(): void;
  setPage(page: number): void;
  setLimit(limit: number): void;
  /** Reads the current page again. */
  reload(): void;
  /** After a write: page 0 with the starting size, with the text in the search field. */
  reloadFirstPage(): void;
  /**
   * A create, update or delete of the screen: shows its notice and, when it succeeded, reads
   * page 0 with the starting size and the text in the search field. The screen closes its
   * dialogs and form when `ok`.
   */
  write(call: () => Promise<AxiosResponse<unknown>>, texts: WriteNotices): Promise<WriteResult>;
  /** Row changes made in place (a status switch). */
  setRows: Dispatch<SetStateAction<Row[]>>;
}

export function useListController<Row>(options: ListControllerOptions<Row>): ListController<Row> {
  const startLimit = options.initialLimit ?? options.pageSizes[0] ?? 10;
  const [rows, setRows] = useState<Row[]>([]);
  const [total, setTotal] = useState(0);
  const [page, setPageState] = useState(0);
  const [limit, setLimitState] = useState(startLimit);
  const [keyword, setKeyword] = useState('');
  const [shownKeyword, setShownKeyword] = useState('');
  const [loading, setLoading] = useState(false);
  const [saving, setSaving] = useState(false);

  // Callers may hold an older controller (a write that answers later): read the state from here.
  const now = useRef({ keyword, page, limit });
  now.current = { keyword, page, limit };
  const opts = useRef(options);
  useEffect(() => {
    opts.current = options;
  });
  const latest = useLatestRead();
  // The query whose rows the table shows.
  const shown = useRef<ListQuery>({ keyword: '', page: 0, limit: startLimit });
  // The keyword of the last search ("SEARCH", Enter or reset).
  const searched = useRef('');
  const current = (): ListQuery => (opts.current.pagingUsesSearchedKeyword ? { ...now.current, keyword: searched.current } : { ...now.current });

  const read = useCallback(async (query: ListQuery, from?: 'search' | 'page') => {
    const id = latest.begin();
    const { load, onLoaded, shape, searchNotices, pageNotices } = opts.current;
    const shownRows = (all: Row[]) => opts.current.shownRows?.(all) ?? all;
    const over = from === 'search' ? searchNotices : from === 'page' ? pageNotices : undefined;
    const notices = over ? { ...opts.current.notices, ...over } : opts.current.notices;
    setLoading(true);
    let call: Promise<AxiosResponse<ListEnvelope<Row>>>;
    try {
      call = load(query);
    } catch (error) {
      call = Promise.reject(error);
    }
    const result = await readList<Row>(call, notices, shape);
    if (!latest.isCurrent(id)) return;
    setLoading(false);
    if (result.outcome === 'network' && opts.current.keepRowsOnNetworkError) {
      // The pager goes back to the page whose rows stay.
      const back = shown.current;
      now.current = { ...now.current, page: back.page, limit: back.limit };
      setPageState(back.page);
      setLimitState(back.limit);
    } else {
      shown.current = query;
      setShownKeyword(query.keyword);
      setRows(shownRows(result.rows));
      setTotal(result.total);
    }
    const notice = result.outcome === 'ok' && result.rows.length === 0 && opts.current.emptyNotice ? opts.current.emptyNotice : result.notice;
    if (notice) notify(notice.kind, notice.text);
    if (result.outcome === 'ok') onLoaded?.(shownRows(result.rows), result.total);
  }, []);

  const debouncedRead = useDebouncedAction(read);
  const ask = useCallback(
    (query: ListQuery, from?: 'search' | 'page') => {
      now.current = { ...now.current, page: query.page, limit: query.limit };
      setPageState(query.page);
      setLimitState(query.limit);
      debouncedRead(query, from);
    },
    [debouncedRead],
  );

  useEffect(() => {
    if (opts.current.autoLoad ?? true) ask({ keyword: '', page: 0, limit: startLimit });
    // Starts once; later reads come from the controls.
  }, []);

  const searchPage = () => (opts.current.keepPageOnSearch ? now.current.page : 0);
  const search = (page: number) => {
    searched.current = now.current.keyword;
    ask({ ...now.current, page, limit: opts.current.searchResetsLimit ? startLimit : now.current.limit }, 'search');
  };
  return {
    rows,
    total,
    page,
    limit,
    pageSizes: options.pageSizes,
    keyword,
    shownKeyword,
    loading,
    saving,
    setKeyword: (text) => {
      now.current = { ...now.current, keyword: text };
      setKeyword(text);
    },
    search: () => search(opts.current.keepPageOnSearch === 'reset' ? 0 : searchPage()),
    enterSearch: () => search(opts.current.keepPageOnSearch === 'buttons' || opts.current.keepPageOnSearch === 'reset' ? 0 : searchPage()),
    resetSearch: () => {
      now.current = { ...now.current, keyword: '' };
      searched.current = '';
      setKeyword('');
      ask({ ...now.current, keyword: '', page: searchPage() });
    },
    setPage: (next) => {
      if (next !== now.current.page) ask({ ...current(), page: next }, 'page');
    },
    setLimit: (next) => ask({ ...current(), page: 0, limit: next }, 'page'),
    reload: () => ask(current()),
    reloadFirstPage: () => ask({ ...current(), page: 0, limit: startLimit }),
    write: async (call, texts) => {
      setSaving(true);
      const result = await runWrite(call, texts);
      if (!latest.isMounted()) return result;
      setSaving(false);
      if (result.ok) ask(opts.current.reloadAfterWrite === 'samePage' ? current() : { ...current(), page: 0, limit: startLimit });
      return result;
    },
    setRows,
  };
}
