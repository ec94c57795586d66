import { useCallback, useEffect, useRef, useState } from 'react';
import type { AxiosResponse } from 'axios';
import type { ReadNotices } from '../notices/texts.ts';
import { readList, type ListEnvelope } from '../services/envelope.ts';
import { useDebouncedAction } from '../ui/debounce.ts';
import { notify } from '../ui/notify.tsx';
import { useLatestRead } from '../ui/useLatestRead.ts';

export interface DependentChoicesOptions<Opt> {
  /** Reads the options that belong to the chosen parent (a component type's sub-components). */
  load(parentId: string): Promise<AxiosResponse<ListEnvelope<Opt>>>;
  notices: ReadNotices;
}

export interface DependentChoicesController<Opt> {
  options: Opt[];
  loading: boolean;
  /** The parent whose options are shown ("" for none). */
  parentId: string;
  /** Reads the options of another parent; the old ones go at once, so none of them can be chosen. */
  choose(parentId: string): void;
  clear(): void;
}

/** The second field of a cascade: its options follow the first field's choice. */
export function useDependentChoices<Opt>(options: DependentChoicesOptions<Opt>): DependentChoicesController<Opt> {
  const [list, setList] = useState<Opt[]>([]);
  const [loading, setLoading] = useState(false);
  const [parentId, setParentId] = useState('');
  const opts = useRef(options);
  useEffect(() => {
    opts.current = options;
  });
  const latest = useLatestRead();
  const read = useCallback(
    async (parent: string, ticket: number) => {
      let call: Promise<AxiosResponse<ListEnvelope<Opt>>>;
      try {
        call = opts.current.load(parent);
      } catch (error) {
        call = Promise.reject(error);
      }
      const result = await readList<Opt>(call, opts.current.notices);
      // A later choice (or a clear) wins over an answer that arrives late.
      if (!latest.isCurrent(ticket)) return;
      setLoading(false);
      setList(result.rows);
      if (result.notice) notify(result.notice.kind, result.notice.text);
    },
    [latest],
  );
  const debouncedRead = useDebouncedAction(read);
  const clear = useCallback(() => {
    latest.begin();
    debouncedRead.cancel();
    setList([]);
    setLoading(false);
    setParentId('');
  }, [latest, debouncedRead]);
  const choose = useCallback(
    (parent: string) => {
      if (parent === '') {
        clear();
        return;
      }
      const ticket = latest.begin();
      setList([]);
      setLoading(true);
      setParentId(parent);
      debouncedRead(parent, ticket);
    },
    [latest, debouncedRead, clear],
  );
  return { options: list, loading, parentId, choose, clear };
}
