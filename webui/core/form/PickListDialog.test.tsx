import { act, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { col } from '../list/columns.tsx';
import { fakeAnswer } from '../list/fakeAnswer.ts';
import type { ListQuery } from '../list/useListController.ts';
import { readNotices } from '../notices/texts.ts';
import { notices$ } from '../ui/notify.tsx';
import { PickListDialog } from './PickListDialog.tsx';

interface Item {
  item_id: string;
}
const ITEMS: Item[] = Array.from({ length: 7 }, (_, i) => ({ item_id: `IT0${i + 1}` }));

// Answers like the service: the keyword filters, the page (from 0 here) slices.
const load = vi.fn(async ({ keyword, page, limit }: ListQuery) => {
  const rows = ITEMS.filter((r) => r.item_id.includes(keyword));
  return fakeAnswer({ data: rows.slice(page * limit, page * limit + limit), count: rows.length, error: { code: 0, message: '' } });
});

const settle = () => act(() => vi.advanceTimersByTimeAsync(400));

function open(mode: 'check' | 'choose') {
  const onConfirm = vi.fn();
  const onChoose = vi.fn();
  const onCancel = vi.fn();
  render(
    <PickListDialog<Item>
      open
      title="Choose Items"
      load={load}
      notices={readNotices('item')}
      columns={[col<Item>('item_id', 'Item ID')]}
      rowKey={(r) => r.item_id}
      searchPlaceholder="Search by Item ID..."
      check={mode === 'check' ? { label: 'Add Selected', initial: [{ item_id: 'IT07' }], onConfirm } : undefined}
      choose={mode === 'choose' ? { onChoose } : undefined}
      onCancel={onCancel}
    />,
  );
  return { onConfirm, onChoose, onCancel, user: userEvent.setup({ advanceTimers: vi.advanceTimersByTime }) };
}

describe('pick-list dialog', () => {
  beforeEach(() => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    load.mockClear();
  });
  afterEach(() => {
    notices$.dismissAll();
    vi.useRealTimers();
  });

  it('keeps the ticked rows across pages and hands them over in the order ticked', async () => {
    const { user, onConfirm } = open('check');
    await settle();
    expect(load).toHaveBeenLastCalledWith({ keyword: '', page: 0, limit: 5 });
    await user.click(screen.getByLabelText('Select IT02'));
    await user.click(screen.getByRole('button', { name: 'Go to next page' }));
    await settle();
    expect(screen.getByLabelText('Select IT07')).toBeChecked();
    await user.click(screen.getByLabelText('Select IT06'));
    await user.click(screen.getByRole('button', { name: 'Go to previous page' }));
    await settle();
    expect(screen.getByLabelText('Select IT02')).toBeChecked();
    expect(screen.getByLabelText('Select IT01')).not.toBeChecked();
    await user.click(screen.getByRole('button', { name: 'Add Selected' }));
    expect(onConfirm).toHaveBeenCalledWith([{ item_id: 'IT07' }, { item_id: 'IT02' }, { item_id: 'IT06' }]);
  });

  it('searches upper-cased on Enter, "Reset" reads everything again, a row is chosen by its button', async () => {
    const { user, onChoose, onCancel } = open('choose');
    await settle();
    const field = screen.getByPlaceholderText('Search by Item ID...');
    await user.type(field, 'it03{Enter}');
    await settle();
    expect(load).toHaveBeenLastCalledWith({ keyword: 'IT03', page: 0, limit: 5 });
    const dialog = screen.getByRole('dialog');
    expect(within(dialog).getAllByRole('row')).toHaveLength(2);
    await user.click(within(dialog).getByRole('button', { name: 'Reset' }));
    await settle();
    expect(field).toHaveValue('');
    expect(within(dialog).getAllByRole('row')).toHaveLength(6);
    await user.click(within(dialog).getAllByRole('button', { name: 'Choose' })[1]!);
    expect(onChoose).toHaveBeenCalledWith({ item_id: 'IT02' });
    await user.click(within(dialog).getByRole('button', { name: 'Cancel' }));
    expect(onCancel).toHaveBeenCalled();
  });
});
