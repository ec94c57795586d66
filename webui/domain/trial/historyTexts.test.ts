import { describe, expect, it } from 'vitest';
import type { AxiosResponse } from 'axios';
import { fakeAnswer } from '../../core/list/fakeAnswer.ts';
import { readList } from '../../core/services/envelope.ts';
import { badAnswers } from '../../core/testing/badAnswers.ts';
import { colon, dashed, historyNotices, oldDetailStatusClass, paramsText, rowsNotices, sensorValue, tightDash } from './historyTexts.ts';

const answer = (body: unknown) => Promise.resolve(fakeAnswer(body) as AxiosResponse<unknown>);
const envelope = (data: unknown, count: number, code = 0, message = '') => ({ data, count, error: { code, message } });

describe('joined column texts', () => {
  it.each([
    ['key and value', dashed('speed', 120), 'speed - 120'],
    ['id and name', dashed('CT00001', 'PUMP'), 'CT00001 - PUMP'],
    ['request', colon('volume', 900), 'volume: 900'],
    ['sub component of the earlier detail', tightDash('SCT00001', 'PUMP 1'), 'SCT00001- PUMP 1'],
    ['a missing value keeps the key', dashed('pin', null), 'pin - '],
    ['both missing', dashed(undefined, ''), '-'],
    ['an object is no text', dashed({ a: 1 }, 'x'), ' - x'],
    ['sensor value and unit', sensorValue('36.5', 'C'), '36.5 C'],
    ['sensor value without unit', sensorValue(37, undefined), '37'],
  ])('%s', (_name, got, want) => expect(got).toBe(want));
});

describe('parameters and status chips', () => {
  it.each([
    ['a JSON text as it stands', '{"volume":"900"}', '{"volume":"900"}'],
    ['a list of entries as JSON', [{ key: 'speed', value: '1' }], '[{"key":"speed","value":"1"}]'],
    ['empty', '', '-'],
    ['missing', null, '-'],
  ])('params: %s', (_name, value, want) => expect(paramsText(value)).toBe(want));

  it.each([
    ['ERROR', 'error'],
    ['IDLE', 'default'],
    ['ONGOING', 'warning'],
    ['SUCCESS', 'success'],
    ['SKIP', 'default'],
    ['ERROR TIMEOUT', 'default'],
    [undefined, 'default'],
  ])('earlier detail status %s', (word, want) => expect(oldDetailStatusClass(word)).toBe(want));
});

describe('history list notices', () => {
  const rows = [{ process_number: 'PN1' }];
  it.each([
    ['rows', historyNotices('History Trial Instruction'), envelope(rows, 1), 'ok', 1, { kind: 'success', text: 'Success get data History Trial Instruction' }],
    ['not found is an error', historyNotices('Log Sensor'), envelope([], 0, 1, 'Data not found'), 'notFound', 0, { kind: 'error', text: 'Log Sensor not found' }],
    [
      'process numbers: not found is a success and keeps the rows carried',
      historyNotices('Process Number By Trial ID', { notFoundAsError: false, notFoundKeepsRows: true }),
      envelope(rows, 0, 1, 'Data not found'),
      'notFound',
      1,
      { kind: 'success', text: 'Process Number By Trial ID not found' },
    ],
    ['an error with a count shows the message', historyNotices('Log Setting Arduino'), envelope([], 5, 1, 'Database busy'), 'serverError', 0, { kind: 'error', text: 'Database busy' }],
    ['an error without a message', historyNotices('Log Setting Arduino'), envelope([], 5, 1), 'serverError', 0, { kind: 'error', text: 'Failed to get data Log Setting Arduino' }],
    ['row screen: any error code is the message', rowsNotices('Success get data Trial Instruction', 'Failed to get data for Trial Instruction'), envelope([], 0, 1, 'Trial not found'), 'serverError', 0, { kind: 'error', text: 'Trial not found' }],
  ])('%s', async (_name, notices, body, outcome, shown, notice) => {
    const read = await readList(answer(body), notices);
    expect(read.outcome).toBe(outcome);
    expect(read.rows).toHaveLength(shown);
    expect(read.notice).toEqual(notice);
    if (outcome === 'notFound') expect(read.total).toBe(0);
  });

  it('keeping the rows of a not-found answer survives a wrong-shaped one', async () => {
    const notices = historyNotices('Process Number By Trial ID', { notFoundAsError: false, notFoundKeepsRows: true });
    const read = await readList(answer(envelope({ not: 'a list' }, 0, 1)), notices);
    expect(read).toMatchObject({ outcome: 'notFound', rows: [], total: 0 });
  });

  it.each(badAnswers.map((b) => [b.name, b] as const))('%s gives an empty table', async (_name, bad) => {
    const read = await readList(bad.call(), historyNotices('History Trial Formula'));
    expect(read.rows).toEqual([]);
    expect(read.notice).not.toBeNull();
  });
});
