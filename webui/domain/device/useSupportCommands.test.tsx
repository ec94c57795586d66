import { act, render } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { ChannelSocket, SocketFactory } from '../../core/events/channel.ts';
import { WaitRing } from '../../core/device/WaitRing.tsx';
import { QcService } from '../../core/services/QcService.ts';
import { useSupportCommands } from './useSupportCommands.ts';

type Listener = (...args: unknown[]) => void;

/** The device core's side of one connection. */
class FakeSocket implements ChannelSocket {
  connected = false;
  listeners = new Map<string, Listener[]>();
  on(event: string, l: Listener) {
    this.listeners.set(event, [...(this.listeners.get(event) ?? []), l]);
  }
  off(event: string, l: Listener) {
    this.listeners.set(event, (this.listeners.get(event) ?? []).filter((x) => x !== l));
  }
  emit() {}
  removeAllListeners() {
    this.listeners.clear();
  }
  disconnect() {}
  serve(event: string, payload: unknown) {
    for (const l of this.listeners.get(event) ?? []) l(payload);
  }
}

let socket: FakeSocket;
const factory: SocketFactory = () => (socket = new FakeSocket());
const HEADER = 'FA1,C1,CHECK_LEVEL,CONTAINERS,1';

/** Position 3's refresh: its wait, the level its replies give, and the keys that timed out. */
function Page({ onTimeout }: { onTimeout(key: string): void }) {
  const [level, setLevel] = useState('LOADING');
  const { run, wait } = useSupportCommands({
    channel: { factory },
    onTimeout,
    onReply: (reply, w) => {
      if (reply.status === 'BROKEN') throw new Error('cannot apply');
      if (reply.purpose !== 'CHECK_LEVEL') return;
      w.release(reply.position);
      setLevel(reply.status);
    },
  });
  return (
    <>
      <button onClick={() => run({ key: 3, purpose: 'CHECK_LEVEL', positions: [3] })}>refresh</button>
      <output data-testid="state">{`${level} ${wait.isWaiting(3) ? 'waiting' : 'free'}`}</output>
      <WaitRing wait={wait} waitKey={3} />
    </>
  );
}

describe('a command and its wait', () => {
  beforeEach(() => {
    vi.useFakeTimers();
    vi.spyOn(QcService, 'postSamplingOstrikToCore').mockResolvedValue({ data: {} } as never);
  });
  afterEach(() => {
    vi.useRealTimers();
    vi.restoreAllMocks();
  });

  async function refreshed() {
    const onTimeout = vi.fn();
    const view = render(<Page onTimeout={onTimeout} />);
    await act(async () => view.getByText('refresh').click());
    // The level, whether the key waits, and the ring's caption (none once it is gone).
    const state = () => `${view.getByTestId('state').textContent} ${view.queryByRole('timer')?.textContent ?? '-'}`;
    return { view, onTimeout, state };
  }

  it('a silent key is released after 20 seconds; a reply after that is still applied', async () => {
    const { onTimeout, state } = await refreshed();
    expect(state()).toBe('LOADING waiting 00:20');
    await act(async () => vi.advanceTimersByTime(19_999));
    expect(state()).toBe('LOADING waiting 00:01');
    expect(onTimeout).not.toHaveBeenCalled();
    await act(async () => vi.advanceTimersByTime(1));
    expect(state()).toBe('LOADING free -');
    expect(onTimeout).toHaveBeenCalledWith('3');
    act(() => socket.serve('updatedata/supportmechanism', { position_id: 3, status: 'FULL', header_id: HEADER }));
    expect(state()).toBe('FULL free -');
  });

  it('a reply clears the countdown and the timer, which then never fires', async () => {
    const { onTimeout, state } = await refreshed();
    await act(async () => vi.advanceTimersByTime(5000));
    act(() => socket.serve('updatedata/supportmechanism', [{ position_id: 3, status: 'EMPTY', header_id: HEADER }]));
    expect(state()).toBe('EMPTY free -');
    await act(async () => vi.advanceTimersByTime(30_000));
    expect(onTimeout).not.toHaveBeenCalled();
    expect(vi.getTimerCount()).toBe(0);
  });

  it('an error inside one event ends that event quietly; the next event is handled', async () => {
    const { state } = await refreshed();
    act(() =>
      socket.serve('updatedata/supportmechanism', [
        { position_id: 3, status: 'BROKEN', header_id: HEADER },
        { position_id: 3, status: 'FULL', header_id: HEADER },
      ]),
    );
    expect(state()).toBe('LOADING waiting 00:20');
    act(() => socket.serve('updatedata/supportmechanism', { position_id: 3, status: 'FILLED', header_id: HEADER }));
    expect(state()).toBe('FILLED free -');
  });

  it('closing the page stops every tick and timer', async () => {
    const { view } = await refreshed();
    view.unmount();
    expect(vi.getTimerCount()).toBe(0);
  });
});

describe('the end of an event', () => {
  it('onEventEnd follows every reply of the event, once, with all of them in order', () => {
    const seen: string[] = [];
    function Listener() {
      useSupportCommands({
        channel: { factory },
        onReply: (reply) => seen.push(`reply ${reply.position}`),
        onEventEnd: (replies) => seen.push(`end ${replies.map((r) => r.position).join(',')}`),
      });
      return null;
    }
    render(<Listener />);
    act(() => socket.serve('updatedata/supportmechanism', [{ position_id: 1, status: 'FULL', header_id: HEADER }, { position_id: 2, status: 'EMPTY', header_id: HEADER }]));
    act(() => socket.serve('updatedata/supportmechanism', { position_id: 0, status: 'FULL', header_id: HEADER }));
    expect(seen).toEqual(['reply 1', 'reply 2', 'end 1,2', 'reply 0', 'end 0']);
  });

  it('perFrame: the events of a frame are applied together, in the order they came', async () => {
    vi.useFakeTimers();
    try {
      const seen: string[] = [];
      function Listener() {
        useSupportCommands({ channel: { factory }, perFrame: true, onReply: (reply) => seen.push(reply.position), onEventEnd: () => seen.push('end') });
        return null;
      }
      render(<Listener />);
      act(() => socket.serve('updatedata/supportmechanism', { position_id: 1, status: 'FULL', header_id: HEADER }));
      act(() => socket.serve('updatedata/supportmechanism', [{ position_id: 2, status: 'FULL', header_id: HEADER }]));
      expect(seen).toEqual([]);
      await act(async () => vi.advanceTimersByTime(100));
      expect(seen).toEqual(['1', 'end', '2', 'end']);
      await act(async () => vi.advanceTimersByTime(1000));
      expect(seen).toHaveLength(4);
    } finally {
      vi.useRealTimers();
    }
  });
});
