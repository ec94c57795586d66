import { act, renderHook } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { notices$ } from '../ui/notify.tsx';
import type { AxiosResponse } from 'axios';
import type { ListEnvelope } from '../services/envelope.ts';
import { fakeAnswer } from './fakeAnswer.ts';
import { readNotices, writeNotices } from '../notices/texts.ts';
import { useListController, type ListQuery } from './useListController.ts';

interface Company {
  company_id: string;
}

const companies = (n: number): Company[] => Array.from({ length: n }, (_, i) => ({ company_id: `C${i}` }));
type Answer = AxiosResponse<ListEnvelope<Company>>;
const answer = (data: Company[] | string, count: number, code = 0, message = ''): Answer =>
  fakeAnswer({ data: data as Company[], count, error: { code, message } });

function setup(load: (q: ListQuery) => Promise<Answer>, extra = {}) {
  const spy = vi.fn(load);
  const hook = renderHook(() =>
    useListController<Company>({ load: spy, notices: readNotices('company'), pageSizes: [10, 25, 50], ...extra }),
  );
  return { spy, hook };
}

const settle = () => act(() => vi.advanceTimersByTimeAsync(400));
const lastNotice = () => notices$.get().map((n) => [n.kind, n.content]).at(-1);

describe('useListController', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => {
    notices$.dismissAll();
    vi.useRealTimers();
  });

  it('reads page 0 with the first size when it starts', async () => {
    const { spy, hook } = setup(async () => answer(companies(10), 42));
    expect(spy).not.toHaveBeenCalled();
    await settle();
    expect(spy).toHaveBeenCalledTimes(1);
    expect(spy).toHaveBeenCalledWith({ keyword: '', page: 0, limit: 10 });
    expect(hook.result.current.rows).toHaveLength(10);
    expect(hook.result.current.total).toBe(42);
    expect(lastNotice()).toEqual(['success', 'Success get data company']);
  });

  it('three searches within 400 ms make one read with the last keyword, from page 0', async () => {
    const { spy, hook } = setup(async () => answer(companies(10), 42));
    await settle();
    act(() => hook.result.current.setPage(3));
    await settle();
    expect(spy).toHaveBeenLastCalledWith({ keyword: '', page: 3, limit: 10 });

    for (const text of ['A', 'AC', 'ACM']) {
      act(() => hook.result.current.setKeyword(text));
      act(() => hook.result.current.search());
      await act(() => vi.advanceTimersByTimeAsync(100));
    }
    await settle();
    expect(spy).toHaveBeenCalledTimes(3);
    expect(spy).toHaveBeenLastCalledWith({ keyword: 'ACM', page: 0, limit: 10 });
    expect(hook.result.current.page).toBe(0);
  });

  it('a screen that keeps its page searches at the shown page and size', async () => {
    const { spy, hook } = setup(async () => answer(companies(5), 30), { pageSizes: [5, 10, 25], keepPageOnSearch: true });
    await settle();
    expect(spy).toHaveBeenLastCalledWith({ keyword: '', page: 0, limit: 5 });
    act(() => hook.result.current.setPage(2));
    await settle();
    act(() => hook.result.current.setKeyword('X'));
    act(() => hook.result.current.search());
    await settle();
    expect(spy).toHaveBeenLastCalledWith({ keyword: 'X', page: 2, limit: 5 });
  });

  it('"buttons": SEARCH and reset keep the shown page, Enter reads page 0', async () => {
    const { spy, hook } = setup(async () => answer(companies(10), 42), { keepPageOnSearch: 'buttons' });
    await settle();
    act(() => hook.result.current.setPage(2));
    await settle();
    act(() => hook.result.current.setKeyword('X'));
    act(() => hook.result.current.search());
    await settle();
    expect(spy).toHaveBeenLastCalledWith({ keyword: 'X', page: 2, limit: 10 });
    act(() => hook.result.current.resetSearch());
    await settle();
    expect(spy).toHaveBeenLastCalledWith({ keyword: '', page: 2, limit: 10 });
    act(() => hook.result.current.enterSearch());
    await settle();
    expect(spy).toHaveBeenLastCalledWith({ keyword: '', page: 0, limit: 10 });
    expect(hook.result.current.page).toBe(0);
  });

  it('"reset": only "Reset Search" keeps the shown page; SEARCH reads page 0 with the size kept', async () => {
    const { spy, hook } = setup(async () => answer(companies(10), 42), { pageSizes: [10, 25], keepPageOnSearch: 'reset' });
    await settle();
    act(() => hook.result.current.setLimit(25));
    await settle();
    act(() => hook.result.current.setPage(1));
    await settle();
    act(() => hook.result.current.resetSearch());
    await settle();
    expect(spy).toHaveBeenLastCalledWith({ keyword: '', page: 1, limit: 25 });
    act(() => hook.result.current.setKeyword('X'));
    act(() => hook.result.current.search());
    await settle();
    expect(spy).toHaveBeenLastCalledWith({ keyword: 'X', page: 0, limit: 25 });
  });

  it('shownRows hides rows from the table while the total stays the service\'s count', async () => {
    const onLoaded = vi.fn();
    const { hook } = setup(async () => answer(companies(10), 42), { shownRows: (rows: Company[]) => rows.slice(3), onLoaded });
    await settle();
    expect(hook.result.current.rows.map((r) => r.company_id)).toEqual(['C3', 'C4', 'C5', 'C6', 'C7', 'C8', 'C9']);
    expect(hook.result.current.total).toBe(42);
    expect(onLoaded).toHaveBeenCalledWith(hook.result.current.rows, 42);
  });

  it('paging: another size starts at page 0, the shown page reads nothing', async () => {
    const { spy, hook } = setup(async () => answer(companies(10), 42));
    await settle();
    act(() => hook.result.current.setPage(2));
    await settle();
    act(() => hook.result.current.setLimit(25));
    await settle();
    expect(spy).toHaveBeenLastCalledWith({ keyword: '', page: 0, limit: 25 });
    const calls = spy.mock.calls.length;
    act(() => hook.result.current.setPage(0));
    await settle();
    expect(spy).toHaveBeenCalledTimes(calls);
  });

  it('after a write reads page 0 with the starting size and the text in the search field', async () => {
    const { spy, hook } = setup(async () => answer(companies(10), 42));
    await settle();
    act(() => hook.result.current.setKeyword('ACME'));
    act(() => hook.result.current.search());
    await settle();
    act(() => hook.result.current.setLimit(50));
    await settle();
    act(() => hook.result.current.setPage(1));
    await settle();
    // Typed but not searched: the field's text still counts.
    act(() => hook.result.current.setKeyword('ACMEX'));
    act(() => hook.result.current.reloadFirstPage());
    await settle();
    expect(spy).toHaveBeenLastCalledWith({ keyword: 'ACMEX', page: 0, limit: 10 });
    expect(hook.result.current.keyword).toBe('ACMEX');
  });

  it('pagingUsesSearchedKeyword: paging and reloads keep the keyword of the last search, not the typed text', async () => {
    const { spy, hook } = setup(async () => answer(companies(10), 42), { pagingUsesSearchedKeyword: true });
    await settle();
    act(() => hook.result.current.setKeyword('typed only'));
    act(() => hook.result.current.setPage(1));
    await settle();
    expect(spy).toHaveBeenLastCalledWith({ keyword: '', page: 1, limit: 10 });
    act(() => hook.result.current.setKeyword('acme'));
    act(() => hook.result.current.search());
    await settle();
    act(() => hook.result.current.setKeyword('acmex'));
    act(() => hook.result.current.setPage(2));
    await settle();
    expect(spy).toHaveBeenLastCalledWith({ keyword: 'acme', page: 2, limit: 10 });
    act(() => hook.result.current.setLimit(25));
    await settle();
    expect(spy).toHaveBeenLastCalledWith({ keyword: 'acme', page: 0, limit: 25 });
    act(() => hook.result.current.reloadFirstPage());
    await settle();
    expect(spy).toHaveBeenLastCalledWith({ keyword: 'acme', page: 0, limit: 10 });
    expect(hook.result.current.keyword).toBe('acmex');
  });

  it.each([
    ['a saved write reads page 0 again', 0, 'Company deleted', true],
    ['a refused write keeps the table as it is', 1, 'Company in use', false],
  ])('%s', async (_, code, text, reads) => {
    const { spy, hook } = setup(async () => answer(companies(10), 42));
    await settle();
    act(() => hook.result.current.setKeyword('ACME'));
    act(() => hook.result.current.setLimit(25));
    await settle();
    act(() => hook.result.current.setPage(1));
    await settle();
    const before = spy.mock.calls.length;
    let ok: boolean | undefined;
    await act(async () => {
      ok = (await hook.result.current.write(async () => fakeAnswer({ data: text, error: { code, message: '' } }), writeNotices('company', 'delete'))).ok;
    });
    expect(ok).toBe(reads);
    expect(lastNotice()).toEqual([reads ? 'success' : 'error', text]);
    await settle();
    expect(spy.mock.calls.length).toBe(before + (reads ? 1 : 0));
    if (reads) expect(spy).toHaveBeenLastCalledWith({ keyword: 'ACME', page: 0, limit: 10 });
  });

  it('reset clears the keyword and reads again', async () => {
    const { spy, hook } = setup(async () => answer(companies(1), 1));
    await settle();
    act(() => hook.result.current.setKeyword('ACME'));
    act(() => hook.result.current.resetSearch());
    await settle();
    expect(spy).toHaveBeenLastCalledWith({ keyword: '', page: 0, limit: 10 });
    expect(hook.result.current.keyword).toBe('');
  });

  it.each<[string, () => Promise<Answer>, [string, string]]>([
    ['an error code with rows counted shows its message', async () => answer('x', 3, 1, 'Database down'), ['error', 'Database down']],
    ['an error code without a message shows the server-error text', async () => answer('x', 3, 1), ['error', 'Server error: Failed to get data company']],
    ['an error code with count 0 shows the not-found text as a success notice', async () => answer('x', 0, 1, 'ignored'), ['success', 'Company not found']],
    ['a failed call shows the network-error text', () => Promise.reject(new Error('timeout')), ['error', 'Network error: Failed to get data company']],
  ])('%s and empties the table', async (_, failing, notice) => {
    let fail = false;
    const { hook } = setup(() => (fail ? failing() : Promise.resolve(answer(companies(10), 42))));
    await settle();
    expect(hook.result.current.rows).toHaveLength(10);
    fail = true;
    act(() => hook.result.current.reload());
    await settle();
    expect(hook.result.current.rows).toEqual([]);
    expect(hook.result.current.total).toBe(0);
    expect(hook.result.current.loading).toBe(false);
    expect(lastNotice()).toEqual(notice);
  });

  it('the not-found notice can be an error notice', async () => {
    setup(async () => answer('x', 0, 1), { notices: readNotices('HPLC column type', { notFoundAsError: true }) });
    await settle();
    expect(lastNotice()).toEqual(['error', 'HPLC column type not found']);
  });

  it('emptyNotice: an answer with code 0 and no rows shows it in place of the success notice', async () => {
    setup(async () => answer([], 0), { emptyNotice: { kind: 'info', text: 'No logs found' } });
    await settle();
    expect(lastNotice()).toEqual(['info', 'No logs found']);
  });

  it('an older answer arriving after a newer one is dropped', async () => {
    const resolvers: ((a: Answer) => void)[] = [];
    const { hook } = setup(() => new Promise((resolve) => resolvers.push(resolve)));
    await settle();
    act(() => hook.result.current.setPage(1));
    await settle();
    expect(hook.result.current.loading).toBe(true);
    await act(async () => resolvers[1](answer(companies(2), 12)));
    await act(async () => resolvers[0](answer(companies(10), 12)));
    expect(hook.result.current.rows).toHaveLength(2);
  });

  it.each<[string, () => Promise<Answer>, number, number]>([
    ['no answer keeps the rows and the page they belong to', () => Promise.reject(new Error('offline')), 10, 0],
    ['an error code still empties the list', async () => answer('broken', 3, 1), 0, 1],
  ])('keeping rows on a failed read: %s', async (_, second, rows, page) => {
    let call = 0;
    const { hook } = setup(() => (call++ === 0 ? Promise.resolve(answer(companies(10), 30)) : second()), { keepRowsOnNetworkError: true });
    await settle();
    act(() => hook.result.current.setPage(1));
    await settle();
    expect([hook.result.current.rows.length, hook.result.current.page]).toEqual([rows, page]);
  });
});
