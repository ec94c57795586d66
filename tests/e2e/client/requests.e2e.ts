// The request client in Chromium against the stand-ins: tokens made in the page decrypt in the
// service, and each edge case reaches the service as the log shows it.
import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import { decryptToken, requestKey, TokenError } from '../../../standin/crypto.ts';
import { standinConfig } from '../../../standin/config.ts';
import type { LogEntry, ServiceName } from '../../../standin/control.ts';
import { describe, test, type E2E } from '../harness.ts';
import type { ClientApi } from './clientEntry.ts';

const ENTRY = fileURLToPath(new URL('./clientEntry.ts', import.meta.url));
const { settings } = standinConfig();
const key = requestKey(settings.encryptionPassphrase, settings.encryptionSalt);

declare const __client: ClientApi;

async function ready(t: E2E): Promise<void> {
  await t.blank();
  await t.loadEntry(ENTRY);
}

/** The one request the service got for `path` (the fallback calls are logged apart). */
async function only(t: E2E, service: ServiceName, path: string): Promise<LogEntry> {
  const hits = await t.standin.waitForLog({ service, path });
  assert.equal(hits.length, 1, `one request to ${path}, got ${hits.length}`);
  return hits[0]!;
}

describe('request token', () => {
  test('a token made in the page decrypts in the service to the exact UTF-8 text', async (t) => {
    await ready(t);
    const text = '/manufacture/master/getsolvent?keyword=ÄIR+WATER ✓ 水&page=1';
    const [a, b] = await t.page.evaluate((s) => Promise.all([__client.token(s), __client.token(s)]), text);
    assert.equal(decryptToken(a!, key), text);
    assert.equal(decryptToken(b!, key), text);
    assert.notEqual(a, b, 'two tokens of one text differ');
    for (const tok of [a!, b!]) assert.match(tok, /^[A-Za-z0-9_-]+$/, 'no "+", "/" or "=" in a token');
    const bytes = Buffer.from(a!, 'base64url');
    for (const at of [0, 12, bytes.length - 1]) {
      const bad = Buffer.from(bytes);
      bad[at] = bad[at]! ^ 0x01;
      assert.throws(() => decryptToken(bad.toString('base64url'), key), TokenError, `changed byte ${at} fails the tag`);
    }
  });

  test('the service refuses a token whose tag fails with HTTP 400', async (t) => {
    await ready(t);
    const status = await t.page.evaluate(async () => {
      const good = await __client.token('/manufacture/master/getmunit');
      const flipped = good.slice(0, -2) + (good.at(-2) === 'A' ? 'B' : 'A') + good.at(-1);
      const res = await fetch(`${__client.baseUrls.main}/${flipped}`, { headers: { 'X-Encrypted-Endpoint': 'true', 'Content-Type': 'application/json' } });
      return res.status;
    });
    assert.equal(status, 400);
    const [entry] = await t.standin.log({ service: 'main' });
    assert.match(entry!.error ?? '', /tag/);
  });
});

interface Case {
  name: string;
  service: ServiceName;
  /** Runs in the page; returns the HTTP status (or -1 when no answer came). */
  call: () => Promise<number>;
  path: string;
  expect: Partial<Pick<LogEntry, 'url' | 'pathToken' | 'encrypted' | 'encryptedBody' | 'bodyText' | 'query'>> & {
    rawUrl?: RegExp;
    header?: boolean;
    params?: [string, string][];
  };
  /** Set up before the call (answers, the page's mode). */
  before?: (t: E2E) => Promise<void>;
}

const CASES: Case[] = [
  {
    name: 'bare path',
    service: 'main',
    path: '/manufacture/master/getmunit',
    call: () => __client.status(__client.clients.main.get('/manufacture/master/getmunit')),
    expect: { pathToken: '/manufacture/master/getmunit', url: '/manufacture/master/getmunit', encrypted: true, header: true, rawUrl: /^\/[A-Za-z0-9_-]+$/ },
  },
  {
    name: 'lone "?" is dropped',
    service: 'main',
    path: '/manufacture/master/getmunit',
    call: () => __client.status(__client.clients.main.get('/manufacture/master/getmunit?')),
    expect: { pathToken: '/manufacture/master/getmunit', encrypted: true },
  },
  {
    name: 'leading empty entry and a keyword with a space, paging after it',
    service: 'main',
    path: '/manufacture/master/getsolvent',
    call: () => __client.status(__client.clients.main.get('/manufacture/master/getsolvent?&keyword=PURIFIED WATER', { params: { page: 1, limit: 10 } })),
    expect: { pathToken: '/manufacture/master/getsolvent?keyword=PURIFIED+WATER&page=1&limit=10', params: [['keyword', 'PURIFIED WATER'], ['page', '1'], ['limit', '10']] },
  },
  {
    name: 'a keyword with "&" and "=" arrives as one value',
    service: 'main',
    path: '/manufacture/master/getsolvent',
    call: () => __client.status(__client.clients.main.get('/manufacture/master/getsolvent', { params: { keyword: 'A&B=C', page: 1, limit: 10 } })),
    expect: { params: [['keyword', 'A&B=C'], ['page', '1'], ['limit', '10']] },
  },
  {
    name: 'remote /manufacture/ path: only the last segment is a token, the query stays plain',
    service: 'account',
    path: '/manufacture/auth/getusers',
    call: () => __client.status(__client.clients.account.get('/manufacture/auth/getusers', { params: { company_id: 'CMP00001', keyword: '', page: 1, limit: 10 } })),
    expect: {
      pathToken: 'getusers',
      query: 'company_id=CMP00001&keyword=&page=1&limit=10',
      rawUrl: /^\/manufacture\/auth\/[A-Za-z0-9_-]+\?company_id=CMP00001&keyword=&page=1&limit=10$/,
      encrypted: true,
      header: true,
    },
  },
  {
    name: 'remote /auth/ path is encrypted whole',
    service: 'account',
    path: '/auth/getversion',
    call: () => __client.status(__client.clients.account.get('/auth/getversion')),
    expect: { pathToken: '/auth/getversion', rawUrl: /^\/[A-Za-z0-9_-]+$/, encrypted: true, header: true },
  },
  {
    name: 'POST without a body sends the token of "{}"',
    service: 'main',
    path: '/manufacture/master/edittemplateprocess',
    call: () => __client.status(__client.clients.main.post('/manufacture/master/edittemplateprocess')),
    expect: { bodyText: '{}', encrypted: true, encryptedBody: true, header: true },
  },
  {
    name: 'fallback: the service encrypts for a page without crypto',
    service: 'main',
    path: '/manufacture/master/edittemplateprocess',
    before: async (t) => {
      await t.page.evaluate(() => __client.hideSubtle());
    },
    call: () => __client.status(__client.clients.main.post('/manufacture/master/edittemplateprocess', { template_id: 'TP00001' })),
    expect: { bodyText: '{"template_id":"TP00001"}', encrypted: true, encryptedBody: true, header: true },
  },
  {
    name: 'fallback with /api/encrypt unreachable: plain path and body, no header',
    service: 'main',
    path: '/manufacture/master/edittemplateprocess',
    before: async (t) => {
      await t.standin.answer('main', 'POST', '/api/encrypt', { fault: 'close' });
      await t.page.evaluate(() => __client.hideSubtle());
    },
    call: () => __client.status(__client.clients.main.post('/manufacture/master/edittemplateprocess', { template_id: 'TP00001' })),
    expect: { rawUrl: /^\/manufacture\/master\/edittemplateprocess$/, bodyText: '{"template_id":"TP00001"}', encrypted: false, encryptedBody: false, header: false },
  },
];

describe('edge cases against the request log', () => {
  for (const c of CASES) {
    test(c.name, async (t) => {
      await ready(t);
      await c.before?.(t);
      const got = await t.page.evaluate(c.call);
      assert.notEqual(got, -1, 'the request got an answer');
      const e = await only(t, c.service, c.path);
      const { rawUrl, header, params, ...fields } = c.expect;
      for (const [k, v] of Object.entries(fields)) assert.deepEqual(e[k as keyof LogEntry], v, `${k} of ${e.rawUrl}`);
      if (rawUrl) assert.match(e.rawUrl, rawUrl);
      if (params) assert.deepEqual(e.params, params);
      if (header !== undefined) assert.equal(e.headers['x-encrypted-endpoint'] === 'true', header, 'X-Encrypted-Endpoint header');
    });
  }

  test('the fallback asked /api/encrypt-endpoint then /api/encrypt, with the passphrase as key', async (t) => {
    await ready(t);
    await t.page.evaluate(() => __client.hideSubtle());
    await t.page.evaluate(() => __client.clients.main.post('/manufacture/master/edittemplateprocess', { a: 1 }));
    const calls = (await t.standin.log({ service: 'main' })).map((e) => [e.path, (e.body as { key?: string; data?: string })?.data]);
    assert.deepEqual(calls, [
      ['/api/encrypt-endpoint', '/manufacture/master/edittemplateprocess'],
      ['/api/encrypt', '{"a":1}'],
      ['/manufacture/master/edittemplateprocess', undefined],
    ]);
  });

  test('a raw-bytes GET receives the bytes unchanged', async (t) => {
    await ready(t);
    const bytes = Buffer.from(Array.from({ length: 256 }, (_, i) => i)).toString('base64');
    await t.standin.answer('instrument', 'GET', '/manufacture/server/services/hplc/report', { base64: bytes, contentType: 'application/pdf' });
    const got = await t.page.evaluate(async () => {
      const res = await __client.clients.instrument.get<ArrayBuffer>('/manufacture/server/services/hplc/report', { responseType: 'arraybuffer' });
      return Array.from(new Uint8Array(res.data));
    });
    assert.deepEqual(got, Array.from({ length: 256 }, (_, i) => i));
  });
});

describe('account service from the page', () => {
  test('sign-in answer header `token` is readable cross-origin and opens the access list', async (t) => {
    await ready(t);
    const access = await t.page.evaluate(async () => {
      const login = await __client.clients.account.post<{ data: { status: string } }>('/auth/login', { username: 'admin', password: 'Admin123', local_factory_id: [], device_id: 'DEV7F3A21C9' });
      const token = String(login.headers.token ?? '');
      const list = await __client.clients.account.get<{ data: string[] }>('/auth/getuseraccesslist', { headers: { Authorization: token } });
      return { token, status: login.data.data.status, count: list.data.data.length };
    });
    assert.match(access.token, /^[0-9a-f]{48}$/);
    assert.equal(access.status, 'TRUE');
    assert.ok(access.count > 100, `admin holds every permission id, got ${access.count}`);
    const [entry] = await t.standin.log({ service: 'account', path: '/auth/getuseraccesslist' });
    assert.equal(entry!.headers.authorization, access.token, 'bare token, no scheme word');
  });
});
