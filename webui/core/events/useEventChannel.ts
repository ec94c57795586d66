import { useEffect, useRef } from 'react';
import { flushSync } from 'react-dom';
import { openChannel, type Channel, type ConnectionForm, type SocketFactory } from './channel.ts';
import type { ServerEventName, ServerEvents } from './types.ts';

export type EventHandlers = { [E in ServerEventName]?: (payload: ServerEvents[E]) => void };

export interface EventChannelOptions {
  /** False keeps the channel closed (the screen is not ready yet). */
  enabled?: boolean;
  /**
   * A change closes the connection and opens a new one (screens that re-open their channel when
   * the lists they watch change). The old one is always closed first.
   */
  renewKey?: unknown;
  url?: string;
  factory?: SocketFactory;
  /**
   * 'frame' hands the events that arrive within one frame to the handlers together, in order,
   * so a busy channel redraws once per frame instead of once per event, in that frame. Nothing
   * is dropped.
   */
  delivery?: 'event' | 'frame';
  /** The connection reports a disconnect (see `ChannelHooks`); the latest render's function is called. */
  onDisconnect?(reason: string): void;
}

/** Longest wait for a frame before queued events are handed over anyway (hidden window). */
const FRAME_FALLBACK_MS = 100;

type Deliver = (run: () => void) => void;

function frameQueue(): { deliver: Deliver; cancel(): void } {
  let queue: (() => void)[] = [];
  let frame = 0;
  let timer: ReturnType<typeof setTimeout> | undefined;
  const flush = () => {
    cancelAnimationFrame(frame);
    clearTimeout(timer);
    frame = 0;
    timer = undefined;
    const runs = queue;
    queue = [];
    // Drawn in this frame, before it is painted, rather than in a task after it.
    flushSync(() => {
      for (const run of runs) run();
    });
  };
  return {
    deliver(run) {
      queue.push(run);
      if (timer === undefined) {
        frame = requestAnimationFrame(flush);
        timer = setTimeout(flush, FRAME_FALLBACK_MS);
      }
    },
    cancel() {
      cancelAnimationFrame(frame);
      clearTimeout(timer);
      timer = undefined;
      queue = [];
    },
  };
}

/**
 * One connection for the life of the screen. The listeners call the handlers of the latest
 * render, so they always see the rows shown now, never those of the render that attached them.
 * Only the events named in the first render's handlers are listened to.
 */
export function useEventChannel(form: ConnectionForm, handlers: EventHandlers, options: EventChannelOptions = {}): void {
  const { enabled = true, renewKey, url, factory, delivery = 'event' } = options;
  const latest = useRef(handlers);
  useEffect(() => {
    latest.current = handlers;
  });
  const names = useRef(Object.keys(handlers) as ServerEventName[]);
  const disconnectHook = useRef(options.onDisconnect);
  useEffect(() => {
    disconnectHook.current = options.onDisconnect;
  });
  const hooksDisconnect = options.onDisconnect !== undefined;

  useEffect(() => {
    if (!enabled) return undefined;
    const hooks = hooksDisconnect ? { onDisconnect: (reason: string) => disconnectHook.current?.(reason) } : {};
    const channel: Channel = openChannel(form, url, factory, hooks);
    const queue = delivery === 'frame' ? frameQueue() : null;
    const deliver: Deliver = queue ? queue.deliver : (run) => run();
    for (const name of names.current) {
      channel.on(name, (payload) => {
        deliver(() => {
          const handler = latest.current[name] as ((p: typeof payload) => void) | undefined;
          handler?.(payload);
        });
      });
    }
    return () => {
      queue?.cancel();
      channel.close();
    };
  }, [enabled, form, renewKey, url, factory, delivery, hooksDisconnect]);
}
