import { describe, expect, it, vi } from 'vitest';
import { act, render } from '@testing-library/react';
import { useState } from 'react';
import { connectionOptions, openChannel, type ChannelOptions, type ChannelSocket, type ConnectionForm, type SocketFactory } from './channel.ts';
import { useEventChannel } from './useEventChannel.ts';

type Listener = (...args: unknown[]) => void;

/** A socket that records what the channel does to it; `serve` plays the server's side. */
class FakeSocket implements ChannelSocket {
  connected = false;
  listeners = new Map<string, Listener[]>();
  emitted: [string, unknown][] = [];
  calls: string[] = [];
  constructor(readonly url: string, readonly options: ChannelOptions) {}
  on(event: string, l: Listener) {
    this.listeners.set(event, [...(this.listeners.get(event) ?? []), l]);
  }
  off(event: string, l: Listener) {
    this.listeners.set(event, (this.listeners.get(event) ?? []).filter((x) => x !== l));
  }
  emit(event: string, payload: unknown) {
    this.emitted.push([event, payload]);
  }
  removeAllListeners() {
    this.calls.push('removeAllListeners');
    this.listeners.clear();
  }
  disconnect() {
    this.calls.push('disconnect');
    this.connected = false;
  }
  serve(event: string, ...args: unknown[]) {
    if (event === 'connect') this.connected = true;
    for (const l of this.listeners.get(event) ?? []) l(...args);
  }
}

function fakeFactory() {
  const sockets: FakeSocket[] = [];
  const factory: SocketFactory = (url, options) => {
    const s = new FakeSocket(url, options);
    sockets.push(s);
    return s;
  };
  return { sockets, factory };
}

describe('connection forms', () => {
  it.each<[ConnectionForm, ChannelOptions]>([
    ['registered', { reconnection: true, reconnectionAttempts: Infinity, reconnectionDelay: 5000, reconnectionDelayMax: 5000, randomizationFactor: 0, forceNew: true }],
    ['websocket', { reconnection: true, reconnectionAttempts: Infinity, reconnectionDelay: 5000, reconnectionDelayMax: 5000, randomizationFactor: 0, transports: ['websocket'], forceNew: true }],
    ['plain', { forceNew: true }],
  ])('%s', (form, want) => {
    expect(connectionOptions(form)).toEqual(want);
  });

  it.each<[ConnectionForm, number]>([
    ['registered', 3],
    ['websocket', 0],
    ['plain', 0],
  ])('%s connection registers %i times over three connects', (form, registrations) => {
    const { sockets, factory } = fakeFactory();
    openChannel(form, 'http://127.0.0.1:8600', factory);
    for (let i = 0; i < 3; i++) {
      sockets[0].serve('connect');
      sockets[0].serve('disconnect', 'transport close');
    }
    expect(sockets[0].emitted).toEqual(Array(registrations).fill(['register_service', { service: 'FRONTEND', port: '0000' }]));
  });
});

describe('openChannel', () => {
  it('passes events to listeners until they are removed or the channel is closed', () => {
    const { sockets, factory } = fakeFactory();
    const ch = openChannel('registered', 'http://core', factory);
    const seen: unknown[] = [];
    const off = ch.on('updatedata/statusarduino', (p) => seen.push(p));
    sockets[0].serve('updatedata/statusarduino', { DISSOLUTION: 'READY' });
    off();
    sockets[0].serve('updatedata/statusarduino', { DISSOLUTION: 'BUSY' });
    ch.on('updatedata/statusarduino', (p) => seen.push(p));
    sockets[0].serve('connect');
    expect(ch.connected).toBe(true);
    ch.close();
    ch.close();
    sockets[0].serve('updatedata/statusarduino', { DISSOLUTION: 'LATE' });
    expect(seen).toEqual([{ DISSOLUTION: 'READY' }]);
    expect(sockets[0].calls).toEqual(['removeAllListeners', 'disconnect']);
    expect(ch.connected).toBe(false);
  });

  it('reports each disconnect with its reason, and none once closed', () => {
    const { sockets, factory } = fakeFactory();
    const reasons: string[] = [];
    const ch = openChannel('websocket', 'http://core', factory, { onDisconnect: (r) => reasons.push(r) });
    sockets[0].serve('disconnect', 'transport close');
    sockets[0].serve('disconnect', 'io server disconnect');
    sockets[0].serve('disconnect');
    ch.close();
    sockets[0].serve('disconnect', 'io client disconnect');
    expect(reasons).toEqual(['transport close', 'io server disconnect', '']);
  });
});

describe('useEventChannel', () => {
  function Screen({ factory }: { factory: SocketFactory }) {
    const [rows, setRows] = useState<string[]>(['A']);
    const [log, setLog] = useState<string[]>([]);
    // The handler reads `rows` of the render that runs now, never of the first one.
    useEventChannel(
      'registered',
      { 'updatedata/instructionsuccess': () => setLog((l) => [...l, rows.join('')]) },
      { factory },
    );
    return (
      <>
        <button onClick={() => setRows((r) => [...r, 'B'])}>add</button>
        <output>{log.join(',')}</output>
      </>
    );
  }

  it('has one connection per screen, reads the current rows, and closes when the screen is left', () => {
    const { sockets, factory } = fakeFactory();
    const view = render(<Screen factory={factory} />);
    expect(sockets).toHaveLength(1);
    act(() => sockets[0].serve('updatedata/instructionsuccess', {}));
    act(() => view.getByText('add').click());
    act(() => sockets[0].serve('updatedata/instructionsuccess', {}));
    expect(view.container.querySelector('output')?.textContent).toBe('A,AB');
    expect(sockets).toHaveLength(1);
    view.unmount();
    expect(sockets[0].calls).toEqual(['removeAllListeners', 'disconnect']);
  });

  it('closes the old connection before opening a renewed one', () => {
    const { sockets, factory } = fakeFactory();
    function Renewing({ k }: { k: number }) {
      useEventChannel('plain', { 'updatedata/instructionsuccess': () => undefined }, { factory, renewKey: k });
      return null;
    }
    const view = render(<Renewing k={1} />);
    view.rerender(<Renewing k={2} />);
    expect(sockets).toHaveLength(2);
    expect(sockets[0].calls).toEqual(['removeAllListeners', 'disconnect']);
    expect(sockets[1].calls).toEqual([]);
  });

  it('with frame delivery hands every event over in order at the next frame, and none after the screen is left', () => {
    vi.useFakeTimers();
    try {
      const { sockets, factory } = fakeFactory();
      const seen: unknown[] = [];
      function Busy() {
        useEventChannel('registered', { 'updatedata/statusarduino': (p) => seen.push(p) }, { factory, delivery: 'frame' });
        return null;
      }
      const view = render(<Busy />);
      for (let i = 0; i < 3; i++) sockets[0].serve('updatedata/statusarduino', { n: String(i) });
      expect(seen).toEqual([]);
      act(() => vi.advanceTimersByTime(100));
      expect(seen).toEqual([{ n: '0' }, { n: '1' }, { n: '2' }]);
      sockets[0].serve('updatedata/statusarduino', { n: 'late' });
      view.unmount();
      act(() => vi.advanceTimersByTime(200));
      expect(seen).toHaveLength(3);
    } finally {
      vi.useRealTimers();
    }
  });
});
