// The live view's connection: WebSocket only, no registration, its events handed over once per
// frame. A lost transport is retried by the client itself, 5,000 ms later; a connection the device
// core sends away is not, so the view opens a new one 5,000 ms after such a disconnect (the old one
// is closed first: never two at a time).
import { useEffect, useRef, useState } from 'react';
import type { SocketFactory } from '../../core/events/channel.ts';
import type { ServerEvents } from '../../core/events/types.ts';
import { useEventChannel } from '../../core/events/useEventChannel.ts';

export const RENEW_AFTER_MS = 5000;
/** The client's reason when the server ended the connection. */
export const SERVER_DISCONNECT = 'io server disconnect';

export interface AnalysisChannelOptions {
  enabled: boolean;
  factory?: SocketFactory;
  url?: string;
}

export function useAnalysisChannel(onEvent: (payload: ServerEvents['updatedata/instructionsuccess']) => void, { enabled, factory, url }: AnalysisChannelOptions): void {
  const [renewKey, setRenewKey] = useState(0);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  useEffect(() => () => clearTimeout(timer.current), []);
  useEventChannel(
    'websocket',
    { 'updatedata/instructionsuccess': onEvent },
    {
      enabled,
      factory,
      url,
      renewKey,
      delivery: 'frame',
      onDisconnect: (reason) => {
        if (reason !== SERVER_DISCONNECT) return;
        clearTimeout(timer.current);
        timer.current = setTimeout(() => setRenewKey((k) => k + 1), RENEW_AFTER_MS);
      },
    },
  );
}
