import { describe, expect, it } from 'vitest';
import { barcodeOf, isDone, isLevelFailure, levelColour, readReplies, replyPurpose } from './reply.ts';

describe('reply purpose: the third field of header_id', () => {
  it.each<[unknown, string]>([
    ['FA000000001,C00001,CHECK_LEVEL,CONTAINERS,20250101120000', 'CHECK_LEVEL'],
    ['FA000000001,C00001', 'UNKNOWN'],
    ['FA1,C1,,X', 'UNKNOWN'],
    [undefined, 'UNKNOWN'],
    [42, 'UNKNOWN'],
  ])('%j gives %s', (header, purpose) => {
    expect(replyPurpose(header)).toBe(purpose);
  });
});

describe('readReplies', () => {
  const one = { position_id: 3, status: 'FULL', header_id: 'a,b,CHECK_LEVEL' };
  it('reads one object and a list of one alike, and keeps a list in order', () => {
    expect(readReplies(one)).toEqual(readReplies([one]));
    expect(readReplies([one, { ...one, position_id: 4 }, { ...one, position_id: 5 }]).map((r) => r.position)).toEqual(['3', '4', '5']);
  });
  it('skips what is not a reply object and reads missing fields as empty', () => {
    expect(readReplies(null)).toEqual([]);
    expect(readReplies(['x', 7, { status: 'SUCCESS' }])).toEqual([{ position_id: undefined, position: '', status: 'SUCCESS', header_id: '', purpose: 'UNKNOWN' }]);
  });
});

describe('level failure test', () => {
  it.each<[unknown, boolean]>([
    ['error', true],
    ['SENSOR ERROR', true],
    ['FAILED TO READ', true],
    ['', true],
    [undefined, true],
    ['FULL', false],
    ['filled', false],
    ['EMPTY', false],
  ])('%j fails: %s', (status, failed) => {
    expect(isLevelFailure(status)).toBe(failed);
  });
});

describe('done words per page', () => {
  it.each<[string, 'FILLED' | 'ON', boolean]>([
    ['SUCCESS', 'ON', true],
    ['success', 'FILLED', true],
    ['FILLED', 'FILLED', true],
    ['FILLED', 'ON', false],
    ['ON', 'ON', true],
    ['JAMMED', 'FILLED', false],
  ])('%s with %s: %s', (status, also, done) => {
    expect(isDone(status, also)).toBe(done);
  });
});

describe('level colours', () => {
  it.each<[string, boolean, string, string]>([
    ['full', false, '#4caf50', '#fff'],
    ['FILLED', false, '#ffeb3b', '#000'],
    ['Empty', false, '#f44336', '#fff'],
    ['loading', false, '#f44336', '#fff'],
    ['loading', true, '#2196f3', '#fff'],
    ['', false, '#f44336', '#fff'],
  ])('%j (loading blue: %s)', (level, loadingBlue, background, color) => {
    expect(levelColour(level, { loadingBlue })).toEqual({ background, color });
  });
});

describe('barcode rule', () => {
  it.each<[unknown, string]>([
    ['0012345', '0012345'],
    ['SLOT,123,OK', '123'],
    ['SLOT,NONE', 'Not detected'],
    ['N/A', 'Not detected'],
    ['Not detected', 'Not detected'],
    ['ABCDEF', 'Not detected'],
    ['', 'Not detected'],
  ])('%j gives %s', (status, barcode) => {
    expect(barcodeOf(status)).toBe(barcode);
  });
});
