// The device core's live event channel. Screens never touch the socket: they open a channel in
// their connection form, listen to named events through the typed map, and close it when left.
import { io, type ManagerOptions, type Socket, type SocketOptions } from 'socket.io-client';
import { DEVICE_CORE_URL } from '../http/serviceUrls.ts';
import type { RegisterServicePayload, ServerEventName, ServerEvents } from './types.ts';

/**
 * - registered: reconnects forever, 5,000 ms apart, and registers as the front end on every connect;
 * - websocket: as registered, WebSocket transport only, no registration;
 * - plain: the client's own defaults.
 */
export type ConnectionForm = 'registered' | 'websocket' | 'plain';

export const RECONNECT_DELAY_MS = 5000;
export const REGISTER_EVENT = 'register_service';
export const REGISTER_PAYLOAD: Readonly<RegisterServicePayload> = Object.freeze({ service: 'FRONTEND', port: '0000' });

export type ChannelOptions = Partial<ManagerOptions & SocketOptions>;

const RETRY_FOREVER: ChannelOptions = {
  reconnection: true,
  reconnectionAttempts: Infinity,
  reconnectionDelay: RECONNECT_DELAY_MS,
  reconnectionDelayMax: RECONNECT_DELAY_MS,
  // No jitter: the retries stay 5,000 ms apart.
  randomizationFactor: 0,
};

/**
 * The client options of a form. `forceNew` only keeps the client from reusing a manager (and
 * its options) left by another screen: every screen gets a connection of its own.
 */
export function connectionOptions(form: ConnectionForm): ChannelOptions {
  switch (form) {
    case 'registered':
      return { ...RETRY_FOREVER, forceNew: true };
    case 'websocket':
      return { ...RETRY_FOREVER, transports: ['websocket'], forceNew: true };
    case 'plain':
      return { forceNew: true };
  }
}

export type EventHandler<E extends ServerEventName> = (payload: ServerEvents[E]) => void;

export interface Channel {
  readonly form: ConnectionForm;
  /** Attaches a listener; the returned function removes it. */
  on<E extends ServerEventName>(event: E, handler: EventHandler<E>): () => void;
  /** Drops every listener, then disconnects. Safe to call twice. */
  close(): void;
  readonly connected: boolean;
}

type Listener = (...args: unknown[]) => void;

/** What the channel needs of a socket; the client's `Socket` has it. */
export interface ChannelSocket {
  readonly connected: boolean;
  on(event: string, listener: Listener): unknown;
  off(event: string, listener: Listener): unknown;
  emit(event: string, ...args: unknown[]): unknown;
  removeAllListeners(): unknown;
  disconnect(): unknown;
}

export type SocketFactory = (url: string, options: ChannelOptions) => ChannelSocket;

const defaultFactory: SocketFactory = (url, options) => io(url, options) as Socket as ChannelSocket;

export interface ChannelHooks {
  /**
   * The connection reports a disconnect, with the client's reason ("io server disconnect" when
   * the server sent it away: the client does not come back by itself then). Not called once closed.
   */
  onDisconnect?(reason: string): void;
}

/** Opens a connection in the given form to the device core (or `url`). */
export function openChannel(form: ConnectionForm, url: string = DEVICE_CORE_URL, factory: SocketFactory = defaultFactory, hooks: ChannelHooks = {}): Channel {
  const socket = factory(url, connectionOptions(form));
  let closed = false;
  if (hooks.onDisconnect) {
    const onDisconnect = hooks.onDisconnect;
    socket.on('disconnect', (reason: unknown) => {
      if (!closed) onDisconnect(typeof reason === 'string' ? reason : '');
    });
  }
  if (form === 'registered') {
    // 'connect' fires again after every reconnection, so the device core always knows us.
    socket.on('connect', () => {
      socket.emit(REGISTER_EVENT, { ...REGISTER_PAYLOAD });
    });
  }
  return {
    form,
    on(event, handler) {
      // A payload that is not there counts as empty; the readers of each form normalise the rest.
      const listener = (payload: ServerEvents[typeof event]) => {
        if (!closed) handler(payload);
      };
      socket.on(event, listener as Listener);
      return () => {
        socket.off(event, listener as Listener);
      };
    },
    close() {
      if (closed) return;
      closed = true;
      socket.removeAllListeners();
      socket.disconnect();
    },
    get connected() {
      return !closed && socket.connected;
    },
  };
}
