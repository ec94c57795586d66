import type { AxiosResponse } from 'axios';
import { describe, expect, it } from 'vitest';
import { readConnection, readList, readOne, writeResult } from './envelope.ts';
import { query, toPageParams } from './paging.ts';

// Thunks: a table must not hold a rejected promise before its case runs.
const answer = (body: unknown) => () => Promise.resolve({ data: body } as AxiosResponse<unknown>);
const noAnswer = () => () => Promise.reject(new Error('Network Error'));

describe('toPageParams', () => {
  it.each([
    ['nothing', undefined, { page: 1, limit: 10 }],
    ['page 2, limit 25', { page: 2, limit: 25 }, { page: 3, limit: 25 }],
    ['limit 0 asks for every row', { page: 0, limit: 0 }, { page: 1, limit: 0 }],
    ['extra fields pass, page and limit last', { limit: 5, keyword: 'x', page: 1 }, { keyword: 'x', page: 2, limit: 5 }],
  ])('%s', (_name, paging, expected) => {
    const out = toPageParams(paging);
    expect(out).toEqual(expected);
    expect(Object.keys(out)).toEqual(Object.keys(expected));
  });

  it('leaves the page\'s own object alone', () => {
    const paging = { page: 0, limit: 10 };
    toPageParams(paging);
    expect(paging).toEqual({ page: 0, limit: 10 });
  });
});

describe('query', () => {
  it.each([
    [[['a', 'x y'], ['b', 'p&q=r']] as const, false, '?a=x+y&b=p%26q%3Dr'],
    [[['keyword', '']] as const, true, '?&keyword='],
    [[['id', 7], ['on', true]] as const, false, '?id=7&on=true'],
  ])('%j', (entries, lead, expected) => {
    expect(query(entries, lead)).toBe(expected);
  });
});

const texts = {
  success: 'Success get data solvent',
  notFound: 'Solvent not found',
  serverError: 'Server error: Failed to get data solvent',
  networkError: 'Network error: Failed to get data solvent',
};

describe('readList', () => {
  it.each([
    ['code 0', answer({ data: [{ id: 1 }, { id: 2 }], count: 12, error: { code: 0, message: '' } }),
      { outcome: 'ok', rows: [{ id: 1 }, { id: 2 }], total: 12, notice: { kind: 'success', text: texts.success } }],
    ['code not 0 with a count: the answer\'s message', answer({ data: [{ id: 1 }], count: 3, error: { code: 1, message: 'db down' } }),
      { outcome: 'serverError', rows: [], total: 0, message: 'db down', notice: { kind: 'error', text: 'db down' } }],
    ['code not 0 with a count, no message: the page\'s text', answer({ data: null, count: 3, error: { code: 1, message: '' } }),
      { outcome: 'serverError', rows: [], total: 0, notice: { kind: 'error', text: texts.serverError } }],
    ['code not 0 with count 0: not found, never the answer\'s message', answer({ data: [], count: 0, error: { code: 1, message: 'no rows' } }),
      { outcome: 'notFound', rows: [], total: 0, notice: { kind: 'success', text: texts.notFound } }],
    ['no answer', noAnswer(),
      { outcome: 'network', rows: [], total: 0, notice: { kind: 'error', text: texts.networkError } }],
    ['not an envelope at all', answer('<html>'),
      { outcome: 'serverError', rows: [], total: 0, notice: { kind: 'error', text: texts.serverError } }],
    ['code 0 without count: total is the rows', answer({ data: [{ u: 'mg' }], error: { code: 0, message: '' } }),
      { outcome: 'ok', rows: [{ u: 'mg' }], total: 1 }],
    ['null rows inside the list are left out', answer({ data: [null, { id: 1 }, null], error: { code: 0, message: '' } }),
      { outcome: 'ok', rows: [{ id: 1 }], total: 1 }],
  ])('%s', async (_name, call, expected) => {
    expect(await readList(call(), texts)).toMatchObject(expected);
  });

  it.each([
    ['an error', { notFoundAsError: true }, 'error'],
    ['a plain notice', { notFoundAsInfo: true, notFoundAsError: true }, 'info'],
  ] as const)('shows not-found as %s where the page says so', async (_what, extra, kind) => {
    const r = await readList(answer({ count: 0, error: { code: 1, message: '' } })(), { ...texts, ...extra });
    expect(r.notice).toEqual({ kind, text: texts.notFound });
  });

  it.each([
    ['datas', { data: { datas: [{ a: 1 }], total: 9 }, error: { code: 0, message: '' } }, [{ a: 1 }], 9],
    ['errorMessage', { data: null, count: 4, error: { code: 0, message: [{ b: 2 }] } }, [{ b: 2 }], 4],
  ] as const)('reads the %s variant', async (shape, body, rows, total) => {
    expect(await readList(answer(body)(), {}, shape)).toMatchObject({ outcome: 'ok', rows, total, notice: null });
  });

  it.each([
    ['datas: total 0 inside data is not found', 'datas', { data: { datas: [], total: 0 }, error: { code: 1, message: 'none' } },
      { outcome: 'notFound', notice: { kind: 'success', text: texts.notFound } }],
    ['datas: a total inside data is a server error', 'datas', { data: { datas: [], total: 3 }, error: { code: 1, message: 'db down' } },
      { outcome: 'serverError', notice: { kind: 'error', text: 'db down' } }],
    ['errorMessage: a failing answer shows its text', 'errorMessage', { data: null, count: 2, error: { code: 1, message: 'Setting locked' } },
      { outcome: 'serverError', rows: [], notice: { kind: 'error', text: 'Setting locked' } }],
    ['errorMessage: rows in a failing answer are no text', 'errorMessage', { data: null, count: 2, error: { code: 1, message: [{ b: 2 }] } },
      { outcome: 'serverError', rows: [], notice: { kind: 'error', text: texts.serverError } }],
  ] as const)('%s', async (_name, shape, body, expected) => {
    expect(await readList(answer(body)(), texts, shape)).toMatchObject(expected);
  });
});

describe('readOne', () => {
  it.each([
    ['code 0', answer({ data: { id: 'SV1' }, error: { code: 0, message: '' } }), { ok: true, value: { id: 'SV1' } }],
    ['code not 0', answer({ data: null, error: { code: 2, message: 'gone' } }), { ok: false, reason: 'server', notice: { kind: 'error', text: 'gone' } }],
    ['code not 0, no message', answer({ error: { code: 2 } }), { ok: false, reason: 'server', notice: { kind: 'error', text: 'fallback' } }],
    ['no answer', noAnswer(), { ok: false, reason: 'network', notice: { kind: 'error', text: 'Network error: x' } }],
  ])('%s', async (_name, call, expected) => {
    expect(await readOne(call(), { serverError: 'fallback', networkError: 'Network error: x' })).toMatchObject(expected);
  });

  it.each([
    ['count 0 gives the not-found text', answer({ data: null, count: 0, error: { code: 1, message: 'gone' } }), { kind: 'error', text: 'total vial not found' }],
    ['another count gives the message', answer({ data: null, count: 3, error: { code: 1, message: 'gone' } }), { kind: 'error', text: 'gone' }],
  ])('with a not-found text: %s', async (_name, call, shown) => {
    expect((await readOne(call(), { notFound: 'total vial not found', notFoundAsError: true })).notice).toEqual(shown);
  });

  it.each([
    ['a record whatever the code', answer({ data: { status: 'FALSE' }, error: { code: 1, message: 'locked' } }), { ok: true, value: { status: 'FALSE' }, message: 'locked' }],
    ['no data', answer({ error: { code: 1, message: 'bad user' } }), { ok: true, value: undefined, message: 'bad user' }],
    ['a body that is no envelope', answer('<html>'), { ok: true, value: undefined, message: '' }],
    ['no answer', noAnswer(), { ok: false, reason: 'network' }],
  ])('anyCode: %s', async (_name, call, expected) => {
    expect(await readOne(call(), { anyCode: true })).toMatchObject(expected);
  });
});

describe('readConnection', () => {
  it.each([
    ['status in data', answer({ data: { status: 'success' } }), { ok: true }],
    ['status in message with code 200', answer({ error_code: 200, message: { status: 'success' } }), { ok: true }],
    ['message status without code 200', answer({ error_code: 500, message: { status: 'success' }, error_message: 'down' }), { ok: false, reason: 'server', message: 'down' }],
    ['failure without text', answer({ error_code: 500 }), { ok: false, reason: 'server', message: '' }],
    ['no body', answer(undefined), { ok: false, reason: 'server', message: '' }],
    ['no answer', noAnswer(), { ok: false, reason: 'network' }],
  ])('%s', async (_name, call, expected) => {
    expect(await readConnection(call())).toMatchObject(expected);
  });
});

describe('writeResult', () => {
  it.each([
    ['success shows data', answer({ data: 'Saved ID: F0000000001', error: { code: 0, message: '' } }), {},
      { ok: true, text: 'Saved ID: F0000000001', notice: { kind: 'success', text: 'Saved ID: F0000000001' } }],
    ['failure shows error.message by default', answer({ data: 'dup', error: { code: 1, message: 'duplicate' } }), {},
      { ok: false, reason: 'server', text: 'duplicate' }],
    ['failure shows data where the page says so', answer({ data: 'dup', error: { code: 1, message: 'duplicate' } }), { failureFrom: 'data' as const },
      { ok: false, text: 'dup' }],
    ['failure shows only the fallback where the page says so', answer({ data: 'dup', error: { code: 1, message: 'duplicate' } }), { failureFrom: 'none' as const },
      { ok: false, text: 'Server error: Failed to save' }],
    ['failure without texts uses the fallback', answer({ data: null, error: { code: 1, message: '' } }), {},
      { ok: false, text: 'Server error: Failed to save' }],
    ['200 is success only where the page says so', answer({ data: 'Password generated', error: { code: 200, message: '' } }), { successCode: 200 },
      { ok: true, text: 'Password generated' }],
    ['200 is a failure otherwise', answer({ data: 'x', error: { code: 200, message: 'odd' } }), {},
      { ok: false, text: 'odd' }],
    ['no answer', noAnswer(), {}, { ok: false, reason: 'network', text: 'Network error: Failed to save' }],
  ])('%s', async (_name, call, extra, expected) => {
    const r = await writeResult(call(), { serverError: 'Server error: Failed to save', networkError: 'Network error: Failed to save', ...extra });
    expect(r).toMatchObject(expected);
  });
});
