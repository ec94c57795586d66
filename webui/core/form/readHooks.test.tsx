// The two read hooks of forms beside the kit's readers: one record read, and the options that
// follow a parent choice. Each shows its notice and never breaks on a bad answer; a late answer
// for an earlier parent never replaces the options of the current one.
import { act, renderHook } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import type { AxiosResponse } from 'axios';
import { fakeAnswer } from '../list/fakeAnswer.ts';
import { badAnswers } from '../testing/badAnswers.ts';
import { afterDebounce, usePageTestLifecycle } from '../testing/pageTest.ts';
import { notices$ } from '../ui/notify.tsx';
import { useDependentChoices } from './useDependentChoices.ts';
import { useOneRead } from './useOneRead.ts';

const TEXTS = { success: 'Success get data thing', serverError: 'Server error: Failed to get data thing', networkError: 'Network error: Failed to get data thing', notFoundCase: false };
const lastNotice = () => notices$.get().map((n) => [n.kind, n.content]).at(-1);
const isNetwork = (name: string) => name === 'service down' || name === 'HTTP 500';

describe('read hooks against bad answers', () => {
  usePageTestLifecycle();

  it.each(badAnswers.map((b) => [b.name, b] as const))('one record (%s)', async (name, bad) => {
    const { result } = renderHook(() => useOneRead<{ id: string }>({ load: bad.call, notices: TEXTS }));
    await afterDebounce();
    expect(result.current.loading).toBe(false);
    if (bad.writeFails) {
      expect(result.current.value).toBeNull();
      expect(lastNotice()).toEqual(['error', isNetwork(name) ? TEXTS.networkError : TEXTS.serverError]);
    }
  });

  it.each(badAnswers.map((b) => [b.name, b] as const))('options of a parent (%s)', async (name, bad) => {
    const { result } = renderHook(() => useDependentChoices<{ id: string }>({ load: bad.call, notices: TEXTS }));
    act(() => result.current.choose('P1'));
    await afterDebounce();
    expect(result.current.options).toEqual([]);
    expect(result.current.loading).toBe(false);
    expect(lastNotice()).toEqual(bad.writeFails ? ['error', isNetwork(name) ? TEXTS.networkError : TEXTS.serverError] : ['success', TEXTS.success]);
  });
});

describe('options of a parent', () => {
  usePageTestLifecycle();

  const answer = (rows: { id: string }[], ms: number) =>
    new Promise<AxiosResponse<never>>((resolve) => setTimeout(() => resolve(fakeAnswer({ data: rows, count: rows.length, error: { code: 0, message: '' } }) as AxiosResponse<never>), ms));

  it('a slow answer for the parent chosen before is dropped; a new choice empties the options at once', async () => {
    const slow = { P1: 2000, P2: 10 } as Record<string, number>;
    const { result } = renderHook(() => useDependentChoices<{ id: string }>({ load: (p) => answer([{ id: `${p}-a` }], slow[p]!), notices: TEXTS }));
    act(() => result.current.choose('P1'));
    await afterDebounce();
    act(() => result.current.choose('P2'));
    expect(result.current.options).toEqual([]);
    await afterDebounce();
    await act(async () => {
      await vi.advanceTimersByTimeAsync(2100);
    });
    expect(result.current.options).toEqual([{ id: 'P2-a' }]);
    expect(result.current.parentId).toBe('P2');
  });

  it('choosing nothing clears without a read', async () => {
    let reads = 0;
    const { result } = renderHook(() => useDependentChoices<{ id: string }>({ load: () => (reads++, answer([{ id: 'x' }], 0)), notices: TEXTS }));
    act(() => result.current.choose(''));
    await afterDebounce();
    expect(reads).toBe(0);
    expect(result.current.options).toEqual([]);
  });
});
