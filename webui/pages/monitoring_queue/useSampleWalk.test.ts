import { act, renderHook } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { usePageTestLifecycle } from '../../core/testing/pageTest.ts';
import { notices$ } from '../../core/ui/notify.tsx';
import { useSampleWalk } from './useSampleWalk.ts';

const shown = () => notices$.get().map((n) => [n.kind, n.content]);
const wait = (ms: number) => act(() => vi.advanceTimersByTimeAsync(ms));

describe('useSampleWalk', () => {
  usePageTestLifecycle();

  it('steps after 300 ms of processing, announces the last sample 500 ms later, and finishes back at step 1', async () => {
    const done = vi.fn();
    const { result } = renderHook(() => useSampleWalk(2, done));
    act(() => result.current.next());
    act(() => result.current.next());
    expect(result.current).toMatchObject({ step: 1, processing: true });
    await wait(299);
    expect(result.current.step).toBe(1);
    await wait(1);
    expect(result.current).toMatchObject({ step: 2, processing: false });
    expect(shown()).toEqual([['info', 'Moving to step 2 of 2']]);
    await wait(500);
    expect(shown().at(-1)).toEqual(['success', 'Last sample! Click Next again to finish.']);

    act(() => result.current.next());
    await wait(300);
    expect(done).toHaveBeenCalledTimes(1);
    expect(result.current.step).toBe(1);
    expect(shown().at(-1)).toEqual(['success', 'All sample mappings verified!']);
  });

  it('goes back one step with its notice, never before step 1, and does nothing without samples', async () => {
    const done = vi.fn();
    const { result } = renderHook(() => useSampleWalk(3, done));
    act(() => result.current.previous());
    expect(shown()).toEqual([]);
    act(() => result.current.next());
    await wait(300);
    act(() => result.current.previous());
    expect(result.current.step).toBe(1);
    expect(shown().at(-1)).toEqual(['info', 'Moving back to step 1']);

    const empty = renderHook(() => useSampleWalk(0, done));
    act(() => empty.result.current.next());
    await wait(1000);
    expect(empty.result.current).toMatchObject({ step: 1, processing: false });
    expect(done).not.toHaveBeenCalled();
  });
});
