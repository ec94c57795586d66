import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { EmptyTableRow } from './EmptyTableRow.tsx';
import { PagedTable } from './PagedTable.tsx';
import { showingText } from './paging.ts';

describe('showingText', () => {
  it.each([
    [10, 42, 'companies', 'Showing 10 of 42 companies'],
    [0, 0, 'HPLC columns', 'Showing 0 of 0 HPLC columns'],
    [2, 2, 'users', 'Showing 2 of 2 users'],
  ])('%i of %i %s', (shown, total, plural, text) => {
    expect(showingText(shown, total, plural)).toBe(text);
  });
});

function renderEmpty(props: { keyword?: string; onAdd?: () => void; keywordLine?: string }) {
  return render(
    <table>
      <tbody>
        <EmptyTableRow
          colSpan={5}
          title="No Companies Found"
          noneLine="No companies available in the system"
          addLabel="Add First Company"
          {...props}
        />
      </tbody>
    </table>,
  );
}

describe('EmptyTableRow', () => {
  it('without a keyword: the title, the none line and the add button', async () => {
    const onAdd = vi.fn();
    renderEmpty({ onAdd });
    expect(screen.getByText('No Companies Found')).toBeInTheDocument();
    expect(screen.getByText('No companies available in the system')).toBeInTheDocument();
    await userEvent.click(screen.getByRole('button', { name: 'Add First Company' }));
    expect(onAdd).toHaveBeenCalledTimes(1);
    expect(screen.getByRole('cell')).toHaveAttribute('colspan', '5');
  });

  it('with a keyword: the keyword in double quotes; no button for users who may not add', () => {
    renderEmpty({ keyword: 'ACME' });
    expect(screen.getByText('No results found for "ACME"')).toBeInTheDocument();
    expect(screen.queryByText('No companies available in the system')).not.toBeInTheDocument();
    expect(screen.queryByRole('button')).not.toBeInTheDocument();
  });

  it('with a keyword and a keyword line: that line, and no add button even for users who may add', () => {
    renderEmpty({ keyword: 'ACME', keywordLine: 'Try adjusting your search criteria', onAdd: vi.fn() });
    expect(screen.getByText('Try adjusting your search criteria')).toBeInTheDocument();
    expect(screen.queryByText(/No results found/)).not.toBeInTheDocument();
    expect(screen.queryByRole('button')).not.toBeInTheDocument();
  });
});

describe('PagedTable', () => {
  const columns = [{ id: 'name', label: 'Name', render: (r: { name: string }) => r.name }];
  const rows = Array.from({ length: 10 }, (_, i) => ({ name: `ROW ${i}` }));

  it('moves pages and sizes', async () => {
    const user = userEvent.setup();
    const onPageChange = vi.fn();
    const onLimitChange = vi.fn();
    render(
      <PagedTable
        columns={columns}
        rows={rows}
        rowKey={(r) => r.name}
        page={0}
        limit={10}
        total={42}
        pageSizes={[10, 25, 50]}
        onPageChange={onPageChange}
        onLimitChange={onLimitChange}
      />,
    );
    expect(screen.getAllByRole('row')).toHaveLength(11);
    await user.click(screen.getByRole('button', { name: /next page/i }));
    expect(onPageChange).toHaveBeenCalledWith(1);
    await user.click(screen.getByRole('combobox'));
    await user.click(screen.getByRole('option', { name: '25' }));
    expect(onLimitChange).toHaveBeenCalledWith(25);
  });

  it('draws the empty row across the columns and can hide the pager', () => {
    render(
      <PagedTable
        columns={columns}
        rows={[]}
        rowKey={(r) => r.name}
        page={0}
        limit={5}
        total={0}
        pageSizes={[5, 10, 25]}
        onPageChange={() => {}}
        onLimitChange={() => {}}
        empty={{ title: 'No sub components found' }}
        hidePagerWhenEmpty
      />,
    );
    expect(screen.getByText('No sub components found')).toBeInTheDocument();
    expect(screen.queryByRole('button', { name: /next page/i })).not.toBeInTheDocument();
  });
});
