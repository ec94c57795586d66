// Test entry: the Socket.IO client the interface uses, opened as the registered connection.
import { io, type Socket } from 'socket.io-client';
import { DEVICE_CORE_URL } from '../../../webui/core/http/serviceUrls.ts';

const seen: { event: string; payload: unknown }[] = [];
let socket: Socket | null = null;

function open(): void {
  socket = io(DEVICE_CORE_URL, { reconnection: true, reconnectionAttempts: Infinity, reconnectionDelay: 5000 });
  socket.on('connect', () => socket?.emit('register_service', { service: 'FRONTEND', port: '0000' }));
  socket.onAny((event: string, payload: unknown) => seen.push({ event, payload }));
}

const api = { open, seen, connected: () => socket?.connected ?? false, close: () => socket?.close() };

export type ChannelApi = typeof api;

(globalThis as unknown as { __channel: ChannelApi }).__channel = api;
