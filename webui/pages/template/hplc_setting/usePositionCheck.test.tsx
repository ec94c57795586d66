import { act, renderHook } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { CommandWait } from '../../../core/device/useCommandWait.ts';
import { readReplies } from '../../../domain/device/reply.ts';
import { changerGroups, type PositionBarcode } from './columnChanger.ts';
import { CHECK_TIMEOUT_MS, usePositionCheck } from './usePositionCheck.ts';

const groups = changerGroups(3, 1);
const types = new Map([[1, { typeId: 'HC1', typeName: 'C18', slot: null }]]);
const held = (p: number): PositionBarcode => ({ barcode: String(100 + p), image: '', hasBarcode: true });
const wait = { begin: vi.fn(), release: vi.fn() } as unknown as CommandWait;
const scan = (position: unknown, status: string) => readReplies({ position_id: position, status, header_id: 'F,C,SCAN,COLUMN,1' })[0]!;

function setup(send: () => Promise<true>) {
  return renderHook(() => usePositionCheck(groups, types, held, { sendSupportCommand: send, wait }));
}

describe('position check', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('ends in success once every position answered, whatever arrives in between', async () => {
    const { result } = setup(() => Promise.resolve(true));
    await act(async () => result.current.start());
    expect(result.current.rows.map((r) => r.status)).toEqual(['WAITING', 'WAITING', 'WAITING']);
    act(() => {
      expect(result.current.onScan(scan(undefined, '101'), wait)).toBe(false);
      expect(result.current.onScan(scan(9, '101'), wait)).toBe(false);
      result.current.onScan(scan(1, '101'), wait);
      result.current.onScan(scan('2', 'N/A'), wait);
    });
    expect([result.current.state, result.current.scanned, result.current.current]).toEqual(['checking', 2, 2]);
    act(() => void result.current.onScan(scan(3, '103'), wait));
    expect(result.current.state).toBe('success');
    expect(result.current.rows.map((r) => r.status)).toEqual(['MATCHED', 'NOT_DETECTED', 'MATCHED']);
  });

  it('a position that never answers: at 60 seconds the check ends in error with what came', async () => {
    const { result } = setup(() => Promise.resolve(true));
    await act(async () => result.current.start());
    act(() => void result.current.onScan(scan(1, '101'), wait));
    await act(async () => vi.advanceTimersByTime(CHECK_TIMEOUT_MS));
    expect(result.current.state).toBe('error');
    expect(result.current.rows.map((r) => r.machine)).toEqual(['101', 'Not scanned yet', 'Not scanned yet']);
  });

  it('a failed send ends the check in error', async () => {
    const { result } = setup(() => Promise.reject(new Error('down')));
    await act(async () => result.current.start());
    expect(result.current.state).toBe('error');
  });
});
