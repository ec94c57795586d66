// Shared set-up of the page component tests: fake timers, empty storage and notices per case.
import { act, cleanup } from '@testing-library/react';
import { afterEach, beforeEach, vi } from 'vitest';
import { ACTION_DEBOUNCE_MS } from '../ui/debounce.ts';
import { notices$ } from '../ui/notify.tsx';

export function usePageTestLifecycle(): void {
  beforeEach(() => {
    vi.useFakeTimers();
    localStorage.clear();
    notices$.dismissAll();
  });
  afterEach(() => {
    cleanup();
    vi.useRealTimers();
    vi.clearAllMocks();
  });
}

/** Lets a debounced action fire. */
export async function afterDebounce(): Promise<void> {
  await act(async () => {
    await vi.advanceTimersByTimeAsync(ACTION_DEBOUNCE_MS);
  });
}
