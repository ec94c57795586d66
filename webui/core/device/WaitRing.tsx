import { useCallback, useSyncExternalStore } from 'react';
import type { WaitKey } from './countdown.ts';
import { CountdownRing } from './CountdownRing.tsx';
import type { CommandWait } from './useCommandWait.ts';

export interface WaitRingProps {
  wait: CommandWait;
  waitKey: WaitKey;
  total?: number;
  size?: number;
}

/** The ring of one wait key, shown while its seconds are above 0; it alone redraws each second. */
export function WaitRing({ wait, waitKey, total, size }: WaitRingProps) {
  const { countdowns } = wait;
  const read = useCallback(() => countdowns.seconds(waitKey), [countdowns, waitKey]);
  const seconds = useSyncExternalStore(countdowns.subscribe, read);
  return seconds > 0 ? <CountdownRing secondsLeft={seconds} total={total} size={size} /> : null;
}
