// The wait every device command starts: a countdown and at most one 20-second timer per wait
// key. A reply releases the key; a timer that fires first releases it and tells the page.
// The page redraws when a key starts or stops waiting; the seconds in between redraw only the
// rings that show them (`WaitRing`), so many waits at once cost little.
import { useCallback, useEffect, useRef, useState } from 'react';
import { createCountdowns, DEFAULT_COUNTDOWN_SECONDS, waitKeyOf, type Countdowns, type WaitKey } from './countdown.ts';

export const COMMAND_WAIT_MS = 20_000;

export interface CommandWaitOptions {
  /** The key's timer fired before its reply: the controls are released already. */
  onTimeout?(key: string): void;
}

export interface CommandWait {
  /** The page's countdowns, for `WaitRing` (and `useSyncExternalStore`). */
  countdowns: Countdowns;
  /** Seconds left of the key's countdown now (0 when none); not a reason to redraw. */
  seconds(key: WaitKey | null | undefined): number;
  /** The key waits for its reply (sent, neither answered nor timed out). */
  isWaiting(key: WaitKey | null | undefined): boolean;
  /** Starts the key's countdown at 20 and arms a new timer (an older one of the key is cancelled). */
  begin(key: WaitKey | null | undefined): void;
  /** A reply (or a failed send): cancels the key's timer and stops its countdown. True when it was waiting. */
  release(key: WaitKey | null | undefined): boolean;
}

export function useCommandWait(options: CommandWaitOptions = {}): CommandWait {
  const [countdowns] = useState(() => createCountdowns());
  const timers = useRef(new Map<string, ReturnType<typeof setTimeout>>());
  const [waiting, setWaiting] = useState<ReadonlySet<string>>(() => new Set());
  const onTimeout = useRef(options.onTimeout);
  onTimeout.current = options.onTimeout;

  const mark = useCallback((key: string, on: boolean) => {
    setWaiting((set) => {
      if (set.has(key) === on) return set;
      const next = new Set(set);
      if (on) next.add(key);
      else next.delete(key);
      return next;
    });
  }, []);

  const release = useCallback(
    (key: WaitKey | null | undefined) => {
      const k = waitKeyOf(key);
      if (k === null) return false;
      const timer = timers.current.get(k);
      if (timer !== undefined) clearTimeout(timer);
      timers.current.delete(k);
      countdowns.stop(k);
      mark(k, false);
      return timer !== undefined;
    },
    [countdowns, mark],
  );

  const begin = useCallback(
    (key: WaitKey | null | undefined) => {
      const k = waitKeyOf(key);
      if (k === null) return;
      countdowns.start(k, DEFAULT_COUNTDOWN_SECONDS);
      const old = timers.current.get(k);
      if (old !== undefined) clearTimeout(old);
      timers.current.set(
        k,
        setTimeout(() => {
          timers.current.delete(k);
          countdowns.stop(k);
          mark(k, false);
          onTimeout.current?.(k);
        }, COMMAND_WAIT_MS),
      );
      mark(k, true);
    },
    [countdowns, mark],
  );

  useEffect(() => {
    const table = timers.current;
    return () => {
      for (const timer of table.values()) clearTimeout(timer);
      table.clear();
      countdowns.dispose();
    };
  }, [countdowns]);

  return {
    countdowns,
    seconds: countdowns.seconds,
    isWaiting: (key) => {
      const k = waitKeyOf(key);
      return k !== null && waiting.has(k);
    },
    begin,
    release,
  };
}
