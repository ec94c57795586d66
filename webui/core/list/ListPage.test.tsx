import { act, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { MemoryRouter, Route, Routes } from 'react-router-dom';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { Perm } from '../access/permissions.ts';
import { notices$ } from '../ui/notify.tsx';
import type { AxiosResponse } from 'axios';
import type { ListEnvelope } from '../services/envelope.ts';
import { fakeAnswer } from './fakeAnswer.ts';
import { ListPage, type ListColumn } from './ListPage.tsx';
import { readNotices } from '../notices/texts.ts';
import { useListController, type ListQuery } from './useListController.ts';

interface Company {
  company_id: string;
  company_name: string;
}

const DATA: Company[] = [
  { company_id: 'C00001', company_name: 'ACME' },
  { company_id: 'C00002', company_name: 'BETA' },
];

const columns: ListColumn<Company>[] = [
  { id: 'id', label: 'Company ID', render: (r) => r.company_id },
  { id: 'name', label: 'Company Name', render: (r) => r.company_name },
  { id: 'actions', label: 'Actions', access: Perm.SETTING_COMPANIES, render: () => 'Delete Company' },
];

function CompanyList({ load, onAdd }: { load: (q: ListQuery) => Promise<AxiosResponse<ListEnvelope<Company>>>; onAdd: () => void }) {
  const list = useListController<Company>({ load, notices: readNotices('company'), pageSizes: [10, 25, 50] });
  return (
    <ListPage
      list={list}
      guard={Perm.VIEW_COMPANIES}
      texts={{
        title: 'Company',
        description: 'Manage and monitor all companies and their information',
        searchPlaceholder: 'Search by Company ID, Name, or Address...',
        plural: 'companies',
        spinnerTitle: 'Loading Company...',
        empty: { title: 'No Companies Found', noneLine: 'No companies available in the system' },
      }}
      columns={columns}
      rowKey={(r) => r.company_id}
      add={{ label: 'Add New Company', firstLabel: 'Add First Company', access: Perm.SETTING_COMPANIES, onAdd }}
    />
  );
}

// Answers like the service: rows whose id or name contains the keyword.
const load = vi.fn(async ({ keyword }: ListQuery) => {
  const rows = DATA.filter((r) => r.company_id.includes(keyword) || r.company_name.includes(keyword));
  return fakeAnswer<ListEnvelope<Company>>(
    rows.length
      ? { data: rows, count: rows.length, error: { code: 0, message: '' } }
      : { data: [], count: 0, error: { code: 1, message: 'not found' } },
  );
});

function renderList(access: string[] | null) {
  if (access) localStorage.setItem('access_list', JSON.stringify(access));
  const onAdd = vi.fn();
  render(
    <MemoryRouter initialEntries={['/company']}>
      <Routes>
        <Route path="/company" element={<CompanyList load={load} onAdd={onAdd} />} />
        <Route path="/403" element={<p>forbidden</p>} />
      </Routes>
    </MemoryRouter>,
  );
  return { onAdd };
}

const settle = () => act(() => vi.advanceTimersByTimeAsync(400));

describe('ListPage', () => {
  beforeEach(() => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    load.mockClear();
  });
  afterEach(() => {
    localStorage.clear();
    notices$.dismissAll();
    vi.useRealTimers();
  });

  it('draws the rows, the count line and the setting controls', async () => {
    renderList([Perm.VIEW_COMPANIES, Perm.SETTING_COMPANIES]);
    await settle();
    expect(screen.getByText('Showing 2 of 2 companies')).toBeInTheDocument();
    expect(screen.getByText('ACME')).toBeInTheDocument();
    expect(screen.getByRole('columnheader', { name: 'Actions' })).toBeInTheDocument();
    expect(screen.getByRole('button', { name: 'Add New Company' })).toBeInTheDocument();
  });

  it('a search typed in lower case is sent upper-cased; no match shows the empty row', async () => {
    const user = userEvent.setup({ advanceTimers: vi.advanceTimersByTime });
    const { onAdd } = renderList([Perm.VIEW_COMPANIES, Perm.SETTING_COMPANIES]);
    await settle();
    await user.type(screen.getByPlaceholderText('Search by Company ID, Name, or Address...'), 'zeta{Enter}');
    await settle();
    expect(load).toHaveBeenLastCalledWith({ keyword: 'ZETA', page: 0, limit: 10 });
    expect(screen.getByText('No Companies Found')).toBeInTheDocument();
    expect(screen.getByText('No results found for "ZETA"')).toBeInTheDocument();
    expect(screen.getByText('Showing 0 of 0 companies')).toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: 'Add First Company' }));
    expect(onAdd).toHaveBeenCalled();

    await user.click(screen.getByRole('button', { name: 'Reset Search' }));
    await settle();
    expect(screen.getByText('ACME')).toBeInTheDocument();
    expect(screen.getByPlaceholderText('Search by Company ID, Name, or Address...')).toHaveValue('');
  });

  it('typing in the middle of an upper-cased search keeps the caret where it was', async () => {
    const user = userEvent.setup({ advanceTimers: vi.advanceTimersByTime });
    renderList([Perm.VIEW_COMPANIES]);
    await settle();
    const field = screen.getByPlaceholderText<HTMLInputElement>('Search by Company ID, Name, or Address...');
    await user.type(field, 'acme');
    field.setSelectionRange(2, 2);
    await user.type(field, 'x', { initialSelectionStart: 2, initialSelectionEnd: 2 });
    expect(field).toHaveValue('ACXME');
    expect(field.selectionStart).toBe(3);
  });

  it('three SEARCH clicks within 400 ms send one read, with the last keyword', async () => {
    const user = userEvent.setup({ advanceTimers: vi.advanceTimersByTime });
    renderList([Perm.VIEW_COMPANIES]);
    await settle();
    load.mockClear();
    const field = screen.getByPlaceholderText('Search by Company ID, Name, or Address...');
    for (const letter of ['a', 'c', 'm']) {
      await user.type(field, letter);
      await user.click(screen.getByRole('button', { name: 'SEARCH' }));
    }
    await settle();
    expect(load).toHaveBeenCalledTimes(1);
    expect(load).toHaveBeenCalledWith({ keyword: 'ACM', page: 0, limit: 10 });
  });

  it('without the setting id: no actions column and no add buttons', async () => {
    renderList([Perm.VIEW_COMPANIES]);
    await settle();
    expect(screen.getByText('ACME')).toBeInTheDocument();
    expect(screen.queryByRole('columnheader', { name: 'Actions' })).not.toBeInTheDocument();
    expect(screen.queryByText('Delete Company')).not.toBeInTheDocument();
    expect(screen.queryByRole('button', { name: 'Add New Company' })).not.toBeInTheDocument();
  });

  it('without the view id the page leaves for /403 and reads nothing', async () => {
    renderList(null);
    await settle();
    expect(screen.getByText('forbidden')).toBeInTheDocument();
    expect(load).not.toHaveBeenCalled();
  });
});
