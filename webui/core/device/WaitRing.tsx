import { useCallback, useLayoutEffect, useRef, useSyncExternalStore } from 'react';
import type { WaitKey } from './countdown.ts';
import { RingShape, ringCaption, ringOffset, ringValue } from './CountdownRing.tsx';
import type { CommandWait } from './useCommandWait.ts';

export interface WaitRingProps {
  wait: CommandWait;
  waitKey: WaitKey;
  total?: number;
  size?: number;
}

/**
 * The ring of one wait key, shown while its seconds are above 0. React draws it when it appears
 * and goes; each second in between only its arc and caption are rewritten, so a page with dozens
 * of waits spends next to nothing on their ticks.
 */
export function WaitRing({ wait, waitKey, total = 20, size = 36 }: WaitRingProps) {
  const { countdowns } = wait;
  const visible = useSyncExternalStore(countdowns.subscribe, useCallback(() => countdowns.seconds(waitKey) > 0, [countdowns, waitKey]));
  const arc = useRef<SVGCircleElement>(null);
  const caption = useRef<HTMLSpanElement>(null);
  useLayoutEffect(() => {
    if (!visible) return undefined;
    let shown = -1;
    const draw = () => {
      const seconds = countdowns.seconds(waitKey);
      if (seconds === shown || seconds <= 0) return;
      shown = seconds;
      arc.current?.setAttribute('stroke-dashoffset', ringOffset(ringValue(seconds, total)));
      if (caption.current) caption.current.textContent = ringCaption(seconds);
    };
    draw();
    return countdowns.subscribe(draw);
  }, [visible, countdowns, waitKey, total]);
  if (!visible) return null;
  const seconds = countdowns.seconds(waitKey);
  return <RingShape value={ringValue(seconds, total)} caption={ringCaption(seconds)} size={size} arcRef={arc} captionRef={caption} />;
}
