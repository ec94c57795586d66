// Every reading piece of the kit against every way a service answers badly: the screen's notice,
// an empty table (or an empty card), the spinner while slow, and never a crash.
import { act, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { MemoryRouter } from 'react-router-dom';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { AxiosResponse } from 'axios';
import { useDetailCard } from '../detail/useDetailCard.ts';
import { ChoiceInput } from '../form/ChoiceInput.tsx';
import { DetailPage } from '../form/DetailPage.tsx';
import { TextInput } from '../form/fields.tsx';
import { PickListDialog } from '../form/PickListDialog.tsx';
import { useChoices } from '../form/useChoices.ts';
import { useDetailForm } from '../form/binding.ts';
import { actionsCol, col } from '../list/columns.tsx';
import { fakeAnswer } from '../list/fakeAnswer.ts';
import { ListPage } from '../list/ListPage.tsx';
import { useDeleteConfirm } from '../list/useDeleteConfirm.tsx';
import { useListController } from '../list/useListController.ts';
import { readNotices, writeNotices } from '../notices/texts.ts';
import { notices$ } from '../ui/notify.tsx';
import { badAnswers, slowAnswer } from './badAnswers.ts';

interface Thing {
  thing_id: string;
  thing_name: string;
}
type Call = () => Promise<AxiosResponse<never>>;

const READ = readNotices('thing');
const lastNotice = () => notices$.get().map((n) => [n.kind, n.content]).at(-1);
const settle = () => act(() => vi.advanceTimersByTimeAsync(400));
// The failures show the read's error text; the answer with code 0 and odd data reads as empty.
const expectedNotice = (name: string, failure: string) =>
  name === 'code 0 but data an object' ? ['success', READ.success] : ['error', failure];

function ThingList({ load }: { load: Call }) {
  const list = useListController<Thing>({ load, notices: READ, pageSizes: [10] });
  const del = useDeleteConfirm<Thing>({
    list,
    call: load,
    notices: writeNotices('thing', 'delete'),
    texts: (r) => ({ kind: 'thing', actionLabel: 'Delete Thing', values: [{ label: 'Thing Name: ', value: r.thing_name }] }),
  });
  return (
    <ListPage
      list={list}
      texts={{ title: 'Thing', description: 'Things', searchPlaceholder: 'Search...', plural: 'things', spinnerTitle: 'Loading Thing...', empty: { title: 'No Things Found' } }}
      columns={[
        col<Thing>('thing_id', 'Thing ID'),
        col<Thing>('thing_name', 'Thing Name'),
        actionsCol<Thing>((r) => <button onClick={() => del.ask(r)}>Delete {r.thing_id as string}</button>),
      ]}
      rowKey={(r) => String(r.thing_id)}
      confirms={[del.confirm]}
    />
  );
}

function ThingDetail({ load }: { load: Call }) {
  const detail = useDetailCard<Thing, { thing_name: string }>({
    load,
    toForm: (r) => ({ thing_name: r.thing_name }),
    notices: { success: 'Success get data thing details', serverError: 'Server error: Failed to get thing details', networkError: 'Network error: Failed to get thing details' },
  });
  const fields = useDetailForm(detail);
  return (
    <DetailPage detail={detail} texts={{ back: 'Back to Things', title: 'Thing Details', description: 'A thing', edit: 'Edit Thing', spinnerTitle: 'Loading Thing Detail...' }} backTo="/thing">
      <TextInput field={fields.field('thing_name')} label="Thing Name" />
    </DetailPage>
  );
}

function ThingChoice({ load }: { load: Call }) {
  const choices = useChoices<Thing>({ load, notices: READ });
  return (
    <ChoiceInput<Thing>
      field={{ value: '', onChange: () => undefined }}
      label="Thing"
      options={choices.options}
      optionKey={(o) => o.thing_id}
      optionLabel={(o) => `${o.thing_id} - ${o.thing_name}`}
    />
  );
}

const inRouter = (ui: React.ReactNode) => render(<MemoryRouter>{ui}</MemoryRouter>);

describe('reading pieces against bad answers', () => {
  beforeEach(() => vi.useFakeTimers({ shouldAdvanceTime: true }));
  afterEach(() => {
    notices$.dismissAll();
    vi.useRealTimers();
  });

  describe.each(badAnswers.map((b) => [b.name, b.call] as const))('%s', (name, call) => {
    it('list page: its notice, an empty table and "Showing 0 of 0"', async () => {
      inRouter(<ThingList load={call} />);
      await settle();
      expect(screen.getByText('No Things Found')).toBeInTheDocument();
      expect(screen.getByText('Showing 0 of 0 things')).toBeInTheDocument();
      expect(lastNotice()).toEqual(expectedNotice(name, name === 'service down' || name === 'HTTP 500' ? READ.networkError! : READ.serverError!));
    });

    it('detail page: its notice, the page drawn with empty fields', async () => {
      inRouter(<ThingDetail load={call} />);
      await settle();
      expect(screen.getByText('Thing Details')).toBeInTheDocument();
      expect(screen.getByLabelText('Thing Name')).toHaveValue('');
      const kind = lastNotice()?.[0];
      expect(kind).toBe(name === 'code 0 but data an object' ? 'success' : 'error');
    });

    it('choice field and pick list: no options, an empty table', async () => {
      inRouter(
        <>
          <ThingChoice load={call} />
          <PickListDialog<Thing>
            open
            title="Choose Thing"
            load={call}
            notices={READ}
            columns={[col<Thing>('thing_name', 'Thing Name')]}
            rowKey={(r) => String(r.thing_id)}
            searchPlaceholder="Search..."
            empty={{ title: 'No Things Found' }}
            choose={{ onChoose: () => undefined }}
            onCancel={() => undefined}
          />
        </>,
      );
      await settle();
      expect(within(screen.getByRole('dialog')).getByText('No Things Found')).toBeInTheDocument();
    });
  });

  it('a slow read shows the spinner until it answers', async () => {
    const rows = [{ thing_id: 'T1', thing_name: 'ONE' }];
    inRouter(<ThingList load={() => slowAnswer({ data: rows, count: 1, error: { code: 0, message: '' } }, 5000) as Promise<AxiosResponse<never>>} />);
    await settle();
    expect(screen.getByText('Loading Thing...')).toBeInTheDocument();
    await act(() => vi.advanceTimersByTimeAsync(5000));
    expect(screen.getByText('ONE')).toBeInTheDocument();
    expect(screen.queryByText('Loading Thing...')).not.toBeInTheDocument();
  });
});

describe('values of an unexpected type', () => {
  beforeEach(() => vi.useFakeTimers({ shouldAdvanceTime: true }));
  afterEach(() => {
    notices$.dismissAll();
    vi.useRealTimers();
  });

  it('are drawn as "-" in cells and confirmations, and as empty fields', async () => {
    const odd = [{ thing_id: 'T1', thing_name: { en: 'x' } }, { thing_id: ['T', 2], thing_name: 7 }];
    const load = (() => Promise.resolve(fakeAnswer({ data: odd, count: 2, error: { code: 0, message: '' } }))) as Call;
    const user = userEvent.setup({ advanceTimers: vi.advanceTimersByTime });
    inRouter(<ThingList load={load} />);
    await settle();
    const rows = screen.getAllByRole('row');
    expect(within(rows[1]!).getAllByRole('cell').map((c) => c.textContent)).toEqual(['T1', '-', 'Delete T1']);
    expect(within(rows[2]!).getAllByRole('cell').map((c) => c.textContent)).toEqual(['-', '7', 'Delete T2']);
    await user.click(screen.getByRole('button', { name: 'Delete T1' }));
    expect(within(screen.getByRole('dialog')).getByText('-')).toBeInTheDocument();
  });

  it('a detail record with an object where a text should be shows an empty field', async () => {
    const load = (() => Promise.resolve(fakeAnswer({ data: { thing_id: 'T1', thing_name: { deep: 1 } }, error: { code: 0, message: '' } }))) as Call;
    inRouter(<ThingDetail load={load} />);
    await settle();
    expect(screen.getByLabelText('Thing Name')).toHaveValue('');
  });
});
