import { useEffect, useRef, useState } from 'react';
import { notify } from '../../core/ui/notify.tsx';
import { back, forward, LAST_SAMPLE_DELAY_MS, LAST_SAMPLE_NOTICE, PROCESSING_MS } from './sampleWalk.ts';

export interface SampleWalk {
  /** From 1. */
  step: number;
  processing: boolean;
  next(): void;
  previous(): void;
}

/** The walk's position and its short delays; `onDone` runs when the last sample is verified. */
export function useSampleWalk(count: number, onDone: () => void): SampleWalk {
  const [step, setStep] = useState(1);
  const [processing, setProcessing] = useState(false);
  const now = useRef({ step, processing });
  now.current = { step, processing };
  const done = useRef(onDone);
  done.current = onDone;
  const timers = useRef<ReturnType<typeof setTimeout>[]>([]);
  useEffect(() => () => timers.current.forEach(clearTimeout), []);
  const later = (fn: () => void, ms: number) => {
    timers.current.push(setTimeout(fn, ms));
  };

  const next = () => {
    const at = now.current.step;
    if (now.current.processing || forward(at, count).kind === 'none') return;
    now.current = { step: at, processing: true };
    setProcessing(true);
    later(() => {
      setProcessing(false);
      const out = forward(at, count);
      if (out.kind === 'done') {
        notify('success', out.notice);
        setStep(1);
        done.current();
      } else if (out.kind === 'next') {
        setStep(out.step);
        notify('info', out.notice);
        if (out.last) later(() => notify('success', LAST_SAMPLE_NOTICE), LAST_SAMPLE_DELAY_MS);
      }
    }, PROCESSING_MS);
  };

  const previous = () => {
    if (now.current.processing) return;
    const out = back(now.current.step);
    if (!out) return;
    now.current = { ...now.current, step: out.step };
    setStep(out.step);
    notify('info', out.notice);
  };

  return { step, processing, next, previous };
}
