import { useEffect, useMemo, useRef } from 'react';

/** Service actions wait this long after the last call before they run. */
export const ACTION_DEBOUNCE_MS = 400;

export interface Debounced<A extends unknown[]> {
  (...args: A): void;
  cancel(): void;
}

/** Trailing debounce: calls within `wait` ms collapse into one, made with the last arguments. */
export function debounce<A extends unknown[]>(fn: (...args: A) => unknown, wait = ACTION_DEBOUNCE_MS): Debounced<A> {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const run = (...args: A) => {
    if (timer !== undefined) clearTimeout(timer);
    timer = setTimeout(() => {
      timer = undefined;
      void fn(...args);
    }, wait);
  };
  run.cancel = () => {
    if (timer !== undefined) clearTimeout(timer);
    timer = undefined;
  };
  return run;
}

/**
 * A stable debounced wrapper around a page's service action. The latest `action` is the one
 * called, so it may close over fresh state; a pending call is dropped when the page unmounts.
 */
export function useDebouncedAction<A extends unknown[]>(
  action: (...args: A) => unknown,
  wait = ACTION_DEBOUNCE_MS,
): Debounced<A> {
  const latest = useRef(action);
  useEffect(() => {
    latest.current = action;
  });
  const debounced = useMemo(() => debounce<A>((...args) => latest.current(...args), wait), [wait]);
  useEffect(() => () => debounced.cancel(), [debounced]);
  return debounced;
}
