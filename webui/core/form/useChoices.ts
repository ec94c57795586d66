import { useCallback, useEffect, useRef, useState } from 'react';
import type { AxiosResponse } from 'axios';
import type { ReadNotices } from '../notices/texts.ts';
import { readList, type ListEnvelope, type ListShape } from '../services/envelope.ts';
import { useDebouncedAction } from '../ui/debounce.ts';
import { notify } from '../ui/notify.tsx';
import { useLatestRead } from '../ui/useLatestRead.ts';

export interface ChoicesOptions<Opt> {
  /** Reads every option at once (most pickers: page 0, limit 0). */
  load(): Promise<AxiosResponse<ListEnvelope<Opt>>>;
  notices: ReadNotices;
  shape?: ListShape;
  /** Read when the screen starts (default true). */
  autoLoad?: boolean;
}

export interface ChoicesController<Opt> {
  options: Opt[];
  loading: boolean;
  reload(): void;
}

/** The options of a picker, read once with the screen's notices; a failed read leaves none. */
export function useChoices<Opt>(options: ChoicesOptions<Opt>): ChoicesController<Opt> {
  const [list, setList] = useState<Opt[]>([]);
  const [loading, setLoading] = useState(false);
  const opts = useRef(options);
  useEffect(() => {
    opts.current = options;
  });
  const latest = useLatestRead();
  const read = useCallback(async () => {
    const ticket = latest.begin();
    const { load, notices, shape } = opts.current;
    setLoading(true);
    let call: Promise<AxiosResponse<ListEnvelope<Opt>>>;
    try {
      call = load();
    } catch (error) {
      call = Promise.reject(error);
    }
    const result = await readList<Opt>(call, notices, shape);
    if (!latest.isCurrent(ticket)) return;
    setLoading(false);
    setList(result.rows);
    if (result.notice) notify(result.notice.kind, result.notice.text);
  }, [latest]);
  const reload = useDebouncedAction(read);
  useEffect(() => {
    if (opts.current.autoLoad ?? true) reload();
  }, [reload]);
  return { options: list, loading, reload };
}
