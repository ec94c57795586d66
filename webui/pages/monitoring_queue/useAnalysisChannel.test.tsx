import { act, render } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { ChannelSocket, SocketFactory } from '../../core/events/channel.ts';
import { RENEW_AFTER_MS, useAnalysisChannel } from './useAnalysisChannel.ts';

type Listener = (...args: unknown[]) => void;

/** Records what the channel does to each connection; `serve` plays the device core. */
function sockets() {
  const made: { options: unknown; closed: boolean; serve(event: string, ...args: unknown[]): void }[] = [];
  const factory: SocketFactory = (_url, options) => {
    const listeners = new Map<string, Listener[]>();
    const entry = {
      options,
      closed: false,
      serve: (event: string, ...args: unknown[]) => {
        for (const l of listeners.get(event) ?? []) l(...args);
      },
    };
    made.push(entry);
    const socket: ChannelSocket = {
      connected: true,
      on: (e, l) => listeners.set(e, [...(listeners.get(e) ?? []), l]),
      off: (e, l) => listeners.set(e, (listeners.get(e) ?? []).filter((x) => x !== l)),
      emit: () => undefined,
      removeAllListeners: () => listeners.clear(),
      disconnect: () => {
        entry.closed = true;
      },
    };
    return socket;
  };
  return { made, factory, open: () => made.filter((s) => !s.closed) };
}

function View({ factory, onEvent }: { factory: SocketFactory; onEvent(p: unknown): void }) {
  useAnalysisChannel(onEvent, { enabled: true, factory });
  return null;
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe('live view connection', () => {
  it('connects over WebSocket only, without registering, and hands events over per frame', () => {
    const s = sockets();
    const seen: unknown[] = [];
    render(<View factory={s.factory} onEvent={(p) => seen.push(p)} />);
    expect(s.made[0]!.options).toMatchObject({ transports: ['websocket'], reconnectionDelay: 5000 });
    s.made[0]!.serve('updatedata/instructionsuccess', { data_instruction: [] });
    s.made[0]!.serve('updatedata/instructionsuccess', { data_instruction: [{ header_id: 'H1' }] });
    act(() => vi.advanceTimersByTime(100));
    expect(seen).toHaveLength(2);
  });

  it.each([
    ['the device core sent it away', ['io server disconnect'], 2],
    ['twice in a row', ['io server disconnect', 'io server disconnect'], 2],
    ['the transport was lost (the client retries by itself)', ['transport close'], 1],
    ['a ping went unanswered (the client retries by itself)', ['ping timeout'], 1],
  ])('after a disconnect because %s there is one open connection of %i made', (_why, reasons, made) => {
    const s = sockets();
    render(<View factory={s.factory} onEvent={() => undefined} />);
    for (const r of reasons) s.made[0]!.serve('disconnect', r);
    act(() => vi.advanceTimersByTime(RENEW_AFTER_MS - 1));
    expect(s.made).toHaveLength(1);
    act(() => vi.advanceTimersByTime(1));
    expect(s.made).toHaveLength(made);
    expect(s.open()).toHaveLength(1);
    act(() => vi.advanceTimersByTime(RENEW_AFTER_MS * 3));
    expect(s.made).toHaveLength(made);
  });

  it('the renewed connection delivers events, and leaving closes it with no renewal left pending', () => {
    const s = sockets();
    const seen: unknown[] = [];
    const view = render(<View factory={s.factory} onEvent={(p) => seen.push(p)} />);
    s.made[0]!.serve('disconnect', 'io server disconnect');
    act(() => vi.advanceTimersByTime(RENEW_AFTER_MS));
    s.made[1]!.serve('updatedata/instructionsuccess', { n: 1 });
    act(() => vi.advanceTimersByTime(100));
    expect(seen).toEqual([{ n: 1 }]);
    s.made[1]!.serve('disconnect', 'io server disconnect');
    view.unmount();
    act(() => vi.advanceTimersByTime(RENEW_AFTER_MS * 2));
    expect(s.made).toHaveLength(2);
    expect(s.open()).toHaveLength(0);
  });
});
