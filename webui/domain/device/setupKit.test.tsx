import { act, renderHook } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { useCommandWait } from '../../core/device/useCommandWait.ts';
import { namedLevelLook } from './LevelChip.tsx';
import { readReplies, type DoneWord } from './reply.ts';
import { solventIdsOf, solventRows } from './SolventPickDialog.tsx';
import { changeHint, useChangeOrFill, OPEN_TIMEOUT_TEXT } from './useChangeOrFill.ts';
import type { CommandRun, SupportCommands } from './useSupportCommands.ts';

describe('named level chip', () => {
  it.each<[string, string, string]>([
    ['FULL', 'success', 'filled'],
    ['full', 'success', 'filled'],
    ['FILLED', 'warning', 'outlined'],
    ['EMPTY', 'error', 'filled'],
    ['LOADING', 'default', 'outlined'],
    ['ERROR', 'default', 'filled'],
    ['', 'default', 'filled'],
  ])('%j is %s and %s', (word, color, variant) => {
    expect(namedLevelLook(word)).toEqual({ color, variant });
  });
});

describe('solvent pick', () => {
  it('joins the rows\' solvent ids with commas, each once, skipping empty ones', () => {
    expect(solventIdsOf([{ solvent_id: 'SV00001' }, { solvent_id: '' }, { solvent_id: 'SV00003' }, { solvent_id: 'SV00001' }, {}])).toBe('SV00001,SV00003');
    expect(solventIdsOf([])).toBe('');
  });
  it.each<[string, unknown, unknown[]]>([
    ['a list', [{ solvent_id: 'A' }], [{ solvent_id: 'A' }]],
    ['one searched solvent', { solvent_id: 'B' }, [{ solvent_id: 'B' }]],
    ['nothing', null, []],
    ['a text', 'not found', []],
  ])('reads %s', (_, data, rows) => {
    expect(solventRows({ data })).toEqual(rows);
  });
  it.each<[boolean, boolean, string]>([
    [true, true, 'You are changing the solvent and filling it. Choose a new solvent and click Next to proceed.'],
    [true, false, 'You can fill the solvent without changing it by clicking Next. To change the solvent, choose a new solvent first.'],
    [false, true, 'Solvent cannot be changed (Changeable = N). You can only fill the solvent by clicking Next.'],
  ])('hint for changeable %s with a pick %s', (changeable, chosen, hint) => {
    expect(changeHint(changeable, chosen)).toBe(hint);
  });
});

/** The flow over a real wait and a send that the test settles. */
function useFlow(doneWord: DoneWord, changeable: boolean, save: (s: unknown) => Promise<void>, sent: CommandRun[]) {
  const wait = useCommandWait();
  const commands: SupportCommands = {
    keys: { factoryId: 'FA1', classificationId: 'C1', processTypeId: 'PT1', userId: 'U1' },
    sendSupportCommand: () => Promise.resolve(true),
    run: (c) => {
      wait.begin(c.key);
      sent.push(c);
    },
    wait,
  };
  return useChangeOrFill({ commands, position: 2, changeable, doneWord, openTimeoutError: OPEN_TIMEOUT_TEXT, save });
}

const reply = (purpose: string, status: string) => readReplies({ position_id: 2, status, header_id: `FA1,C1,${purpose},CONTAINERS,1` })[0]!;

describe('change or fill behind the lock', () => {
  it.each<[DoneWord, string, boolean]>([
    ['FILLED', 'FILLED', true],
    ['FILLED', 'success', true],
    ['FILLED', 'ON', false],
    ['ON', 'FILLED', false],
    ['ON', 'ON', true],
  ])('with done word %s an "OPEN_LOCK" of %s opens the instructions: %s', (doneWord, status, opens) => {
    const sent: CommandRun[] = [];
    const { result } = renderHook(() => useFlow(doneWord, true, () => Promise.resolve(), sent));
    act(() => result.current.openForm());
    act(() => result.current.next());
    act(() => result.current.openLock());
    expect(sent.map((c) => [c.key, c.purpose, c.positions])).toEqual([['open_lock_2', 'OPEN_LOCK', [2]]]);
    expect(result.current.openWaiting).toBe(true);
    act(() => void result.current.onReply(reply('OPEN_LOCK', status)));
    expect(result.current.openWaiting).toBe(false);
    expect(result.current.instructionsOpen).toBe(opens);
    expect(result.current.warningOpen).toBe(!opens);
    expect(result.current.openError).toBe(opens ? '' : `Failed to open lid: ${status}`);
  });

  it('a closed lock saves the pick of a changeable container; a refused close shows "Verification Failed"', async () => {
    const save = vi.fn(() => Promise.resolve());
    const sent: CommandRun[] = [];
    const { result } = renderHook(() => useFlow('ON', true, save, sent));
    act(() => result.current.openForm());
    act(() => result.current.choose({ solvent_id: 'SV1', solvent_name: 'WATER' }));
    act(() => result.current.openLock());
    act(() => void result.current.onReply(reply('OPEN_LOCK', 'ON')));
    act(() => result.current.closeLock());
    act(() => void result.current.onReply(reply('CLOSE_LOCK', 'JAMMED')));
    expect(result.current.failedOpen).toBe(true);
    expect(result.current.instructionsOpen).toBe(true);
    expect(save).not.toHaveBeenCalled();
    act(() => result.current.closeFailed());
    act(() => result.current.closeLock());
    await act(async () => void result.current.onReply(reply('CLOSE_LOCK', 'SUCCESS')));
    expect(save).toHaveBeenCalledWith({ solvent_id: 'SV1', solvent_name: 'WATER' });
    expect([result.current.formOpen, result.current.instructionsOpen]).toEqual([false, false]);
  });

  it('a container that is not changeable logs a filling only; a timed-out opening keeps the warning with its error', async () => {
    vi.useFakeTimers();
    try {
      const save = vi.fn(() => Promise.resolve());
      const sent: CommandRun[] = [];
      const { result } = renderHook(() => useFlow('FILLED', false, save, sent));
      act(() => result.current.openForm());
      act(() => result.current.choose({ solvent_id: 'SV1', solvent_name: 'WATER' }));
      act(() => result.current.next());
      act(() => result.current.openLock());
      act(() => void vi.advanceTimersByTime(20_000));
      act(() => void result.current.onTimeout('open_lock_2'));
      expect([result.current.openWaiting, result.current.warningOpen, result.current.openError]).toEqual([false, true, OPEN_TIMEOUT_TEXT]);
      await act(async () => void result.current.onReply(reply('CLOSE_LOCK', 'FILLED')));
      expect(save).toHaveBeenCalledWith(null);
    } finally {
      vi.useRealTimers();
    }
  });
});
