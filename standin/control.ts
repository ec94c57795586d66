// Client of the stand-ins' control API, for end-to-end tests and scripts.
import type { ServiceName } from './config.ts';
import { DEFAULT_CONTROL_PORT, HOST } from './config.ts';
import type { Answer, LogEntry, Registration } from './hub.ts';
import type { SeriesResult } from './emitSeries.ts';

export type { Answer, LogEntry, Registration, ServiceName };

export interface LogFilter {
  service?: ServiceName;
  method?: string;
  path?: string;
}

export class StandinControl {
  constructor(readonly base = `http://${HOST}:${process.env.VELLORAN_STANDIN_CONTROL_PORT || DEFAULT_CONTROL_PORT}`) {}

  private async call<T>(method: 'GET' | 'POST', path: string, body?: unknown): Promise<T> {
    const res = await fetch(this.base + path, {
      method,
      headers: method === 'POST' ? { 'Content-Type': 'application/json' } : undefined,
      body: method === 'POST' ? JSON.stringify(body ?? {}) : undefined,
    });
    const out = (await res.json()) as T & { error?: string };
    if (!res.ok) throw new Error(`stand-in control ${method} ${path}: ${out.error ?? res.status}`);
    return out;
  }

  health(): Promise<{ ok: boolean; ports: Record<ServiceName, number> }> {
    return this.call('GET', '/health');
  }

  /** Fresh fixture data; no answers set, empty log, no registrations, channel clients and hanging requests cut. */
  async reset(): Promise<void> {
    await this.call('POST', '/reset');
  }

  /** Sets the answer of one call (method "*" for any); null puts the fixture back. */
  async answer(service: ServiceName, method: string, path: string, answer: Answer | null): Promise<void> {
    await this.call('POST', '/answer', { service, method, path, answer });
  }

  async log(filter: LogFilter = {}): Promise<LogEntry[]> {
    const q = filter.service ? `?service=${filter.service}` : '';
    const all = await this.call<LogEntry[]>('GET', `/log${q}`);
    return all.filter((e) => (!filter.method || e.method === filter.method.toUpperCase()) && (!filter.path || e.path === filter.path));
  }

  async clearLog(): Promise<void> {
    await this.call('POST', '/log/clear');
  }

  /** Waits until `count` logged requests match the filter; returns them. */
  async waitForLog(filter: LogFilter, count = 1, timeoutMs = 5000): Promise<LogEntry[]> {
    const end = Date.now() + timeoutMs;
    for (;;) {
      const hits = await this.log(filter);
      if (hits.length >= count) return hits;
      if (Date.now() > end) {
        throw new Error(`timed out waiting for ${count} request(s) ${JSON.stringify(filter)}; saw ${hits.length}`);
      }
      await new Promise((r) => setTimeout(r, 50));
    }
  }

  /** Emits an event on the device core's channel; returns how many clients were connected. */
  async emit(event: string, payload: unknown): Promise<number> {
    return (await this.call<{ clients: number }>('POST', '/emit', { event, payload })).clients;
  }

  /** Has the stand-in send `payloads` at `rate` a second itself; resolves when the last is out. */
  emitSeries(event: string, payloads: unknown[], rate: number): Promise<SeriesResult> {
    return this.call('POST', '/emit/series', { event, payloads, rate });
  }

  registrations(): Promise<Registration[]> {
    return this.call('GET', '/registrations');
  }

  async waitForRegistrations(count: number, timeoutMs = 8000): Promise<Registration[]> {
    const end = Date.now() + timeoutMs;
    for (;;) {
      const regs = await this.registrations();
      if (regs.length >= count) return regs;
      if (Date.now() > end) throw new Error(`timed out waiting for ${count} registration(s); saw ${regs.length}`);
      await new Promise((r) => setTimeout(r, 50));
    }
  }

  async connectedSockets(): Promise<number> {
    return (await this.call<{ connected: number }>('GET', '/sockets')).connected;
  }

  /** Cuts event-channel connections (clients reconnect by themselves) and/or hanging requests. */
  drop(what: 'all' | 'sockets' | 'http' = 'all'): Promise<{ sockets: number; requests: number }> {
    return this.call('POST', '/drop', { what });
  }
}
