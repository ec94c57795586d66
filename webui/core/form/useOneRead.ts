import { useCallback, useEffect, useRef, useState } from 'react';
import type { AxiosResponse } from 'axios';
import type { OneNotices } from '../notices/texts.ts';
import { readOne } from '../services/envelope.ts';
import { useDebouncedAction } from '../ui/debounce.ts';
import { notify } from '../ui/notify.tsx';
import { useLatestRead } from '../ui/useLatestRead.ts';

export interface OneReadOptions {
  load(): Promise<AxiosResponse<unknown>>;
  notices: OneNotices;
  /** Read when the screen starts (default true). */
  autoLoad?: boolean;
  /**
   * Whether a read record has the shape the screen relies on; one that has not counts as a failed
   * read (no value, the network-error text, else the server-error text, instead of the success notice).
   */
  accept?(value: unknown): boolean;
}

export interface OneReadController<T> {
  /** The record; null before a read and after a failed one. */
  value: T | null;
  loading: boolean;
  reload(): void;
  /** Drops the value; a read still under way is dropped too. */
  clear(): void;
}

/** One record read beside a screen's own (the list a picker takes from a parent record). */
export function useOneRead<T>(options: OneReadOptions): OneReadController<T> {
  const [value, setValue] = useState<T | null>(null);
  const [loading, setLoading] = useState(false);
  const opts = useRef(options);
  useEffect(() => {
    opts.current = options;
  });
  const latest = useLatestRead();
  const read = useCallback(async () => {
    const ticket = latest.begin();
    setLoading(true);
    let call: Promise<AxiosResponse<unknown>>;
    try {
      call = opts.current.load();
    } catch (error) {
      call = Promise.reject(error);
    }
    const result = await readOne<T>(call, opts.current.notices);
    if (!latest.isCurrent(ticket)) return;
    setLoading(false);
    const { accept, notices } = opts.current;
    if (result.ok && accept && !accept(result.value)) {
      setValue(null);
      const text = notices.networkError ?? notices.serverError;
      if (text) notify('error', text);
      return;
    }
    setValue(result.ok ? (result.value ?? null) : null);
    if (result.notice) notify(result.notice.kind, result.notice.text);
  }, [latest]);
  const reload = useDebouncedAction(read);
  useEffect(() => {
    if (opts.current.autoLoad ?? true) reload();
  }, [reload]);
  const clear = useCallback(() => {
    latest.begin();
    reload.cancel();
    setLoading(false);
    setValue(null);
  }, [latest, reload]);
  return { value, loading, reload, clear };
}
