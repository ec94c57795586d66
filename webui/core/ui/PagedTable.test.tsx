import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { PagedTable, type Column } from './PagedTable.tsx';

interface Row {
  id: string;
  level: string;
}

describe('PagedTable memoRows', () => {
  it('redraws only the rows whose object changed', () => {
    const drawn: string[] = [];
    const columns: Column<Row>[] = [{ id: 'level', label: 'Level', render: (r) => (drawn.push(r.id), r.level) }];
    const rows = [{ id: 'a', level: 'FULL' }, { id: 'b', level: 'FULL' }, { id: 'c', level: 'FULL' }];
    const table = (list: Row[]) => (
      <PagedTable columns={columns} rows={list} rowKey={(r) => r.id} page={0} limit={10} total={list.length} pageSizes={[10]} onPageChange={() => {}} onLimitChange={() => {}} memoRows />
    );
    const view = render(table(rows));
    drawn.length = 0;
    view.rerender(table([rows[0]!, { id: 'b', level: 'EMPTY' }, rows[2]!]));
    expect(drawn).toEqual(['b']);
    expect(view.getAllByRole('cell').map((c) => c.textContent)).toEqual(['FULL', 'EMPTY', 'FULL']);
  });

  it('with cellOf, redraws a cell only when what it draws from changes', () => {
    const drawn: string[] = [];
    const columns: Column<Row>[] = [
      { id: 'id', label: 'Id', render: (r) => (drawn.push(`id ${r.id}`), r.id), cellOf: (r) => r.id },
      { id: 'level', label: 'Level', render: (r) => (drawn.push(`level ${r.id}`), r.level), cellOf: (r) => r.level },
    ];
    const table = (list: Row[]) => (
      <PagedTable columns={columns} rows={list} rowKey={(r) => r.id} page={0} limit={10} total={list.length} pageSizes={[10]} onPageChange={() => {}} onLimitChange={() => {}} memoRows />
    );
    const view = render(table([{ id: 'a', level: 'FULL' }, { id: 'b', level: 'FULL' }]));
    drawn.length = 0;
    view.rerender(table([{ id: 'a', level: 'FULL' }, { id: 'b', level: 'EMPTY' }]));
    expect(drawn).toEqual(['level b']);
    expect(view.getAllByRole('cell').map((c) => c.textContent)).toEqual(['a', 'FULL', 'b', 'EMPTY']);
  });
});

describe('PagedTable header and pager', () => {
  it('call the handlers of the latest draw', () => {
    const columns: Column<Row>[] = [{ id: 'level', label: 'Level', render: (r) => r.level, sortKey: 'level' }];
    const rows = Array.from({ length: 25 }, (_, k) => ({ id: String(k), level: 'FULL' }));
    const table = (onPageChange: (p: number) => void, onSort: (k: string) => void) => (
      <PagedTable columns={columns} rows={rows.slice(0, 10)} rowKey={(r) => r.id} page={0} limit={10} total={25} pageSizes={[10]} onPageChange={onPageChange} onLimitChange={() => {}} onSort={onSort} sort={null} />
    );
    const [firstPage, firstSort, page, sort] = [vi.fn(), vi.fn(), vi.fn(), vi.fn()];
    const view = render(table(firstPage, firstSort));
    view.rerender(table(page, sort));
    fireEvent.click(screen.getByRole('button', { name: /next page/i }));
    fireEvent.click(screen.getByText('Level'));
    expect([firstPage.mock.calls, firstSort.mock.calls]).toEqual([[], []]);
    expect([page.mock.calls, sort.mock.calls]).toEqual([[[1]], [['level']]]);
  });
});
