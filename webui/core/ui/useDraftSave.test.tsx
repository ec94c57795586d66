import { act, renderHook } from '@testing-library/react';
import type { AxiosResponse } from 'axios';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { fakeAnswer } from '../list/fakeAnswer.ts';
import { notices$ } from './notify.tsx';
import { useDraftSave } from './useDraftSave.ts';
import { useRowsEditor } from './useRowsEditor.ts';

type Row = { hole: number; at: string };
const ROWS: Row[] = [
  { hole: 1, at: '10' },
  { hole: 2, at: '' },
];
const NOTICES = { success: 'Saved', successFrom: 'none', serverError: 'Failed to save', networkError: 'Failed to save', failureFrom: 'error' } as const;
const answer = (code: number) => fakeAnswer({ data: null, error: { code, message: '' } });

function mount(send: () => Promise<AxiosResponse<unknown>>) {
  const onSaved = vi.fn();
  const sent = vi.fn(send);
  const hook = renderHook(() => {
    const editor = useRowsEditor<Row>();
    const draft = useDraftSave(editor, { refusal: (rows) => (rows.every((r) => r.at !== '') ? null : 'Please fill all'), send: sent, notices: NOTICES, onSaved });
    return { editor, draft };
  });
  act(() => hook.result.current.editor.start(ROWS));
  return { hook, onSaved, sent };
}

describe('saving an edit copy', () => {
  afterEach(() => notices$.dismissAll());

  it.each([
    ['taken', '5', () => Promise.resolve(answer(0)), 1, true, ['success', 'Saved']],
    ['refused by the service', '5', () => Promise.resolve(answer(1)), 1, false, ['error', 'Failed to save']],
    ['not sent while incomplete', '', () => Promise.resolve(answer(0)), 0, false, ['error', 'Please fill all']],
    ['a failed call', '5', () => Promise.reject(new Error('offline')), 1, false, ['error', 'Failed to save']],
  ] as const)('%s', async (_, typed, send, calls, saved, notice) => {
    const { hook, onSaved, sent } = mount(send);
    act(() => hook.result.current.editor.setRow(1, (r) => ({ ...r, at: typed })));
    await act(() => hook.result.current.draft.save());
    expect(sent).toHaveBeenCalledTimes(calls);
    expect(notices$.get().map((n) => [n.kind, n.content]).at(-1)).toEqual(notice);
    expect(hook.result.current.draft.saving).toBe(false);
    // Taken: the owner keeps the copy as sent and editing ends; otherwise the copy stays.
    expect(onSaved.mock.calls).toEqual(saved ? [[[ROWS[0], { hole: 2, at: '5' }]]] : []);
    expect(hook.result.current.editor.editing).toBe(!saved);
    if (!saved) expect(hook.result.current.editor.draft[1]).toEqual({ hole: 2, at: typed });
  });
});
