// Shared state of the running stand-ins: the key, the fixture data, the answers tests set, the
// log of received requests and the event-channel registrations. `reset` puts all of it back.
import type { ServerResponse } from 'node:http';
import type { Server as IoServer } from 'socket.io';
import type { ServiceName, StandinConfig } from './config.ts';
import { requestKey } from './crypto.ts';
import { createDb, type Db } from './fixtures/db.ts';
import { allRoutes } from './fixtures/index.ts';
import type { Route } from './reply.ts';

/**
 * A test's answer for one (service, method, path). With `json` or `text` it replaces the fixture;
 * with only `delayMs` the fixture answers late; `fault` "hang" never answers, "close" drops the
 * connection. `times` limits how many requests it serves before the fixture is back.
 */
export interface Answer {
  status?: number;
  json?: unknown;
  text?: string;
  /** Raw bytes of the answer, in Base64 (a PDF, say). */
  base64?: string;
  contentType?: string;
  headers?: Record<string, string>;
  delayMs?: number;
  fault?: 'hang' | 'close';
  times?: number;
}

export interface LogEntry {
  seq: number;
  at: string;
  service: ServiceName;
  method: string;
  /** The URL as it arrived (token and all). */
  rawUrl: string;
  /** Decrypted path, no query. */
  path: string;
  /** Decrypted query text without "?", exactly as the client wrote it. */
  query: string;
  /** path + "?" + query, or the path alone. */
  url: string;
  params: [string, string][];
  /** The decrypted token text of the path (whole relative URL, or the last segment); null when plain. */
  pathToken: string | null;
  /** JSON body as meant by the client (payload decrypted); undefined when none or not JSON. */
  body: unknown;
  /** Body text as meant by the client (the decrypted payload, or the plain body). */
  bodyText: string;
  encrypted: boolean;
  encryptedPath: boolean;
  encryptedBody: boolean;
  headers: Record<string, string>;
  status: number;
  error?: string;
}

export interface Registration {
  socketId: string;
  payload: unknown;
  at: string;
}

export const HEADERS_LOGGED = ['content-type', 'x-encrypted-endpoint', 'authorization', 'origin'] as const;

function answerKey(service: string, method: string, path: string): string {
  return `${service} ${method.toUpperCase()} ${path}`;
}

export class Hub {
  readonly key: Buffer;
  db: Db = createDb();
  log: LogEntry[] = [];
  registrations: Registration[] = [];
  io: IoServer | null = null;
  demo = false;
  readonly pending = new Set<ServerResponse>();
  private answers = new Map<string, Answer>();
  private routeMap = new Map<string, Route>();
  private seq = 0;

  constructor(readonly config: StandinConfig, fixtureRoutes: Route[] = allRoutes) {
    this.key = requestKey(config.settings.encryptionPassphrase, config.settings.encryptionSalt);
    for (const r of fixtureRoutes) {
      const k = answerKey(r.service, r.method, r.path);
      if (this.routeMap.has(k)) throw new Error(`two fixtures for ${k}`);
      this.routeMap.set(k, r);
    }
  }

  reset(): void {
    for (const t of this.db.core.timers) clearTimeout(t);
    // A channel client of the case before may still look connected (a long-poll it left ends
    // only at the ping time-out); the next case starts with none.
    this.io?.disconnectSockets(true);
    this.db = createDb();
    this.log = [];
    this.registrations = [];
    this.answers.clear();
    this.dropPending();
  }

  setAnswer(service: ServiceName, method: string, path: string, answer: Answer): void {
    this.answers.set(answerKey(service, method, path), { ...answer });
  }

  clearAnswer(service: ServiceName, method: string, path: string): void {
    this.answers.delete(answerKey(service, method, path));
  }

  /** The test's answer for this request, counted against its `times`. */
  takeAnswer(service: ServiceName, method: string, path: string): Answer | undefined {
    const exact = answerKey(service, method, path);
    const k = this.answers.has(exact) ? exact : answerKey(service, '*', path);
    const a = this.answers.get(k);
    if (!a) return undefined;
    if (a.times !== undefined) {
      a.times -= 1;
      // Only the answer used up goes; a "*" answer for the same path stays.
      if (a.times <= 0) this.answers.delete(k);
    }
    return a;
  }

  route(service: ServiceName, method: string, path: string): Route | undefined {
    return this.routeMap.get(answerKey(service, method, path));
  }

  record(entry: Omit<LogEntry, 'seq' | 'at'>): LogEntry {
    const full = { seq: ++this.seq, at: new Date().toISOString(), ...entry };
    this.log.push(full);
    return full;
  }

  /** Ends every request left hanging by a "hang" answer. */
  dropPending(): void {
    for (const res of this.pending) res.socket?.destroy();
    this.pending.clear();
  }

  /** Cuts every event-channel connection at the transport, so clients reconnect on their own. */
  dropSockets(): number {
    if (!this.io) return 0;
    let n = 0;
    for (const s of this.io.of('/').sockets.values()) {
      s.conn.close();
      n += 1;
    }
    return n;
  }
}
