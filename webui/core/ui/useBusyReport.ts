import { useEffect, useRef } from 'react';

/** Tells the owner while a part of its screen reads or writes, so one spinner covers them all. */
export function useBusyReport(onBusy: (busy: boolean) => void, busy: boolean): void {
  const report = useRef(onBusy);
  report.current = onBusy;
  useEffect(() => {
    report.current(busy);
  }, [busy]);
  useEffect(() => () => report.current(false), []);
}
