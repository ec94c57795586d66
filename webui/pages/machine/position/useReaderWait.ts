// The wait for the RFID reader after an accepted scan: it ends with an event, with "Cancel", or by
// itself after 20 seconds, as a device command's wait does.
import { useCallback, useEffect, useRef, useState } from 'react';
import { notify } from '../../../core/ui/notify.tsx';

export const READER_WAIT_MS = 20_000;
export const READER_TIMEOUT_TEXT = 'No RFID tag was read within 20 seconds. Please scan again.';

export interface ReaderWait {
  waiting: boolean;
  start(): void;
  /** Ends the wait (an event came, the scan was refused, or the user gave up). */
  stop(): void;
}

export function useReaderWait(): ReaderWait {
  const [waiting, setWaiting] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const stop = useCallback(() => {
    clearTimeout(timer.current);
    timer.current = undefined;
    setWaiting(false);
  }, []);
  const start = useCallback(() => {
    clearTimeout(timer.current);
    setWaiting(true);
    timer.current = setTimeout(() => {
      timer.current = undefined;
      setWaiting(false);
      notify('info', READER_TIMEOUT_TEXT);
    }, READER_WAIT_MS);
  }, []);
  useEffect(() => () => clearTimeout(timer.current), []);
  return { waiting, start, stop };
}
