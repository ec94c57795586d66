import { useCallback, useState } from 'react';

export interface BusyParts {
  /** The report function of one part (feed it to `useBusyReport` or a part's `onBusy`). */
  busyOf(part: string): (busy: boolean) => void;
  /** Some part reads or writes. */
  busy: boolean;
}

/** The owner's side of `useBusyReport`: one spinner for every part of a screen. */
export function useBusyParts(): BusyParts {
  const [parts, setParts] = useState<Readonly<Record<string, boolean>>>({});
  const busyOf = useCallback((part: string) => (on: boolean) => setParts((p) => (Boolean(p[part]) === on ? p : { ...p, [part]: on })), []);
  return { busyOf, busy: Object.values(parts).some(Boolean) };
}
