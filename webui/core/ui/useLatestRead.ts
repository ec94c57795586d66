import { useEffect, useRef } from 'react';

export interface LatestRead {
  /** Starts a read; its ticket stays current until the next read starts. */
  begin(): number;
  /** True while the screen is shown and no newer read has started. */
  isCurrent(ticket: number): boolean;
  isMounted(): boolean;
}

/** Only the newest read may fill a screen; an older answer that arrives late, or after the screen is gone, is dropped. */
export function useLatestRead(): LatestRead {
  const last = useRef(0);
  const mounted = useRef(true);
  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);
  const api = useRef<LatestRead>({
    begin: () => ++last.current,
    isCurrent: (ticket) => mounted.current && ticket === last.current,
    isMounted: () => mounted.current,
  });
  return api.current;
}
