// Where a notice's text comes from when an answer carries it outside `data` and `error.message`.
import { describe, expect, it } from 'vitest';
import { fakeAnswer } from '../list/fakeAnswer.ts';
import { readList, readOne, writeResult, type WriteTexts } from './envelope.ts';

const answer = (body: unknown) => Promise.resolve(fakeAnswer(body));

describe('list success from the top-level message', () => {
  it.each<[string, unknown, string]>([
    ['the answer\'s message', { data: [], count: 0, error: { code: 0, message: '' }, message: 'Process types of FA1' }, 'Process types of FA1'],
    ['no message: the page\'s text', { data: [], count: 0, error: { code: 0, message: '' } }, 'Success to get process type data'],
    ['a message that is no text', { data: [], error: { code: 0, message: '' }, message: { a: 1 } }, 'Success to get process type data'],
  ])('%s', async (_, body, text) => {
    const read = await readList(answer(body), { success: 'Success to get process type data', successFromMessage: true });
    expect(read.notice).toEqual({ kind: 'success', text });
  });
});

describe('write texts', () => {
  const texts: WriteTexts = { success: 'Success add template process', serverError: 'Server error: Failed to add template process' };
  it.each<[string, unknown, WriteTexts, boolean, string]>([
    ['a refusal explained in data.message', { data: { message: 'Duplicate product' }, error: { code: 1, message: 'Bad request' } }, { failureFrom: 'dataMessage' }, false, 'Duplicate product'],
    ['data.message missing', { data: 'Duplicate product', error: { code: 1, message: 'Bad request' } }, { failureFrom: 'dataMessage' }, false, 'Server error: Failed to add template process'],
    ['a fixed success text over data', { data: 'Saved TP00009', error: { code: 0, message: '' } }, { successFrom: 'none' }, true, 'Success add template process'],
    ['success shows data by default', { data: 'Saved TP00009', error: { code: 0, message: '' } }, {}, true, 'Saved TP00009'],
  ])('%s', async (_, body, over, ok, text) => {
    const result = await writeResult(answer(body), { ...texts, ...over });
    expect([result.ok, result.text]).toEqual([ok, text]);
  });
});

it('a failed one-record read hands over its data (the syntax check\'s suggestions)', async () => {
  const read = await readOne(answer({ data: { suggestions: ['Missing operand'] }, error: { code: 1, message: 'Invalid' } }));
  expect(read).toMatchObject({ ok: false, data: { suggestions: ['Missing operand'] } });
});
