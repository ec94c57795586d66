import { renderHook } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { debounce, useDebouncedAction } from './debounce.ts';

describe('debounce', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('collapses calls within 400 ms into one with the last arguments, 400 ms after the last', () => {
    const fn = vi.fn();
    const d = debounce(fn);
    d('A');
    vi.advanceTimersByTime(399);
    d('AB');
    vi.advanceTimersByTime(399);
    d('ABC');
    vi.advanceTimersByTime(399);
    expect(fn).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(fn).toHaveBeenCalledTimes(1);
    expect(fn).toHaveBeenCalledWith('ABC');
  });

  it('calls again for calls 400 ms apart', () => {
    const fn = vi.fn();
    const d = debounce(fn);
    d(1);
    vi.advanceTimersByTime(400);
    d(2);
    vi.advanceTimersByTime(400);
    expect(fn.mock.calls).toEqual([[1], [2]]);
  });

  it('hook calls the latest action and drops a pending call on unmount', () => {
    const first = vi.fn();
    const second = vi.fn();
    const { result, rerender, unmount } = renderHook(({ action }) => useDebouncedAction(action), {
      initialProps: { action: first },
    });
    const stable = result.current;
    result.current('x');
    rerender({ action: second });
    expect(result.current).toBe(stable);
    vi.advanceTimersByTime(400);
    expect(first).not.toHaveBeenCalled();
    expect(second).toHaveBeenCalledWith('x');

    result.current('y');
    unmount();
    vi.advanceTimersByTime(400);
    expect(second).toHaveBeenCalledTimes(1);
  });
});
