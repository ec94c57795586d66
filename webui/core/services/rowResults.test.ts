// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { readRowResults, writeResult, type RowResultsForm } from './envelope.ts';

const answer = (data: unknown) => Promise.resolve({ data } as never);

describe('writes answered row by row', () => {
  it.each<[string, RowResultsForm, unknown, string]>([
    ['every row code 0', 'list', [{ error: { code: 0 } }, { error: { code: 0 } }], 'done'],
    ['one row refused', 'list', [{ error: { code: 0 } }, { position_id: 4, error: { code: 1, message: 'no' } }], 'partial'],
    ['the list inside an envelope', 'list', { data: [{ error: { code: 0 } }], error: { code: 0 } }, 'done'],
    ['results with none failed', 'results', { results: [{ error: { status: false } }] }, 'done'],
    ['one result failed', 'results', { results: [{ error: { status: false } }, { error: { status: true, message: 'out of travel' } }] }, 'partial'],
    ['no results', 'results', { data: null, error: { code: 0, message: '' } }, 'malformed'],
    ['not a list', 'list', { data: 'oops', error: { code: 1, message: 'refused' } }, 'malformed'],
    ['a text body', 'list', '<html>', 'malformed'],
  ])('%s', async (_name, form, body, outcome) => {
    expect((await readRowResults(answer(body), form)).outcome).toBe(outcome);
  });

  it('keeps each row\'s message and position, and reports a failed call', async () => {
    const read = await readRowResults(answer([{ position_id: 4, error: { code: 1, message: 'no' } }]), 'list');
    expect(read).toEqual({ outcome: 'partial', results: [{ ok: false, message: 'no', position: '4' }] });
    expect((await readRowResults(Promise.reject(new Error('down')), 'list')).outcome).toBe('network');
    expect(await readRowResults(answer({ error: { code: 1, message: 'refused' } }), 'list')).toMatchObject({ outcome: 'malformed', message: 'refused' });
  });
});

describe('a save that needs "SUCCESS" in data', () => {
  it.each<[unknown, boolean, string]>([
    [{ data: 'SUCCESS', error: { code: 0, message: '' } }, true, 'Saved'],
    [{ data: 'DUPLICATE', error: { code: 0, message: 'Already mapped' } }, false, 'Already mapped'],
    [{ data: 'DUPLICATE', error: { code: 0, message: '' } }, false, 'Failed'],
    [{ data: 'SUCCESS', error: { code: 1, message: 'x' } }, false, 'x'],
  ])('%j', async (body, ok, text) => {
    const r = await writeResult(answer(body), { success: 'Saved', successFrom: 'none', successData: 'SUCCESS', serverError: 'Failed', failureFrom: 'error' });
    expect([r.ok, r.text]).toEqual([ok, text]);
  });
});
