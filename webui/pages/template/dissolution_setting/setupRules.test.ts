import { describe, expect, it } from 'vitest';
import { readReplies } from '../../../domain/device/reply.ts';
import { applyContainerReply, eventSummary, failRow, filterFromReply, freshStatuses, releaseAll, replyRoute, rowsBusy, startAll, startOne, statusWord } from './setupRules.ts';

const H = (purpose: string) => `FA000000001,C00001,${purpose},CONTAINERS,20250101120000`;
const reply = (position_id: unknown, status: string, purpose = 'CHECK_LEVEL', extra: Record<string, unknown> = {}) => readReplies({ position_id, status, header_id: H(purpose), ...extra })[0]!;

describe('where a reply goes', () => {
  it.each<[unknown, string, ReturnType<typeof replyRoute>]>([
    [0, H('CHECK_LEVEL'), 'device'],
    ['0', H('OPEN_LOCK'), 'device'],
    [3, H('CHECK_LEVEL'), 'container'],
    [undefined, H('CHECK_LEVEL'), 'ignore'],
    [3, 'FA000000001,C00001', 'ignore'],
  ])('position %j, header %s: %s', (position_id, header_id, route) => {
    expect(replyRoute(readReplies({ position_id, status: 'FULL', header_id })[0]!)).toBe(route);
  });
});

describe('container replies', () => {
  it('take the status in capitals, "ERROR" when empty, with the failure flag, and release every row', () => {
    const held = startOne(freshStatuses([1, 2, 3]), '2');
    expect([held['1']!.disabled, held['2']!.loading, held['3']!.disabled]).toEqual([true, true, true]);
    const after = applyContainerReply(held, reply(2, 'filled'));
    expect(after['2']).toMatchObject({ status: 'FILLED', loading: false, error: false });
    expect(rowsBusy(after)).toBe(false);
    expect(applyContainerReply(held, reply(2, ''))['2']).toMatchObject({ status: 'ERROR', error: true });
    expect(applyContainerReply(held, reply(2, 'sensor error'))['2']).toMatchObject({ status: 'SENSOR ERROR', error: true });
  });
  it('keep the estimate when the reply has none', () => {
    const once = applyContainerReply(freshStatuses([1]), reply(1, 'FULL', 'CHECK_LEVEL', { estimated: '12 min' }));
    expect(applyContainerReply(once, reply(1, 'EMPTY'))['1']!.estimate).toBe('12 min');
  });
  it('for a position not listed release every row and change no status', () => {
    const all = startAll(freshStatuses([1, 2]));
    const after = applyContainerReply(all, reply(9, 'FULL'));
    expect(Object.keys(after)).toEqual(['1', '2']);
    expect(after['1']).toMatchObject({ status: 'LOADING', disabled: false, loading: true });
  });
  it('a failed send marks its row and frees the rest; a time-out ends every load', () => {
    const failed = failRow(startOne(freshStatuses([1, 2]), '1'), '1');
    expect(failed['1']).toMatchObject({ error: true, loading: false });
    expect(rowsBusy(failed)).toBe(false);
    expect(rowsBusy(releaseAll(startAll(freshStatuses([1, 2])), true))).toBe(false);
    expect(rowsBusy(releaseAll(startAll(freshStatuses([1, 2]))))).toBe(true);
  });
  it('status word of a row', () => {
    expect([statusWord(undefined), statusWord({ ...freshStatuses([1])['1']!, status: 'full' })]).toEqual(['ERROR', 'FULL']);
  });
});

describe('the filter level', () => {
  it.each<[string, string, boolean]>([
    ['EMPTY', 'EMPTY', false],
    ['FULL', 'FULL', false],
    ['', 'ERROR', true],
    ['ERROR', 'ERROR', true],
  ])('%j gives %s (failed: %s)', (status, level, error) => {
    expect(filterFromReply(status)).toEqual({ level, error });
  });
});

describe('after an event', () => {
  it.each<[string, unknown[], { applied: boolean; anyFailed: boolean; allUpdated: boolean }]>([
    ['a device-wide level first', [{ position_id: 0, status: 'FULL', header_id: H('CHECK_LEVEL') }], { applied: true, anyFailed: false, allUpdated: true }],
    ['a container level first, one failed', [{ position_id: 1, status: 'FULL', header_id: H('CHECK_LEVEL') }, { position_id: 2, status: 'FAIL', header_id: H('CHECK_LEVEL') }], { applied: true, anyFailed: true, allUpdated: true }],
    ['a lid reply first', [{ position_id: 0, status: 'SUCCESS', header_id: H('OPEN_LOCK') }, { position_id: 1, status: 'FULL', header_id: H('CHECK_LEVEL') }], { applied: true, anyFailed: false, allUpdated: false }],
    ['only replies that are not ours', [{ status: 'FULL', header_id: H('CHECK_LEVEL') }, { position_id: 1, status: 'FULL', header_id: 'x' }], { applied: false, anyFailed: false, allUpdated: false }],
  ])('%s', (_, payload, summary) => {
    expect(eventSummary(readReplies(payload))).toEqual(summary);
  });
});
