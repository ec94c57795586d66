import { act, render, renderHook, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { AxiosResponse } from 'axios';
import { Perm } from '../access/permissions.ts';
import { readNotices, writeNotices } from '../notices/texts.ts';
import { notices$ } from '../ui/notify.tsx';
import { PagedTable } from '../ui/PagedTable.tsx';
import { actionsCol, col } from './columns.tsx';
import { fakeAnswer } from './fakeAnswer.ts';
import { ListPage } from './ListPage.tsx';
import { selectCol, useRowSelection } from './selection.tsx';
import { DeleteRowButton, useDeleteConfirm } from './useDeleteConfirm.tsx';
import { useListController, type ListControllerOptions, type ListQuery } from './useListController.ts';

interface Thing {
  thing_id: string;
  thing_name: string;
}
const things = (n: number, from = 0): Thing[] => Array.from({ length: n }, (_, i) => ({ thing_id: `T${from + i}`, thing_name: `THING ${from + i}` }));
const answer = (rows: Thing[], count: number, code = 0, message = '') => fakeAnswer({ data: rows, count, error: { code, message } });
const settle = () => act(() => vi.advanceTimersByTimeAsync(400));
const lastNotice = () => notices$.get().map((n) => [n.kind, n.content]).at(-1);

beforeEach(() => vi.useFakeTimers({ shouldAdvanceTime: true }));
afterEach(() => {
  notices$.dismissAll();
  localStorage.clear();
  vi.useRealTimers();
});

function ThingList({ load, remove }: { load: (q: ListQuery) => Promise<AxiosResponse<unknown>>; remove: (r: Thing) => Promise<AxiosResponse<unknown>> }) {
  const list = useListController<Thing>({ load: load as never, notices: readNotices('thing'), pageSizes: [10, 25] });
  const del = useDeleteConfirm<Thing>({
    list,
    call: remove,
    notices: writeNotices('thing', 'delete'),
    texts: (r) => ({ kind: 'thing', actionLabel: 'Delete Thing', values: [{ label: 'Thing ID: ', value: r.thing_id }] }),
  });
  return (
    <ListPage
      list={list}
      texts={{ title: 'Thing', description: 'Things', searchPlaceholder: 'Search...', plural: 'things', spinnerTitle: 'Loading Thing...', empty: { title: 'No Things Found' } }}
      columns={[col<Thing>('thing_name', 'Thing Name'), actionsCol<Thing>((r) => <DeleteRowButton del={del} row={r} label="Delete Thing" access={Perm.DELETE_MSOLVENT} />)]}
      rowKey={(r) => r.thing_id}
      confirms={[del.confirm]}
    />
  );
}

describe('delete confirmation', () => {
  function setup(remove: (r: Thing) => Promise<AxiosResponse<unknown>>) {
    localStorage.setItem('access_list', JSON.stringify([Perm.DELETE_MSOLVENT]));
    const load = vi.fn(async ({ page }: ListQuery) => answer(things(10, page * 10), 30));
    render(<ThingList load={load} remove={remove} />);
    return { load, remove, user: userEvent.setup({ advanceTimers: vi.advanceTimersByTime }) };
  }

  it('names the row, sends one write however often Delete is pressed, then reads page 0', async () => {
    const remove = vi.fn(async (_: Thing) => fakeAnswer({ data: 'Thing T11 deleted', error: { code: 0, message: '' } }));
    const { load, user } = setup(remove);
    await settle();
    await user.click(screen.getByRole('button', { name: 'Go to next page' }));
    await settle();
    await user.click(screen.getAllByRole('button', { name: 'Delete Thing' })[1]!);
    const dialog = screen.getByRole('dialog');
    expect(within(dialog).getByText('Confirm Deletion')).toBeInTheDocument();
    expect(within(dialog).getByText('You are about to delete the following thing:')).toBeInTheDocument();
    expect(within(dialog).getByText('T11')).toBeInTheDocument();
    load.mockClear();
    await user.dblClick(within(dialog).getByRole('button', { name: 'Delete Thing' }));
    // The write's notice, before the reload that follows replaces it with its own.
    expect(lastNotice()).toEqual(['success', 'Thing T11 deleted']);
    await settle();
    expect(remove).toHaveBeenCalledTimes(1);
    expect(remove).toHaveBeenCalledWith({ thing_id: 'T11', thing_name: 'THING 11' });
    expect(load).toHaveBeenCalledTimes(1);
    expect(load).toHaveBeenCalledWith({ keyword: '', page: 0, limit: 10 });
    await waitFor(() => expect(screen.queryByRole('dialog')).not.toBeInTheDocument());
  });

  it('a failed delete shows its notice and reads nothing; Cancel sends nothing', async () => {
    const remove = vi.fn(async (_: Thing) => fakeAnswer({ data: 'Thing in use', error: { code: 1, message: 'fk' } }));
    const { load, user } = setup(remove);
    await settle();
    await user.click(screen.getAllByRole('button', { name: 'Delete Thing' })[0]!);
    await user.click(within(screen.getByRole('dialog')).getByRole('button', { name: 'Cancel' }));
    await waitFor(() => expect(screen.queryByRole('dialog')).not.toBeInTheDocument());
    expect(remove).not.toHaveBeenCalled();
    await user.click(screen.getAllByRole('button', { name: 'Delete Thing' })[0]!);
    load.mockClear();
    await user.click(within(screen.getByRole('dialog')).getByRole('button', { name: 'Delete Thing' }));
    await settle();
    expect(lastNotice()).toEqual(['error', 'Thing in use']);
    expect(load).not.toHaveBeenCalled();
  });

  it('the row button is left out without its permission', async () => {
    localStorage.setItem('access_list', JSON.stringify([]));
    render(<ThingList load={async () => answer(things(2), 2)} remove={async () => answer([], 0)} />);
    await settle();
    expect(screen.getByText('THING 0')).toBeInTheDocument();
    expect(screen.queryByRole('button', { name: 'Delete Thing' })).not.toBeInTheDocument();
  });
});

describe('list options', () => {
  const ok = async ({ page }: ListQuery) => answer(things(10, page * 10), 40);
  function setup(extra: Partial<ListControllerOptions<Thing>>, load: (q: ListQuery) => Promise<AxiosResponse<unknown>> = ok) {
    const spy = vi.fn(load);
    const hook = renderHook(() => useListController<Thing>({ load: spy as never, notices: readNotices('thing'), pageSizes: [10, 25], ...extra }));
    return { spy, hook };
  }
  const write = async () => fakeAnswer({ data: 'saved', error: { code: 0, message: '' } });

  it.each<[string, Partial<ListControllerOptions<Thing>>, ListQuery]>([
    ['by default a write reads page 0 with the first size', {}, { keyword: '', page: 0, limit: 10 }],
    ['reloadAfterWrite samePage reads the page shown', { reloadAfterWrite: 'samePage' }, { keyword: '', page: 2, limit: 25 }],
  ])('%s', async (_, extra, expected) => {
    const { spy, hook } = setup(extra);
    await settle();
    act(() => hook.result.current.setLimit(25));
    await settle();
    act(() => hook.result.current.setPage(2));
    await settle();
    await act(() => hook.result.current.write(write, writeNotices('thing', 'edit')));
    await settle();
    expect(spy).toHaveBeenLastCalledWith(expected);
  });

  it('a search reads with the search texts and, with searchResetsLimit, the first size', async () => {
    const { spy, hook } = setup({ searchNotices: { networkError: 'Network error: Failed to search data thing' }, searchResetsLimit: true });
    await settle();
    act(() => hook.result.current.setLimit(25));
    await settle();
    spy.mockImplementation(() => Promise.reject(new Error('offline')));
    act(() => hook.result.current.setKeyword('T1'));
    act(() => hook.result.current.search());
    await settle();
    expect(spy).toHaveBeenLastCalledWith({ keyword: 'T1', page: 0, limit: 10 });
    expect(lastNotice()).toEqual(['error', 'Network error: Failed to search data thing']);
    // Other reads keep the read texts.
    act(() => hook.result.current.reload());
    await settle();
    expect(lastNotice()).toEqual(['error', 'Network error: Failed to get data thing']);
  });

  it('a change of page or size reads with the page texts; a reload keeps the read texts', async () => {
    const { spy, hook } = setup({ pageNotices: { networkError: 'Failed to load page' } });
    await settle();
    spy.mockImplementation(() => Promise.reject(new Error('offline')));
    for (const [change, notice] of [
      [() => hook.result.current.setPage(1), 'Failed to load page'],
      [() => hook.result.current.setLimit(25), 'Failed to load page'],
      [() => hook.result.current.reload(), 'Network error: Failed to get data thing'],
    ] as const) {
      act(change);
      await settle();
      expect(lastNotice()).toEqual(['error', notice]);
    }
  });

  it.each<[string, boolean | undefined, [string, string]]>([
    ['with the not-found case, code 1 and count 0 is "not found"', undefined, ['success', 'Thing not found']],
    ['without it, the same answer is a server error', false, ['error', 'no rows']],
  ])('%s', async (_, notFoundCase, notice) => {
    const { hook } = setup({ notices: readNotices('thing', { notFoundCase }) }, async () => answer([], 0, 1, 'no rows'));
    await settle();
    expect(hook.result.current.rows).toEqual([]);
    expect(lastNotice()).toEqual(notice);
  });
});

describe('row selection', () => {
  function Table({ rows }: { rows: Thing[] }) {
    const selection = useRowSelection(rows, (r: Thing) => r.thing_id);
    return (
      <>
        <p>chosen: {selection.chosen.map((r) => r.thing_id).join(',')}</p>
        <PagedTable
          columns={[selectCol(selection, (r) => `Select ${r.thing_id}`), col<Thing>('thing_name', 'Thing Name')]}
          rows={rows}
          rowKey={(r) => r.thing_id}
          page={0}
          limit={10}
          total={rows.length}
          pageSizes={[10]}
          onPageChange={() => undefined}
          onLimitChange={() => undefined}
        />
      </>
    );
  }

  it('the header box is indeterminate for some rows, checked for all; a new page starts empty', async () => {
    const user = userEvent.setup({ advanceTimers: vi.advanceTimersByTime });
    const { rerender } = render(<Table rows={things(3)} />);
    const all = screen.getByLabelText('Select all rows');
    await user.click(screen.getByLabelText('Select T1'));
    expect(all).toHaveAttribute('data-indeterminate', 'true');
    expect(screen.getByText('chosen: T1')).toBeInTheDocument();
    await user.click(all);
    expect(all).toBeChecked();
    expect(screen.getByText('chosen: T0,T1,T2')).toBeInTheDocument();
    await user.click(all);
    expect(screen.getByText('chosen:')).toBeInTheDocument();
    await user.click(screen.getByLabelText('Select T2'));
    rerender(<Table rows={things(3, 10)} />);
    expect(screen.getByText('chosen:')).toBeInTheDocument();
  });
});
