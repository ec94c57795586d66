// Reading the trial screens' answers, and the spinner that covers a trial screen while calls run.
import { useCallback, useState } from 'react';
import type { AxiosResponse } from 'axios';
import { readOne } from '../../core/services/envelope.ts';
import { readTrialState, type TrialStateRead } from './trialRules.ts';

export type TrialAnswer<R> =
  | { answered: false }
  /** `ok` for code 0; `message` is the service's text otherwise (the fallback when it gave none). */
  | { answered: true; ok: boolean; message: string; state: TrialStateRead<R> };

/**
 * A trial state (or overwrite, or retrial) answer. A body that is no envelope counts as a failed
 * answer with `failed` as its text.
 */
export async function readTrialAnswer<R>(call: Promise<AxiosResponse<unknown>>, failed: string): Promise<TrialAnswer<R>> {
  const r = await readOne<unknown>(call, { serverError: failed, networkError: failed });
  if (!r.ok && r.reason === 'network') return { answered: false };
  return { answered: true, ok: r.ok, message: r.ok ? '' : r.message || failed, state: readTrialState<R>(r.body) };
}

export interface Spinner {
  busy: boolean;
  /** Runs a call under the spinner; it closes whatever the outcome. */
  spin<T>(work: () => Promise<T>): Promise<T>;
}

export function useSpinner(): Spinner {
  const [count, setCount] = useState(0);
  const spin = useCallback(async <T,>(work: () => Promise<T>): Promise<T> => {
    setCount((n) => n + 1);
    try {
      return await work();
    } finally {
      setCount((n) => n - 1);
    }
  }, []);
  return { busy: count > 0, spin };
}
