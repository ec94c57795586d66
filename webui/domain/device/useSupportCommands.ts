// A set-up page's device commands: its stored keys, the send, the wait of each key and the
// reply event on the page's own registered connection.
import { useCallback, useEffect, useRef, useState } from 'react';
import { useCommandWait, type CommandWait } from '../../core/device/index.ts';
import type { WaitKey } from '../../core/device/index.ts';
import type { SocketFactory } from '../../core/events/channel.ts';
import { useEventChannel } from '../../core/events/useEventChannel.ts';
import { readCommandKeys, sendSupportCommand as send, type CommandKeys, type Objective, type Position, type Purpose } from './command.ts';
import { readReplies, type SupportReply } from './reply.ts';

export interface SupportCommandsOptions {
  /** The page's default objective: "CONTAINERS", or "COLUMN" on the column changer. */
  objective?: Objective;
  /**
   * Each reply of an event, in order. The page routes it by position and purpose and releases
   * the key it answers (`wait.release`). An error thrown ends that event's handling silently.
   */
  onReply(reply: SupportReply, wait: CommandWait): void;
  /** After every reply of one event was handed to `onReply` (what a page does once per event). */
  onEventEnd?(replies: readonly SupportReply[], wait: CommandWait): void;
  /** A key's 20 seconds ran out first; its controls are released already. */
  onTimeout?(key: string): void;
  /**
   * Events are applied once a frame, in the order they came, in one redraw: a page of many rows
   * under a stream of replies draws each frame once instead of once an event.
   */
  perFrame?: boolean;
  /** False keeps the connection closed (the route is not ready). */
  enabled?: boolean;
  /** Tests only: another device core or socket. */
  channel?: { url?: string; factory?: SocketFactory };
}

export interface CommandRun {
  key: WaitKey;
  purpose: Purpose;
  positions?: readonly Position[];
  objective?: Objective;
  /** The command left: the page's information notice. */
  onSent?(): void;
  /** The send failed: the key is released; the page shows its failure text. */
  onFailed?(failure: unknown): void;
}

export interface SupportCommands {
  keys: CommandKeys;
  /** The bare send: positions empty and the page's objective unless given. */
  sendSupportCommand(purpose: Purpose, positions?: readonly Position[], objective?: Objective): Promise<true>;
  /** The wait frame: starts the key's wait, sends, and releases the key when the send fails. */
  run(command: CommandRun): void;
  wait: CommandWait;
}

export function useSupportCommands(options: SupportCommandsOptions): SupportCommands {
  const { objective = 'CONTAINERS', enabled = true, channel } = options;
  const [keys] = useState(readCommandKeys);
  const latest = useRef(options);
  latest.current = options;
  const wait = useCommandWait({ onTimeout: (key) => latest.current.onTimeout?.(key) });
  const waitRef = useRef(wait);
  waitRef.current = wait;
  const mounted = useRef(true);
  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  const apply = useCallback((payload: unknown) => {
    try {
      const replies = readReplies(payload);
      for (const reply of replies) latest.current.onReply(reply, waitRef.current);
      latest.current.onEventEnd?.(replies, waitRef.current);
    } catch {
      // A reply the page cannot apply ends this event; the next one is handled afresh.
    }
  }, []);
  // `perFrame`: the events since the last frame, and the frame (or, in a hidden page, the timer) that applies them.
  const queued = useRef<unknown[]>([]);
  const flushAt = useRef<{ frame: number; timer: ReturnType<typeof setTimeout> } | null>(null);
  const flush = useCallback(() => {
    const at = flushAt.current;
    if (at) {
      if (typeof cancelAnimationFrame === 'function') cancelAnimationFrame(at.frame);
      clearTimeout(at.timer);
    }
    flushAt.current = null;
    const payloads = queued.current;
    queued.current = [];
    for (const payload of payloads) apply(payload);
  }, [apply]);
  useEffect(
    () => () => {
      const at = flushAt.current;
      if (at && typeof cancelAnimationFrame === 'function') cancelAnimationFrame(at.frame);
      if (at) clearTimeout(at.timer);
      flushAt.current = null;
      queued.current = [];
    },
    [],
  );

  useEventChannel(
    'registered',
    {
      'updatedata/supportmechanism': (payload) => {
        if (!latest.current.perFrame) {
          apply(payload);
          return;
        }
        queued.current.push(payload);
        if (!flushAt.current) flushAt.current = { frame: typeof requestAnimationFrame === 'function' ? requestAnimationFrame(flush) : 0, timer: setTimeout(flush, 100) };
      },
    },
    { enabled, url: channel?.url, factory: channel?.factory },
  );

  const sendSupportCommand = useCallback(
    (purpose: Purpose, positions: readonly Position[] = [], own: Objective = objective) => send(keys, purpose, positions, own),
    [keys, objective],
  );

  const { begin, release } = wait;
  const run = useCallback(
    ({ key, purpose, positions = [], objective: own, onSent, onFailed }: CommandRun) => {
      begin(key);
      sendSupportCommand(purpose, positions, own).then(
        () => {
          if (mounted.current) onSent?.();
        },
        (failure: unknown) => {
          if (!mounted.current) return;
          release(key);
          onFailed?.(failure);
        },
      );
    },
    [begin, release, sendSupportCommand],
  );

  return { keys, sendSupportCommand, run, wait };
}
