// The barcode position check: "SCAN" every position, record what the machine reads at each, and
// end once every position has answered, or at the 60-second time-out with what came.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import type { CommandWait } from '../../../core/device/useCommandWait.ts';
import { notify } from '../../../core/ui/notify.tsx';
import { barcodeOf } from '../../../domain/device/reply.ts';
import type { SupportReply } from '../../../domain/device/reply.ts';
import type { SupportCommands } from '../../../domain/device/useSupportCommands.ts';
import {
  checkRows,
  expectedPositions,
  scannedCount,
  type CheckRow,
  type CheckState,
  type ColumnGroup,
  type GroupTypes,
  type PositionBarcode,
} from './columnChanger.ts';

export const CHECK_TIMEOUT_MS = 60_000;

export interface PositionCheck {
  state: CheckState;
  rows: CheckRow[];
  expected: number[];
  scan: ReadonlyMap<number, string>;
  scanned: number;
  /** The position of the last reply; null before the first. */
  current: number | null;
  start(): void;
  /** A "SCAN" reply element; false when it names no expected position. */
  onScan(reply: SupportReply, wait: CommandWait): boolean;
}

export function usePositionCheck(
  groups: readonly ColumnGroup[],
  types: GroupTypes,
  barcodeAt: (position: number) => PositionBarcode,
  commands: Pick<SupportCommands, 'sendSupportCommand' | 'wait'>,
): PositionCheck {
  const [state, setState] = useState<CheckState>('idle');
  const [scan, setScan] = useState<ReadonlyMap<number, string>>(() => new Map());
  const [current, setCurrent] = useState<number | null>(null);
  const [started, setStarted] = useState(false);
  const expected = useMemo(() => expectedPositions(groups), [groups]);
  const now = useRef({ state, scan, expected, groups, types, barcodeAt });
  now.current = { state, scan, expected, groups, types, barcodeAt };
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const stopTimer = () => {
    if (timer.current !== null) clearTimeout(timer.current);
    timer.current = null;
  };
  useEffect(() => stopTimer, []);

  const setBoth = (next: CheckState) => {
    now.current.state = next;
    setState(next);
  };

  const { sendSupportCommand, wait } = commands;
  const start = useCallback(() => {
    const positions = now.current.expected;
    stopTimer();
    setStarted(true);
    setBoth('checking');
    const empty = new Map<number, string>();
    now.current.scan = empty;
    setScan(empty);
    setCurrent(null);
    for (const p of positions) wait.begin(p);
    timer.current = setTimeout(() => {
      timer.current = null;
      // Some positions never answered: the check ends with what came, so the dialog can close.
      if (now.current.state === 'checking') setBoth('error');
    }, CHECK_TIMEOUT_MS);
    sendSupportCommand('SCAN', positions).then(
      () => notify('info', `Starting scan of ${positions.length} barcode positions...`),
      () => {
        stopTimer();
        for (const p of positions) wait.release(p);
        setBoth('error');
        notify('error', 'Failed to check positions');
      },
    );
  }, [sendSupportCommand, wait]);

  const onScan = useCallback((reply: SupportReply, w: CommandWait) => {
    const position = Number.parseInt(reply.position, 10);
    const c = now.current;
    if (!c.expected.includes(position)) return false;
    w.release(position);
    // Replies before any check, or of one left long ago, change nothing.
    if (c.state === 'idle') return true;
    try {
      const next = new Map(c.scan);
      next.set(position, barcodeOf(reply.status));
      c.scan = next;
      setScan(next);
      setCurrent(position);
      if (scannedCount(c.expected, next) === c.expected.length && c.state !== 'success') {
        stopTimer();
        setBoth('success');
        const rows = checkRows(c.groups, c.types, c.barcodeAt, next);
        if (rows.every((r) => r.status === 'MATCHED')) notify('success', 'All barcodes are correctly positioned!');
        else notify('warning', 'Position check completed with some mismatches.', { severity: 'warning' });
      }
    } catch {
      notify('error', 'Failed to process position check results');
    }
    return true;
  }, []);

  const rows = useMemo(() => (started ? checkRows(groups, types, barcodeAt, scan) : []), [started, groups, types, barcodeAt, scan]);
  return { state, rows, expected, scan, scanned: scannedCount(expected, scan), current, start, onScan };
}
