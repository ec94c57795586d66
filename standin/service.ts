// One stand-in service over Node's http: CORS, both request forms (tokens and plain), the
// encryption helpers, the log, and the answer from a test's override or the fixtures.
import { createServer, type IncomingHttpHeaders, type IncomingMessage, type Server, type ServerResponse } from 'node:http';
import type { ServiceName } from './config.ts';
import { decryptToken, encryptToken, TokenError } from './crypto.ts';
import { HEADERS_LOGGED, type Hub, type LogEntry } from './hub.ts';
import { envelope, type Reply } from './reply.ts';

const MAX_BODY = 10 * 1024 * 1024;

const CORS: Record<string, string> = {
  'Access-Control-Allow-Origin': '*',
  'Access-Control-Allow-Methods': 'GET, POST, PUT, PATCH, DELETE, OPTIONS',
  'Access-Control-Allow-Headers': 'Content-Type, X-Encrypted-Endpoint, Authorization',
  'Access-Control-Expose-Headers': 'token',
  'Access-Control-Max-Age': '600',
};

class BadRequest extends Error {}

interface Decoded {
  path: string;
  query: string;
  pathToken: string | null;
  body: unknown;
  bodyText: string;
  encryptedPath: boolean;
  encryptedBody: boolean;
}

function readBody(req: IncomingMessage): Promise<Buffer> {
  return new Promise((resolve, reject) => {
    const chunks: Buffer[] = [];
    let size = 0;
    req.on('data', (c: Buffer) => {
      size += c.length;
      if (size > MAX_BODY) {
        reject(new BadRequest('body too large'));
        req.destroy();
        return;
      }
      chunks.push(c);
    });
    req.on('end', () => resolve(Buffer.concat(chunks)));
    req.on('error', reject);
  });
}

function splitQuery(url: string): [string, string] {
  const q = url.indexOf('?');
  return q < 0 ? [url, ''] : [url.slice(0, q), url.slice(q + 1)];
}

function parseJson(text: string): unknown {
  if (text === '') return undefined;
  try {
    return JSON.parse(text) as unknown;
  } catch {
    return undefined;
  }
}

/** Reads the request in whichever form it came: tokens when the header says so, else plain. */
export function decodeRequest(
  key: Buffer,
  method: string,
  rawUrl: string,
  rawBody: string,
  encryptedHeader: boolean,
): Decoded {
  const [rawPath, rawQuery] = splitQuery(rawUrl);
  if (!encryptedHeader) {
    if (/^\/[A-Za-z0-9_-]{40,}$/.test(rawPath)) {
      // A client that hides the path but forgets the header would otherwise just see a 404.
      let decrypts = true;
      try {
        decryptToken(rawPath.slice(1), key);
      } catch {
        decrypts = false;
      }
      if (decrypts) throw new BadRequest('an encrypted path came without X-Encrypted-Endpoint "true"');
    }
    const body = parseJson(rawBody);
    return { path: rawPath, query: rawQuery, pathToken: null, body, bodyText: rawBody, encryptedPath: false, encryptedBody: false };
  }
  const segments = rawPath.split('/');
  let path: string;
  let query: string;
  let pathToken: string;
  try {
    if (segments.length === 2) {
      // "/TOKEN": the token covers the whole relative URL, query included.
      pathToken = decryptToken(segments[1] ?? '', key);
      [path, query] = splitQuery(pathToken);
      if (rawQuery) query = query ? `${query}&${rawQuery}` : rawQuery;
    } else {
      // "/manufacture/auth/TOKEN?plain=query": only the last segment is a token.
      pathToken = decryptToken(segments[segments.length - 1] ?? '', key);
      path = `${segments.slice(0, -1).join('/')}/${pathToken}`;
      query = rawQuery;
    }
  } catch (e) {
    throw new BadRequest(e instanceof TokenError ? `path ${e.message}` : 'path token unreadable');
  }
  if (method === 'GET' || method === 'HEAD') {
    return { path, query, pathToken, body: undefined, bodyText: rawBody, encryptedPath: true, encryptedBody: false };
  }
  const outer = parseJson(rawBody);
  const payload = outer !== null && typeof outer === 'object' ? (outer as { payload?: unknown }).payload : undefined;
  if (typeof payload !== 'string') throw new BadRequest('encrypted request without a payload token');
  let bodyText: string;
  try {
    bodyText = decryptToken(payload, key);
  } catch (e) {
    throw new BadRequest(e instanceof TokenError ? `payload ${e.message}` : 'payload unreadable');
  }
  const body = parseJson(bodyText);
  if (body === undefined) throw new BadRequest('payload is not JSON');
  return { path, query, pathToken, body, bodyText, encryptedPath: true, encryptedBody: true };
}

function send(res: ServerResponse, reply: Reply): number {
  const status = reply.status ?? 200;
  const headers: Record<string, string> = { ...CORS, ...reply.headers };
  let payload: Buffer | string;
  if (reply.raw !== undefined) {
    payload = reply.raw;
    headers['Content-Type'] = reply.contentType ?? 'application/octet-stream';
  } else {
    payload = JSON.stringify(reply.json ?? null);
    headers['Content-Type'] = reply.contentType ?? 'application/json; charset=utf-8';
  }
  res.writeHead(status, headers);
  res.end(payload);
  return status;
}

const sleep = (ms: number) => new Promise((r) => setTimeout(r, ms));

function loggedHeaders(req: IncomingMessage): Record<string, string> {
  const out: Record<string, string> = {};
  for (const h of HEADERS_LOGGED) {
    const v = req.headers[h];
    if (v !== undefined) out[h] = Array.isArray(v) ? v.join(', ') : v;
  }
  return out;
}

async function handle(hub: Hub, service: ServiceName, req: IncomingMessage, res: ServerResponse): Promise<void> {
  const method = (req.method ?? 'GET').toUpperCase();
  const rawUrl = req.url ?? '/';
  if (method === 'OPTIONS') {
    res.writeHead(204, CORS);
    res.end();
    return;
  }
  const raw = (await readBody(req)).toString('utf8');
  const encryptedHeader = req.headers['x-encrypted-endpoint'] === 'true';
  const base: Omit<LogEntry, 'seq' | 'at' | 'status'> = {
    service,
    method,
    rawUrl,
    path: splitQuery(rawUrl)[0],
    query: '',
    url: rawUrl,
    params: [],
    pathToken: null,
    body: undefined,
    bodyText: raw,
    encrypted: false,
    encryptedPath: false,
    encryptedBody: false,
    headers: loggedHeaders(req),
  };
  let decoded: Decoded;
  try {
    decoded = decodeRequest(hub.key, method, rawUrl, raw, encryptedHeader);
  } catch (e) {
    const message = e instanceof Error ? e.message : String(e);
    hub.record({ ...base, encrypted: encryptedHeader, status: 400, error: message });
    send(res, { status: 400, json: envelope(null, 0, 400, message) });
    return;
  }
  const entry = hub.record({
    ...base,
    ...decoded,
    url: decoded.query ? `${decoded.path}?${decoded.query}` : decoded.path,
    params: [...new URLSearchParams(decoded.query)],
    encrypted: decoded.encryptedPath,
    status: 0,
  });

  const answer = hub.takeAnswer(service, method, decoded.path);
  if (answer?.delayMs) await sleep(answer.delayMs);
  if (answer?.fault === 'hang') {
    hub.pending.add(res);
    res.on('close', () => hub.pending.delete(res));
    return;
  }
  if (answer?.fault === 'close') {
    req.socket.destroy();
    return;
  }
  let reply: Reply;
  if (answer && (answer.json !== undefined || answer.text !== undefined || answer.base64 !== undefined || answer.status !== undefined)) {
    reply = { status: answer.status, headers: answer.headers };
    if (answer.base64 !== undefined) {
      reply.raw = Buffer.from(answer.base64, 'base64');
      reply.contentType = answer.contentType ?? 'application/octet-stream';
    } else if (answer.text !== undefined) {
      reply.raw = answer.text;
      reply.contentType = answer.contentType ?? 'text/plain; charset=utf-8';
    } else {
      reply.json = answer.json ?? envelope(null, 0, answer.status ?? 0, '');
    }
  } else {
    reply = await answerFromFixtures(hub, service, method, decoded, req.headers);
  }
  entry.status = send(res, reply);
}

async function answerFromFixtures(
  hub: Hub,
  service: ServiceName,
  method: string,
  d: Decoded,
  headers: IncomingHttpHeaders,
): Promise<Reply> {
  if (d.path === '/api/encrypt' || d.path === '/api/encrypt-endpoint') {
    if (method !== 'POST') return { status: 405, json: { error: 'POST only' } };
    const b = d.body as { data?: unknown; key?: unknown } | undefined;
    if (typeof b?.data !== 'string') return { status: 400, json: { error: '`data` must be a text' } };
    if (b.key !== hub.config.settings.encryptionPassphrase) return { status: 400, json: { error: 'wrong key' } };
    return { json: { encrypted: encryptToken(b.data, hub.key) } };
  }
  const route = hub.route(service, method, d.path);
  if (!route) return { status: 404, json: envelope(null, 0, 404, `no stand-in answer for ${method} ${d.path}`) };
  try {
    return await route.handle({
      service,
      method,
      path: d.path,
      query: new URLSearchParams(d.query),
      body: d.body,
      headers,
      db: hub.db,
      emit: (event, payload) => hub.io?.emit(event, payload),
      demo: hub.demo,
    });
  } catch (e) {
    return { status: 500, json: envelope(null, 0, 500, e instanceof Error ? e.message : String(e)) };
  }
}

export function createServiceServer(hub: Hub, service: ServiceName): Server {
  return createServer((req, res) => {
    handle(hub, service, req, res).catch((e: unknown) => {
      if (res.headersSent) {
        res.destroy();
        return;
      }
      const status = e instanceof BadRequest ? 400 : 500;
      send(res, { status, json: envelope(null, 0, status, e instanceof Error ? e.message : String(e)) });
    });
  });
}
