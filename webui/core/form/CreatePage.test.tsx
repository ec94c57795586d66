import { act, render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { MemoryRouter, Route, Routes } from 'react-router-dom';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { AxiosResponse } from 'axios';
import { fakeAnswer } from '../list/fakeAnswer.ts';
import { writeNotices } from '../notices/texts.ts';
import { failedWrites } from '../testing/badAnswers.ts';
import { notices$ } from '../ui/notify.tsx';
import { useForm } from './binding.ts';
import { CreatePage } from './CreatePage.tsx';
import { NumberInput, TextInput } from './fields.tsx';
import { minLength, required, type FormRuleSet } from './rules.ts';

type Form = { name: string; note: string; volume: string };
const EMPTY: Form = { name: '', note: '', volume: '' };
const RULES: FormRuleSet<Form> = {
  name: [required('Name is required'), minLength(2, 'Name must be at least 2 characters')],
  volume: [required('Volume is required')],
};

function ThingCreate({ save }: { save: (f: Form) => Promise<AxiosResponse<unknown>> }) {
  const form = useForm<Form>(EMPTY, RULES);
  return (
    <CreatePage
      form={form}
      texts={{ back: 'Back to Things', title: 'Add New Thing', description: 'Create a thing', card: 'Thing Information', create: 'Create Thing', spinnerTitle: 'Creating Thing...' }}
      backTo="/thing"
      confirm={(v) => ({ title: 'Confirm Thing Creation', values: [{ label: 'Name: ', value: v.name }], actionLabel: 'Confirm' })}
      save={save}
      notices={writeNotices('thing', 'add')}
    >
      <TextInput field={form.field('name')} label="Thing Name *" upperCase />
      <TextInput field={form.field('note')} label="Note" rows={3} />
      <NumberInput field={form.field('volume')} label="Volume *" decimals={2} />
    </CreatePage>
  );
}

const ok = () => fakeAnswer({ data: 'Thing T00001 added', error: { code: 0, message: '' } });

function setup(save: (f: Form) => Promise<AxiosResponse<unknown>> = vi.fn(async (_: Form) => ok())) {
  const user = userEvent.setup({ advanceTimers: vi.advanceTimersByTime });
  render(
    <MemoryRouter initialEntries={['/thing/add']}>
      <Routes>
        <Route path="/thing/add" element={<ThingCreate save={save} />} />
        <Route path="/thing" element={<p>thing list</p>} />
      </Routes>
    </MemoryRouter>,
  );
  return { user, save, name: screen.getByLabelText(/Thing Name/) as HTMLInputElement };
}

const notice = () => notices$.get().map((n) => [n.kind, n.content]).at(-1);

describe('create page', () => {
  beforeEach(() => vi.useFakeTimers({ shouldAdvanceTime: true }));
  afterEach(() => {
    notices$.dismissAll();
    vi.useRealTimers();
  });

  it('a message shows once the field is left, then follows its changes', async () => {
    const { user, name } = setup();
    await user.type(name, 'a');
    expect(screen.queryByText('Name must be at least 2 characters')).not.toBeInTheDocument();
    await user.tab();
    expect(screen.getByText('Name must be at least 2 characters')).toBeInTheDocument();
    await user.type(name, 'b');
    expect(screen.queryByText('Name must be at least 2 characters')).not.toBeInTheDocument();
    await user.clear(name);
    expect(screen.getByText('Name is required')).toBeInTheDocument();
    // A field never left shows nothing until the create button checks every field.
    expect(screen.queryByText('Volume is required')).not.toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: 'Create Thing' }));
    expect(screen.getByText('Volume is required')).toBeInTheDocument();
    expect(screen.queryByText('Confirm Thing Creation')).not.toBeInTheDocument();
  });

  it('upper-cases as typed with the caret kept where the user types; numbers are cleaned as typed', async () => {
    const { user, name } = setup();
    await user.type(name, 'acme');
    await user.type(name, 'x', { initialSelectionStart: 2, initialSelectionEnd: 2 });
    expect(name).toHaveValue('ACXME');
    expect(name.selectionStart).toBe(3);

    const note = screen.getByLabelText('Note');
    await user.type(note, 'keeps Case');
    expect(note).toHaveValue('keeps Case');

    const volume = screen.getByLabelText(/Volume/) as HTMLInputElement;
    await user.type(volume, '-12,345');
    expect(volume).toHaveValue('12.34');
  });

  it('creates from the confirmation with one write, then goes back to the list', async () => {
    const { user, name, save } = setup();
    await user.type(name, 'ab');
    await user.type(screen.getByLabelText(/Volume/), '5');
    await user.click(screen.getByRole('button', { name: 'Create Thing' }));
    expect(screen.getByText('Confirm Thing Creation')).toBeInTheDocument();
    expect(save).not.toHaveBeenCalled();
    await user.dblClick(screen.getByRole('button', { name: 'Confirm' }));
    await waitFor(() => expect(screen.getByText('thing list')).toBeInTheDocument());
    expect(save).toHaveBeenCalledTimes(1);
    expect(save).toHaveBeenCalledWith({ name: 'AB', note: '', volume: '5' });
    expect(notice()).toEqual(['success', 'Thing T00001 added']);
  });

  it.each([...failedWrites.map((b) => [b.name, b.call] as const), ['error code', async () => fakeAnswer({ data: 'Name taken', error: { code: 1, message: '' } })] as const])(
    'a write answered with %s keeps the page and every typed value',
    async (_, call) => {
      const { user, name } = setup(vi.fn(call as () => Promise<AxiosResponse<unknown>>));
      await user.type(name, 'ab');
      await user.type(screen.getByLabelText('Note'), 'note');
      await user.type(screen.getByLabelText(/Volume/), '1.5');
      await user.click(screen.getByRole('button', { name: 'Create Thing' }));
      await user.click(screen.getByRole('button', { name: 'Confirm' }));
      await act(() => vi.advanceTimersByTimeAsync(10));
      expect(notice()?.[0]).toBe('error');
      expect(screen.queryByText('thing list')).not.toBeInTheDocument();
      expect(name).toHaveValue('AB');
      expect(screen.getByLabelText('Note')).toHaveValue('note');
      expect(screen.getByLabelText(/Volume/)).toHaveValue('1.5');
    },
  );

  it('Reset clears the values and the messages', async () => {
    const { user, name } = setup();
    await user.type(name, 'a');
    await user.tab();
    expect(screen.getByText('Name must be at least 2 characters')).toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: 'Reset' }));
    expect(name).toHaveValue('');
    expect(screen.queryByText(/Name/, { selector: 'p' })).not.toBeInTheDocument();
  });
});
