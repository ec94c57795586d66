// The data of each run-order fold-out: its injections, the injection shown and (on the analysis
// screen) its standard RSD results. Each run order keeps its own, so an open fold-out always shows
// its own group; each has its own 400 ms debounce, so opening two groups quickly loads both.
import { useCallback, useEffect, useRef, useState } from 'react';
import { errorMessage, readList } from '../../core/services/envelope.ts';
import { QcService, type Injection, type RsdResult, type WorkingIds } from '../../core/services/QcService.ts';
import { debounce, type Debounced } from '../../core/ui/debounce.ts';
import { notify } from '../../core/ui/notify.tsx';
import { text, type RunOrderGroup } from './analysis.ts';

export interface RunOrderData {
  injections: readonly Injection[];
  /** Index of the injection shown. */
  selected: number;
  /** Null until read (or after a failed read cleared them). */
  results: readonly RsdResult[] | null;
}

export const EMPTY_RUN_ORDER: RunOrderData = { injections: [], selected: 0, results: null };

const PEAK_NOTICES = {
  success: 'Success get chromatogram details',
  serverError: 'Server error: Failed to get chromatogram details',
  networkError: 'Network error: Failed to get chromatogram details',
  notFoundCase: false,
} as const;

const STANDARD_NOTICES = {
  success: 'Successfully get data result standard RSD.',
  serverError: 'Server error: Failed to get data result standard RSD.',
  networkError: 'Network error: Failed to get data result standard RSD.',
  notFoundCase: false,
} as const;

const NOT_CALCULATED = 'The data has not been calculated yet';

export interface StandardQuery {
  analysisType: string;
  solutionAnalysisType: string;
  purposeOfInjection: string;
}

export interface RunOrdersOptions {
  ids: WorkingIds;
  analysisId: string;
  /** The header's `analysis_type`: set on the analysis screen, whose groups read their standard RSD too. */
  standardAnalysisType?: string;
}

export interface RunOrdersController {
  dataOf(order: string): RunOrderData;
  /** Reads the group's peaks (then, on the analysis screen, its standard RSD). */
  open(group: RunOrderGroup): void;
  /** Reads the group's standard RSD results alone (after a calculation). */
  readStandard(order: string, query: StandardQuery): Promise<void>;
  select(order: string, index: number): void;
  /** Reads are running. */
  busy: boolean;
}

export function useRunOrders({ ids, analysisId, standardAnalysisType }: RunOrdersOptions): RunOrdersController {
  const [data, setData] = useState<ReadonlyMap<string, RunOrderData>>(new Map());
  const [running, setRunning] = useState(0);
  const live = useRef(true);
  const opts = useRef({ ids, analysisId, standardAnalysisType });
  opts.current = { ids, analysisId, standardAnalysisType };
  const debounced = useRef(new Map<string, Debounced<[RunOrderGroup]>>());

  useEffect(() => {
    live.current = true;
    const pending = debounced.current;
    return () => {
      live.current = false;
      for (const d of pending.values()) d.cancel();
    };
  }, []);

  const change = useCallback((order: string, update: (d: RunOrderData) => RunOrderData) => {
    if (!live.current) return;
    setData((all) => new Map(all).set(order, update(all.get(order) ?? EMPTY_RUN_ORDER)));
  }, []);

  const track = useCallback(async <T>(work: () => Promise<T>): Promise<T> => {
    setRunning((n) => n + 1);
    try {
      return await work();
    } finally {
      if (live.current) setRunning((n) => n - 1);
    }
  }, []);

  const readStandard = useCallback(
    (order: string, q: StandardQuery) =>
      track(async () => {
        const { ids: working, analysisId: id } = opts.current;
        const r = await readList<RsdResult>(QcService.getResultStandard(working, id, q.analysisType, q.purposeOfInjection, q.solutionAnalysisType), STANDARD_NOTICES);
        if (r.outcome === 'network') {
          if (r.notice) notify(r.notice.kind, r.notice.text);
          return;
        }
        const results = r.outcome === 'ok' && r.rows.length > 0 ? r.rows : null;
        change(order, (d) => ({ ...d, results }));
        if (r.outcome === 'ok' && r.rows.length === 0) notify('error', errorMessage(r.body) || NOT_CALCULATED);
        else if (r.notice) notify(r.notice.kind, r.notice.text);
      }),
    [change, track],
  );

  const load = useCallback(
    (group: RunOrderGroup) =>
      track(async () => {
        const { ids: working, standardAnalysisType: analysisType } = opts.current;
        const first = group.entries[0];
        const r = await readList<Injection>(
          QcService.getPeakData(working, group.order, text(first?.analysis_id), text(first?.purpose_of_injection)),
          PEAK_NOTICES,
        );
        if (r.outcome === 'ok') change(group.order, (d) => ({ ...d, injections: r.rows, selected: 0 }));
        if (r.notice) notify(r.notice.kind, r.notice.text);
        if (analysisType !== undefined && live.current) {
          await readStandard(group.order, {
            analysisType,
            solutionAnalysisType: text(first?.solution_analysis_type),
            purposeOfInjection: text(first?.purpose_of_injection),
          });
        }
      }),
    [change, readStandard, track],
  );

  const open = useCallback(
    (group: RunOrderGroup) => {
      let d = debounced.current.get(group.order);
      if (!d) {
        d = debounce<[RunOrderGroup]>((g) => load(g));
        debounced.current.set(group.order, d);
      }
      d(group);
    },
    [load],
  );

  const select = useCallback((order: string, index: number) => change(order, (d) => ({ ...d, selected: index })), [change]);
  const dataOf = useCallback((order: string) => data.get(order) ?? EMPTY_RUN_ORDER, [data]);

  return { dataOf, open, readStandard, select, busy: running > 0 };
}
