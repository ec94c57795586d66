import { act, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { Perm } from '../access/permissions.ts';
import type { AxiosResponse } from 'axios';
import { fakeAnswer } from '../list/fakeAnswer.ts';
import { writeNotices } from '../notices/texts.ts';
import { notices$ } from '../ui/notify.tsx';
import { DetailCard, DetailField, EditButton, ModeChip } from './DetailCard.tsx';
import { fieldChanged, formChanged } from './formChanged.ts';
import { useDetailCard } from './useDetailCard.ts';

interface Column {
  hplc_column_id: string;
  hplc_column_name: string;
  hplc_column_length: number;
}
type Form = { hplc_column_name: string; hplc_column_length: string };

const ok = <T,>(data: T) => fakeAnswer({ data, error: { code: 0, message: '' } });

function ColumnDetail(props: {
  load: () => Promise<AxiosResponse<unknown>>;
  save: (form: Form) => Promise<AxiosResponse<unknown>>;
  reloadOnCancel?: boolean;
  afterFailedSave?: { reload: boolean; view: boolean };
}) {
  const detail = useDetailCard<Column, Form>({
    load: props.load,
    toForm: (r) => ({ hplc_column_name: r.hplc_column_name, hplc_column_length: String(r.hplc_column_length) }),
    notices: {
      success: 'Success get data hplc column details',
      serverError: 'Server error: Failed to get HPLC column details',
      networkError: 'Network error: Failed to get data hplc column details',
    },
    save: props.save,
    saveNotices: writeNotices('HPLC column', 'edit', {
      success: 'Success to edit HPLC column',
      serverError: 'Server error: Failed to edit HPLC column',
      networkError: 'Network error: Failed to edit data hplc column',
    }),
    confirmSave: (f, r) => ({
      title: 'Update HPLC Column Type',
      intro: 'You are about to update HPLC column Type:',
      values: [{ label: r.hplc_column_id, value: f.hplc_column_name }],
      question: 'This will save all changes made to the column details.',
      actionLabel: 'Confirm Update',
    }),
    canSave: (f) => f.hplc_column_name.trim() !== '',
    reloadOnCancel: props.reloadOnCancel,
    reloadAfterFailedSave: props.afterFailedSave?.reload,
    viewAfterFailedSave: props.afterFailedSave?.view,
  });
  return (
    <>
      <ModeChip editing={detail.editing} />
      <EditButton detail={detail} label="Edit Column" access={Perm.EDIT_HPLCCOLUMNTYPE} />
      <DetailCard detail={detail} title="Column Details" spinnerTitle="Loading HPLC Column Detail...">
        <DetailField detail={detail} name="hplc_column_name" label="HPLC Column Name *" upperCase />
        <DetailField detail={detail} name="hplc_column_length" label="Column Length *" type="number" />
      </DetailCard>
    </>
  );
}

const RECORD: Column = { hplc_column_id: 'HC00001', hplc_column_name: 'C18', hplc_column_length: 150 };
const settle = () => act(() => vi.advanceTimersByTimeAsync(400));

function setup(save = vi.fn(async () => ok('Column saved')), afterFailedSave?: { reload: boolean; view: boolean }) {
  localStorage.setItem('access_list', JSON.stringify([Perm.EDIT_HPLCCOLUMNTYPE]));
  const load = vi.fn(async () => ok({ ...RECORD }));
  const user = userEvent.setup({ advanceTimers: vi.advanceTimersByTime });
  render(<ColumnDetail load={load} save={save} afterFailedSave={afterFailedSave} />);
  return { load, save, user };
}

const notice = () => notices$.get().map((n) => [n.kind, n.content]).at(-1);

describe('detail card', () => {
  beforeEach(() => vi.useFakeTimers({ shouldAdvanceTime: true }));
  afterEach(() => {
    localStorage.clear();
    notices$.dismissAll();
    vi.useRealTimers();
  });

  it('locks the fields in view mode; Save Changes waits for a change', async () => {
    const { user } = setup();
    await settle();
    expect(screen.getByText('View Mode')).toBeInTheDocument();
    expect(screen.getByLabelText(/HPLC Column Name/)).toBeDisabled();
    expect(notice()).toEqual(['success', 'Success get data hplc column details']);

    await user.click(screen.getByRole('button', { name: 'Edit Column' }));
    expect(screen.getByText('Edit Mode')).toBeInTheDocument();
    expect(screen.queryByRole('button', { name: 'Edit Column' })).not.toBeInTheDocument();
    const save = screen.getByRole('button', { name: 'Save Changes' });
    expect(save).toBeDisabled();

    const name = screen.getByLabelText(/HPLC Column Name/);
    await user.type(name, 'x');
    expect(name).toHaveValue('C18X');
    expect(save).toBeEnabled();
    // Typing the loaded value back is no change.
    await user.type(name, '{Backspace}');
    expect(save).toBeDisabled();
    await user.clear(name);
    expect(save).toBeDisabled();
  });

  it('saves only from the confirmation, then leaves edit mode and reads the record again', async () => {
    const { user, save, load } = setup();
    await settle();
    await user.click(screen.getByRole('button', { name: 'Edit Column' }));
    await user.type(screen.getByLabelText(/HPLC Column Name/), ' plus');
    await user.click(screen.getByRole('button', { name: 'Save Changes' }));
    expect(screen.getByText('Update HPLC Column Type')).toBeInTheDocument();
    expect(save).not.toHaveBeenCalled();

    await user.click(within(screen.getByRole('dialog')).getByRole('button', { name: 'Cancel' }));
    await waitFor(() => expect(screen.queryByRole('dialog')).not.toBeInTheDocument());
    expect(save).not.toHaveBeenCalled();
    expect(screen.getByText('Edit Mode')).toBeInTheDocument();

    await user.click(screen.getByRole('button', { name: 'Save Changes' }));
    await user.click(screen.getByRole('button', { name: 'Confirm Update' }));
    expect(save).toHaveBeenCalledTimes(1);
    expect(save).toHaveBeenCalledWith({ hplc_column_name: 'C18 PLUS', hplc_column_length: '150' }, RECORD);
    expect(notice()).toEqual(['success', 'Column saved']);
    await settle();
    expect(screen.getByText('View Mode')).toBeInTheDocument();
    expect(load).toHaveBeenCalledTimes(2);
  });

  it('a failed save keeps edit mode and the typed values', async () => {
    const failing = vi.fn(async () => fakeAnswer({ data: '', error: { code: 1, message: 'x' } }));
    const { user, load } = setup(failing);
    await settle();
    await user.click(screen.getByRole('button', { name: 'Edit Column' }));
    await user.type(screen.getByLabelText(/HPLC Column Name/), 'Z');
    await user.click(screen.getByRole('button', { name: 'Save Changes' }));
    await user.click(screen.getByRole('button', { name: 'Confirm Update' }));
    await settle();
    expect(notice()).toEqual(['error', 'Server error: Failed to edit HPLC column']);
    expect(screen.getByText('Edit Mode')).toBeInTheDocument();
    expect(screen.getByLabelText(/HPLC Column Name/)).toHaveValue('C18Z');
    expect(load).toHaveBeenCalledTimes(1);
  });

  it('a card that reloads and leaves edit mode after a failed save shows what is stored', async () => {
    const failing = vi.fn(async () => fakeAnswer({ data: 'Refused', error: { code: 1, message: '' } }));
    const { user, load } = setup(failing, { reload: true, view: true });
    await settle();
    await user.click(screen.getByRole('button', { name: 'Edit Column' }));
    await user.type(screen.getByLabelText(/HPLC Column Name/), 'Z');
    await user.click(screen.getByRole('button', { name: 'Save Changes' }));
    await user.click(screen.getByRole('button', { name: 'Confirm Update' }));
    await settle();
    expect(screen.getByText('View Mode')).toBeInTheDocument();
    expect(load).toHaveBeenCalledTimes(2);
    expect(screen.getByLabelText(/HPLC Column Name/)).toHaveValue('C18');
  });

  it('upper-cases a typed letter in the middle with the caret kept behind it', async () => {
    const { user } = setup();
    await settle();
    await user.click(screen.getByRole('button', { name: 'Edit Column' }));
    const name = screen.getByLabelText<HTMLInputElement>(/HPLC Column Name/);
    await user.type(name, 'x', { initialSelectionStart: 1, initialSelectionEnd: 1 });
    expect(name).toHaveValue('CX18');
    expect(name.selectionStart).toBe(2);
  });

  it('Cancel of the edit bar leaves edit mode and restores the loaded values', async () => {
    const { user } = setup();
    await settle();
    await user.click(screen.getByRole('button', { name: 'Edit Column' }));
    await user.type(screen.getByLabelText(/HPLC Column Name/), 'Q');
    await user.click(screen.getByRole('button', { name: 'Cancel' }));
    await settle();
    expect(screen.getByText('View Mode')).toBeInTheDocument();
    expect(screen.getByLabelText(/HPLC Column Name/)).toHaveValue('C18');
  });

  it('Cancel restores the loaded values even when the read after it fails', async () => {
    const { user, load } = setup();
    await settle();
    load.mockImplementation(() => Promise.reject(new Error('offline')));
    await user.click(screen.getByRole('button', { name: 'Edit Column' }));
    await user.type(screen.getByLabelText(/HPLC Column Name/), 'Q');
    await user.click(screen.getByRole('button', { name: 'Cancel' }));
    await settle();
    expect(notice()).toEqual(['error', 'Network error: Failed to get data hplc column details']);
    expect(screen.getByLabelText(/HPLC Column Name/)).toHaveValue('C18');
  });

  it('with reloadOnCancel false, Cancel leaves edit mode, reads nothing and keeps the edits', async () => {
    localStorage.setItem('access_list', JSON.stringify([Perm.EDIT_HPLCCOLUMNTYPE]));
    const load = vi.fn(async () => ok({ ...RECORD }));
    const user = userEvent.setup({ advanceTimers: vi.advanceTimersByTime });
    render(<ColumnDetail load={load} save={vi.fn(async () => ok('saved'))} reloadOnCancel={false} />);
    await settle();
    await user.click(screen.getByRole('button', { name: 'Edit Column' }));
    await user.type(screen.getByLabelText(/HPLC Column Name/), 'Q');
    await user.click(screen.getByRole('button', { name: 'Cancel' }));
    await settle();
    expect(screen.getByText('View Mode')).toBeInTheDocument();
    expect(screen.getByLabelText(/HPLC Column Name/)).toHaveValue('C18Q');
    expect(load).toHaveBeenCalledTimes(1);
  });
});

describe('formChanged', () => {
  it.each<[string, unknown, unknown, boolean]>([
    ['same text', 'A', 'A', false],
    ['other text', 'A', 'B', true],
    ['number typed as text', '150', 150, false],
    ['empty and missing', '', null, false],
    ['lists with the same entries', [{ id: 'F1' }], [{ id: 'F1' }], false],
    ['a list that lost an entry', [], [{ id: 'F1' }], true],
  ])('%s', (_, a, b, changed) => {
    expect(fieldChanged(a, b)).toBe(changed);
  });

  it('no loaded copy means nothing changed', () => {
    expect(formChanged({ a: 'x' }, null)).toBe(false);
    expect(formChanged({ a: 'x', b: '1' }, { a: 'x', b: '2' })).toBe(true);
  });
});
