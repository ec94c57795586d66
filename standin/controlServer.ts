// The tests' control API (loopback, its own port): reset, answers, request log, events,
// registrations and dropped connections. JSON in, JSON out.
import { createServer, type IncomingMessage, type Server } from 'node:http';
import { SERVICE_NAMES, type ServiceName } from './config.ts';
import type { Answer, Hub } from './hub.ts';
import { emitSeries } from './emitSeries.ts';

async function json(req: IncomingMessage): Promise<Record<string, unknown>> {
  const chunks: Buffer[] = [];
  for await (const c of req) chunks.push(c as Buffer);
  const text = Buffer.concat(chunks).toString('utf8');
  if (!text) return {};
  const v = JSON.parse(text) as unknown;
  if (v === null || typeof v !== 'object' || Array.isArray(v)) throw new Error('body must be a JSON object');
  return v as Record<string, unknown>;
}

function serviceOf(v: unknown): ServiceName {
  if (typeof v === 'string' && (SERVICE_NAMES as readonly string[]).includes(v)) return v as ServiceName;
  throw new Error(`service must be one of ${SERVICE_NAMES.join(', ')}`);
}

function textOf(v: unknown, name: string): string {
  if (typeof v !== 'string' || !v) throw new Error(`${name} must be a text`);
  return v;
}

export function createControlServer(hub: Hub, ports: Record<ServiceName, number>): Server {
  const routes: Record<string, (b: Record<string, unknown>, url: URL) => unknown> = {
    'GET /health': () => ({ ok: true, ports }),
    'POST /reset': () => {
      hub.reset();
      return { ok: true };
    },
    'POST /answer': (b) => {
      const service = serviceOf(b.service);
      const method = textOf(b.method, 'method').toUpperCase();
      const path = textOf(b.path, 'path');
      if (b.answer === null) hub.clearAnswer(service, method, path);
      else hub.setAnswer(service, method, path, (b.answer ?? {}) as Answer);
      return { ok: true };
    },
    'GET /log': (_b, url) => {
      const service = url.searchParams.get('service');
      const since = Number(url.searchParams.get('since') ?? 0);
      return hub.log.filter((e) => (!service || e.service === service) && e.seq > since);
    },
    'POST /log/clear': () => {
      hub.log = [];
      return { ok: true };
    },
    'POST /emit': (b) => {
      const event = textOf(b.event, 'event');
      const clients = hub.io ? hub.io.of('/').sockets.size : 0;
      hub.io?.emit(event, b.payload);
      return { ok: true, clients };
    },
    // Answers once the last event of the series has gone out.
    'POST /emit/series': async (b) => {
      const event = textOf(b.event, 'event');
      const rate = Number(b.rate);
      if (!Array.isArray(b.payloads) || !(rate > 0)) throw new Error('a series takes payloads (a list) and a rate above 0');
      return { ok: true, ...(await emitSeries((p) => hub.io?.emit(event, p), b.payloads, rate)) };
    },
    'GET /registrations': () => hub.registrations,
    'GET /sockets': () => ({ connected: hub.io ? hub.io.of('/').sockets.size : 0 }),
    'POST /drop': (b) => {
      const what = (b.what as string | undefined) ?? 'all';
      const sockets = what === 'http' ? 0 : hub.dropSockets();
      const requests = what === 'sockets' ? 0 : hub.pending.size;
      if (what !== 'sockets') hub.dropPending();
      return { ok: true, sockets, requests };
    },
  };
  return createServer((req, res) => {
    const url = new URL(req.url ?? '/', 'http://control');
    const handler = routes[`${req.method} ${url.pathname}`];
    const reply = (status: number, body: unknown) => {
      res.writeHead(status, { 'Content-Type': 'application/json' });
      res.end(JSON.stringify(body));
    };
    if (!handler) {
      reply(404, { error: `no control call ${req.method} ${url.pathname}` });
      return;
    }
    // A web page can send a plain cross-origin POST without asking first; a JSON one it cannot.
    if (req.method === 'POST' && !String(req.headers['content-type'] ?? '').startsWith('application/json')) {
      reply(415, { error: 'control calls take application/json' });
      return;
    }
    json(req)
      .then(async (b) => reply(200, await handler(b, url)))
      .catch((e: unknown) => reply(400, { error: e instanceof Error ? e.message : String(e) }));
  });
}
