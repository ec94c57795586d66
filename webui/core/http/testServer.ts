// A tiny service for the client tests: it records what arrives and seals texts for the fallback
// routes with Node's own crypto, so the page-side code is checked against an independent reading.
import { createCipheriv, createDecipheriv, pbkdf2Sync, randomBytes } from 'node:crypto';
import { createServer, type IncomingHttpHeaders, type ServerResponse } from 'node:http';
import type { AddressInfo } from 'node:net';

export const TEST_PASSPHRASE = 'dGVzdC1wYXNzcGhyYXNlLWZvci10aGUtY2xpZW50LXQ=';
export const TEST_SALT = 'testsalt-xy';

const key = pbkdf2Sync(Buffer.from(TEST_PASSPHRASE, 'utf8'), Buffer.from(TEST_SALT, 'utf8'), 100_000, 32, 'sha256');

export function nodeDecrypt(token: string): string {
  const bytes = Buffer.from(token, 'base64url');
  const decipher = createDecipheriv('aes-256-gcm', key, bytes.subarray(0, 12));
  decipher.setAuthTag(bytes.subarray(bytes.length - 16));
  return Buffer.concat([decipher.update(bytes.subarray(12, bytes.length - 16)), decipher.final()]).toString('utf8');
}

export function nodeEncrypt(text: string): string {
  const nonce = randomBytes(12);
  const cipher = createCipheriv('aes-256-gcm', key, nonce);
  const sealed = Buffer.concat([cipher.update(text, 'utf8'), cipher.final()]);
  return Buffer.concat([nonce, sealed, cipher.getAuthTag()]).toString('base64url');
}

export interface Received {
  method: string;
  url: string;
  headers: IncomingHttpHeaders;
  body: string;
}

/** How the fallback routes behave: answer a token, answer without one, or drop the connection. */
export type RouteMode = 'seal' | 'empty' | 'drop';

export interface TestService {
  baseURL: string;
  received: Received[];
  /** Requests other than the fallback routes. */
  requests(): Received[];
  routes: { endpoint: RouteMode; body: RouteMode };
  /** The answer of the next ordinary requests. */
  reply: (req: Received, res: ServerResponse) => void;
  close(): Promise<void>;
}

export const jsonReply = (res: ServerResponse, status: number, value: unknown) => {
  res.writeHead(status, { 'Content-Type': 'application/json' });
  res.end(JSON.stringify(value));
};

export async function startTestService(): Promise<TestService> {
  const service: TestService = {
    baseURL: '',
    received: [],
    requests: () => service.received.filter((r) => !r.url.startsWith('/api/encrypt')),
    routes: { endpoint: 'seal', body: 'seal' },
    reply: (_req, res) => jsonReply(res, 200, { data: 'ok', error: { code: 0, message: '' } }),
    close: () => new Promise((done) => server.close(() => done())),
  };
  const server = createServer((req, res) => {
    const chunks: Buffer[] = [];
    req.on('data', (c: Buffer) => chunks.push(c));
    req.on('end', () => {
      const got: Received = { method: req.method ?? '', url: req.url ?? '', headers: req.headers, body: Buffer.concat(chunks).toString('utf8') };
      service.received.push(got);
      const route = got.url === '/api/encrypt-endpoint' ? 'endpoint' : got.url === '/api/encrypt' ? 'body' : null;
      if (route) {
        const mode = service.routes[route];
        if (mode === 'drop') return void req.socket.destroy();
        const { data, key: sentKey } = JSON.parse(got.body) as { data: string; key: string };
        if (sentKey !== TEST_PASSPHRASE) return jsonReply(res, 403, { error: 'bad key' });
        return jsonReply(res, 200, mode === 'seal' ? { encrypted: nodeEncrypt(data) } : {});
      }
      service.reply(got, res);
    });
  });
  await new Promise<void>((ready) => server.listen(0, '127.0.0.1', ready));
  service.baseURL = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
  return service;
}
