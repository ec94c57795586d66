import { act, render } from '@testing-library/react';
import type { AxiosResponse } from 'axios';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { ReadNotices } from '../notices/texts.ts';
import { badAnswers } from '../testing/badAnswers.ts';
import { notices$ } from '../ui/notify.tsx';
import { fakeAnswer } from './fakeAnswer.ts';
import { useRowsRead, type RowsReadOptions } from './useRowsRead.ts';

const NOTICES: ReadNotices = { success: 'Loaded', serverError: 'Server error: Failed', networkError: 'Network error: Failed', notFoundCase: false };
const lastNotice = () => notices$.get().map((n) => [n.kind, n.content]).at(-1);

function Rows(props: Omit<RowsReadOptions<{ id: string }>, 'notices'> & { notices?: ReadNotices }) {
  const read = useRowsRead<{ id: string }>({ notices: NOTICES, ...props });
  return <output>{`${read.outcome ?? 'none'}: ${read.rows.length} of ${read.total}`}</output>;
}

async function shown(props: Parameters<typeof Rows>[0]) {
  const view = render(<Rows {...props} />);
  await act(() => vi.advanceTimersByTimeAsync(400));
  return view.container.textContent;
}

describe('rows of one read', () => {
  beforeEach(() => {
    vi.useFakeTimers();
    notices$.dismissAll();
  });
  afterEach(() => vi.useRealTimers());

  it.each(badAnswers.map((b) => [b.name, b] as const))('%s: a notice, no rows, no crash', async (name, bad) => {
    const text = await shown({ load: bad.call });
    expect(text).toMatch(/: 0 of 0$/);
    expect(lastNotice()).toEqual(name === 'code 0 but data an object' ? ['success', 'Loaded'] : ['error', name === 'service down' || name === 'HTTP 500' ? 'Network error: Failed' : 'Server error: Failed']);
  });

  it.each<[string, Partial<RowsReadOptions<{ id: string }>>, unknown, string, unknown[]]>([
    ['rows', {}, { data: [{ id: 'a' }], count: 4, error: { code: 0, message: '' } }, 'ok: 1 of 4', ['success', 'Loaded']],
    ['no rows: the empty notice instead', { emptyNotice: { kind: 'info', text: 'None yet' } }, { data: [], count: 0, error: { code: 0, message: '' } }, 'ok: 0 of 0', ['info', 'None yet']],
    ['rows in error.message', { shape: 'errorMessage' }, { data: null, error: { code: 0, message: [{ id: 'a' }, { id: 'b' }] } }, 'ok: 2 of 2', ['success', 'Loaded']],
    ['the answer\'s own failure text', {}, { data: null, error: { code: 1, message: 'db down' } }, 'serverError: 0 of 0', ['error', 'db down']],
    ['the page\'s fixed failure text', { fixedServerError: true }, { data: null, error: { code: 1, message: 'db down' } }, 'serverError: 0 of 0', ['error', 'Server error: Failed']],
  ])('%s', async (_name, options, body, text, notice) => {
    expect(await shown({ load: () => Promise.resolve(fakeAnswer(body) as AxiosResponse<never>), ...options })).toBe(text);
    expect(lastNotice()).toEqual(notice);
  });
});
