import { act, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { AxiosResponse } from 'axios';
import { fakeAnswer } from '../list/fakeAnswer.ts';
import { writeNotices } from '../notices/texts.ts';
import { notices$ } from '../ui/notify.tsx';
import { TextInput } from './fields.tsx';
import { RecordDialog } from './RecordDialog.tsx';
import { useRecordDialog } from './useRecordDialog.ts';

interface Kind {
  kind_id: string;
  kind_name: string;
}
type Form = { kind_name: string };

function Kinds({ save, locked = false }: { save: (f: Form, row: Kind | null) => Promise<AxiosResponse<unknown>>; locked?: boolean }) {
  const dialog = useRecordDialog<Form, Kind>({
    empty: { kind_name: '' },
    toForm: (r) => ({ kind_name: r.kind_name }),
    canSubmit: (v) => v.kind_name.trim() !== '',
    confirm: (v, row) => ({ title: row ? 'Update Kind' : 'Confirm Kind Creation', values: [{ label: 'Kind Name: ', value: v.kind_name }], actionLabel: 'Confirm' }),
    save,
    notices: writeNotices('kind', 'add'),
  });
  return (
    <>
      <button onClick={dialog.openNew}>Add Kind</button>
      <button onClick={() => dialog.openFor({ kind_id: 'K1', kind_name: 'OLD' })}>Edit K1</button>
      <RecordDialog dialog={dialog} title="Kind" submitLabel="Save Kind" locked={locked}>
        <TextInput field={dialog.form.field('kind_name')} label="Kind Name *" upperCase locked={locked} />
      </RecordDialog>
    </>
  );
}

const ok = async () => fakeAnswer({ data: 'Kind saved', error: { code: 0, message: '' } });
const failed = async () => fakeAnswer({ data: 'Name taken', error: { code: 1, message: '' } });
const settle = () => act(() => vi.advanceTimersByTimeAsync(50));

describe('record dialog', () => {
  beforeEach(() => vi.useFakeTimers({ shouldAdvanceTime: true }));
  afterEach(() => {
    notices$.dismissAll();
    vi.useRealTimers();
  });

  it('a failed save keeps the dialog and the typed value; a later success closes and clears it', async () => {
    const save = vi.fn(failed);
    const user = userEvent.setup({ advanceTimers: vi.advanceTimersByTime });
    render(<Kinds save={save} />);
    await user.click(screen.getByRole('button', { name: 'Add Kind' }));
    const submit = screen.getByRole('button', { name: 'Save Kind' });
    expect(submit).toBeDisabled();
    await user.type(screen.getByLabelText(/Kind Name/), 'buffer');
    await user.click(submit);
    await user.click(screen.getByRole('button', { name: 'Confirm' }));
    await settle();
    expect(save).toHaveBeenCalledWith({ kind_name: 'BUFFER' }, null);
    expect(notices$.get().at(-1)?.content).toBe('Name taken');
    expect(screen.getByLabelText(/Kind Name/)).toHaveValue('BUFFER');

    await waitFor(() => expect(screen.queryByText('Confirm Kind Creation')).not.toBeInTheDocument());
    save.mockImplementation(ok);
    await user.click(screen.getByRole('button', { name: 'Save Kind' }));
    await user.click(screen.getByRole('button', { name: 'Confirm' }));
    await waitFor(() => expect(screen.queryByLabelText(/Kind Name/)).not.toBeInTheDocument());
    await user.click(screen.getByRole('button', { name: 'Add Kind' }));
    expect(screen.getByLabelText(/Kind Name/)).toHaveValue('');
  });

  it('opens on a row with its values; the row goes with the save', async () => {
    const save = vi.fn(ok);
    const user = userEvent.setup({ advanceTimers: vi.advanceTimersByTime });
    render(<Kinds save={save} />);
    await user.click(screen.getByRole('button', { name: 'Edit K1' }));
    const name = screen.getByLabelText(/Kind Name/);
    expect(name).toHaveValue('OLD');
    await user.type(name, 'er');
    await user.click(screen.getByRole('button', { name: 'Save Kind' }));
    expect(within(screen.getAllByRole('dialog').at(-1)!).getByText('Update Kind')).toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: 'Confirm' }));
    await settle();
    expect(save).toHaveBeenCalledWith({ kind_name: 'OLDER' }, { kind_id: 'K1', kind_name: 'OLD' });
  });

  it('locked: the value shows, cannot change, and there is nothing to press', async () => {
    const user = userEvent.setup({ advanceTimers: vi.advanceTimersByTime });
    render(<Kinds save={ok} locked />);
    await user.click(screen.getByRole('button', { name: 'Edit K1' }));
    expect(screen.getByLabelText(/Kind Name/)).toHaveValue('OLD');
    expect(screen.getByLabelText(/Kind Name/)).toBeDisabled();
    expect(screen.queryByRole('button', { name: 'Save Kind' })).not.toBeInTheDocument();
  });
});
