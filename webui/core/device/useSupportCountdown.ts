import { useCallback, useEffect, useState } from 'react';
import { createCountdowns, type Countdowns, type SecondsMap, type WaitKey } from './countdown.ts';

export interface SupportCountdown {
  /** Wait key to seconds left. */
  secondsMap: SecondsMap;
  /** 20 seconds when none are given; an empty key does nothing, the key 0 counts. */
  startSupportCountdown(key: WaitKey | null | undefined, seconds?: number): void;
  stopSupportCountdown(key?: WaitKey | null): void;
  /** 0 when the key is not counting. */
  getSupportSeconds(key: WaitKey | null | undefined): number;
}

/** A page's countdowns; they all stop when the page closes. */
export function useSupportCountdown(): SupportCountdown {
  const [secondsMap, setSecondsMap] = useState<SecondsMap>({});
  const [countdowns] = useState<Countdowns>(() => createCountdowns(setSecondsMap));
  useEffect(() => () => countdowns.dispose(), [countdowns]);
  return {
    secondsMap,
    startSupportCountdown: useCallback((key, seconds) => countdowns.start(key, seconds), [countdowns]),
    stopSupportCountdown: useCallback((key) => countdowns.stop(key), [countdowns]),
    getSupportSeconds: useCallback((key) => countdowns.seconds(key), [countdowns]),
  };
}
