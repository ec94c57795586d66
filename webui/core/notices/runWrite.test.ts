import { afterEach, describe, expect, it } from 'vitest';
import { notices$ } from '../ui/notify.tsx';
import type { AxiosResponse } from 'axios';
import { fakeAnswer } from '../list/fakeAnswer.ts';
import { readNotices, writeNotices } from './texts.ts';
import { runWrite } from './runWrite.ts';

const answer = (code: number, data: unknown, message = ''): AxiosResponse<unknown> =>
  fakeAnswer({ data, error: { code, message } });

describe('notice texts from the record-kind word', () => {
  it('read and write forms', () => {
    expect(readNotices('company')).toEqual({
      success: 'Success get data company',
      serverError: 'Server error: Failed to get data company',
      networkError: 'Network error: Failed to get data company',
      notFound: 'Company not found',
      notFoundAsError: false,
    });
    expect(writeNotices('company', 'delete')).toMatchObject({
      success: 'Success delete data company',
      serverError: 'Server error: Failed to delete data company',
      networkError: 'Network error: Failed to delete data company',
    });
  });
});

describe('runWrite', () => {
  afterEach(() => notices$.dismissAll());
  const texts = writeNotices('company', 'add');

  it.each<[string, () => Promise<AxiosResponse<unknown>>, 'data' | 'error', boolean, string, string]>([
    ['success with a text', async () => answer(0, 'Company C00007 saved'), 'data', true, 'success', 'Company C00007 saved'],
    ['success without a text', async () => answer(0, null), 'data', true, 'success', 'Success add data company'],
    ['error code, text from data', async () => answer(1, 'Name taken', 'db'), 'data', false, 'error', 'Name taken'],
    ['error code, text from message', async () => answer(1, 'Name taken', 'db'), 'error', false, 'error', 'db'],
    ['error code, no text', async () => answer(2, ''), 'data', false, 'error', 'Server error: Failed to add data company'],
    ['failed call', () => Promise.reject(new Error('offline')), 'data', false, 'error', 'Network error: Failed to add data company'],
  ])('%s', async (_, call, failureFrom, ok, noticeKind, text) => {
    const outcome = await runWrite(call, { ...texts, failureFrom });
    expect(outcome.ok).toBe(ok);
    expect(notices$.get().map((n) => [n.kind, n.content])).toEqual([[noticeKind, text]]);
  });
});
