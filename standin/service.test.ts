// @vitest-environment node
import type { AddressInfo } from 'node:net';
import type { Server } from 'node:http';
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { io as connect } from 'socket.io-client';
import { standinConfig } from './config.ts';
import { encryptToken, requestKey } from './crypto.ts';
import { Hub } from './hub.ts';
import { startStandins, type RunningStandins } from './main.ts';
import { fail, ok, paged, routes } from './reply.ts';
import { createServiceServer } from './service.ts';

const config = standinConfig();
const fixtures = routes('main', {
  'GET /manufacture/master/getthings': (r) =>
    paged([{ name: 'ALPHA' }, { name: 'BETA' }, { name: 'ALPINE' }], r, ['name']),
  'POST /manufacture/master/savething': (r) => ok({ got: r.body }),
  'GET /manufacture/master/boom': () => {
    throw new Error('fixture broke');
  },
  'GET /manufacture/master/refused': () => fail(7, 'nope'),
});

let hub: Hub;
let server: Server;
let base: string;

beforeAll(async () => {
  hub = new Hub(config, fixtures);
  server = createServiceServer(hub, 'main');
  await new Promise<void>((r) => server.listen(0, '127.0.0.1', () => r()));
  base = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
});
afterAll(async () => {
  hub.dropPending();
  server.closeAllConnections();
  await new Promise((r) => server.close(r));
});
beforeEach(() => hub.reset());

const key = requestKey(config.settings.encryptionPassphrase, config.settings.encryptionSalt);
const tok = (text: string) => encryptToken(text, key);
const H = { 'Content-Type': 'application/json', 'X-Encrypted-Endpoint': 'true' };

async function call(path: string, init: RequestInit = {}) {
  const res = await fetch(base + path, init);
  const text = await res.text();
  return { status: res.status, headers: res.headers, text, json: (() => { try { return JSON.parse(text) as Record<string, unknown>; } catch { return undefined; } })() };
}

describe('both request forms', () => {
  const cases: [string, () => [string, RequestInit], string, unknown][] = [
    ['plain GET', () => ['/manufacture/master/getthings?keyword=AL&page=1&limit=2', {}], 'keyword=AL&page=1&limit=2', undefined],
    ['whole-URL token', () => [`/${tok('/manufacture/master/getthings?keyword=AL&page=1&limit=2')}`, { headers: H }], 'keyword=AL&page=1&limit=2', undefined],
    ['last-segment token with a plain query', () => [`/manufacture/master/${tok('getthings')}?keyword=AL&page=1&limit=2`, { headers: H }], 'keyword=AL&page=1&limit=2', undefined],
    ['encrypted POST with payload', () => [`/${tok('/manufacture/master/savething')}`, { method: 'POST', headers: H, body: JSON.stringify({ payload: tok('{"n":"Ä"}') }) }], '', { n: 'Ä' }],
    ['plain POST', () => ['/manufacture/master/savething', { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: '{"n":1}' }], '', { n: 1 }],
  ];
  it.each(cases)('%s is served and logged decrypted', async (_n, make, query, body) => {
    const [path, init] = make();
    const res = await call(path, init);
    expect(res.status).toBe(200);
    const [entry] = hub.log;
    expect(entry!.query).toBe(query);
    expect(entry!.encrypted).toBe(Boolean((init.headers as Record<string, string> | undefined)?.['X-Encrypted-Endpoint']));
    if (body !== undefined) expect(res.json).toEqual({ data: { got: body }, count: 0, error: { code: 0, message: '' } });
    else expect(res.json).toMatchObject({ data: [{ name: 'ALPHA' }, { name: 'ALPINE' }], count: 2 });
  });

  it.each([
    ['a tag that fails', () => `/${tok('/manufacture/master/getthings').slice(0, -2)}AA`, {}],
    ['a plain path sent as encrypted', () => '/manufacture/master/getthings', {}],
    ['an encrypted POST without payload', () => `/${tok('/manufacture/master/savething')}`, { method: 'POST', body: '{"n":1}' }],
    ['a payload that is not JSON', () => `/${tok('/manufacture/master/savething')}`, { method: 'POST', body: JSON.stringify({ payload: tok('not json') }) }],
    ['a token path without the header', () => `/${tok('/manufacture/master/getthings')}`, { headers: {} }],
  ])('answers 400 for %s', async (_n, path, init) => {
    const res = await call(path(), { headers: H, ...init });
    expect(res.status).toBe(400);
    expect(res.json).toMatchObject({ error: { code: 400 } });
    expect(hub.log[0]!.error).toBeTruthy();
  });
});

describe('service contract', () => {
  it('answers preflight with the allowed and exposed headers', async () => {
    const res = await call('/anything', { method: 'OPTIONS' });
    expect(res.status).toBe(204);
    expect(res.headers.get('access-control-allow-headers')).toBe('Content-Type, X-Encrypted-Endpoint, Authorization');
    expect(res.headers.get('access-control-expose-headers')).toBe('token');
  });

  it('encrypts for a client through /api/encrypt and /api/encrypt-endpoint, with the right key only', async () => {
    for (const p of ['/api/encrypt', '/api/encrypt-endpoint']) {
      const good = await call(p, { method: 'POST', body: JSON.stringify({ data: '/manufacture/master/getthings', key: config.settings.encryptionPassphrase }) });
      const token = (good.json as { encrypted: string }).encrypted;
      const served = await call(`/${token}`, { headers: H });
      expect(served.status).toBe(200);
      const bad = await call(p, { method: 'POST', body: JSON.stringify({ data: 'x', key: 'wrong' }) });
      expect(bad.status).toBe(400);
    }
  });

  it('paging: page counts from 1, limit 0 gives all rows, a miss is code 1 with count 0', async () => {
    const all = await call('/manufacture/master/getthings?page=1&limit=0');
    expect(all.json).toMatchObject({ count: 3 });
    expect((all.json!.data as unknown[]).length).toBe(3);
    const second = await call('/manufacture/master/getthings?page=2&limit=2');
    expect(second.json!.data).toEqual([{ name: 'ALPINE' }]);
    const none = await call('/manufacture/master/getthings?keyword=ZZZ&page=1&limit=10');
    expect(none.json).toMatchObject({ data: [], count: 0, error: { code: 1 } });
  });

  it('a missing fixture is a 404 envelope and a broken one a 500', async () => {
    expect((await call('/manufacture/master/nothing')).status).toBe(404);
    const boom = await call('/manufacture/master/boom');
    expect(boom.status).toBe(500);
    expect(boom.json).toMatchObject({ error: { code: 500, message: 'fixture broke' } });
  });
});

describe('answers set by tests', () => {
  const path = '/manufacture/master/refused';
  it.each([
    ['a JSON body', { json: { data: 'x', count: 0, error: { code: 0, message: '' } } }, 200, '{"data":"x","count":0,"error":{"code":0,"message":""}}'],
    ['HTTP 500', { status: 500 }, 500, '{"data":null,"count":0,"error":{"code":500,"message":""}}'],
    ['not JSON', { text: '<html>oops' }, 200, '<html>oops'],
  ])('%s replaces the fixture', async (_n, answer, status, body) => {
    hub.setAnswer('main', 'GET', path, answer);
    const res = await call(path);
    expect([res.status, res.text]).toEqual([status, body]);
  });

  it('"times" limits the answer, then the fixture is back', async () => {
    hub.setAnswer('main', 'GET', path, { status: 500, times: 1 });
    expect((await call(path)).status).toBe(500);
    expect((await call(path)).json).toMatchObject({ error: { code: 7, message: 'nope' } });
  });

  it('a used-up answer for one method leaves the "*" answer of the path in place', async () => {
    hub.setAnswer('main', '*', path, { status: 503 });
    hub.setAnswer('main', 'GET', path, { status: 500, times: 1 });
    expect((await call(path)).status).toBe(500);
    expect((await call(path)).status).toBe(503);
  });

  it('a delay holds the fixture answer back', async () => {
    hub.setAnswer('main', 'GET', path, { delayMs: 300 });
    const began = Date.now();
    const res = await call(path);
    expect(Date.now() - began).toBeGreaterThanOrEqual(290);
    expect(res.json).toMatchObject({ error: { code: 7 } });
  });

  it('"close" drops the connection and "hang" never answers until dropped', async () => {
    hub.setAnswer('main', 'GET', path, { fault: 'close' });
    await expect(fetch(base + path)).rejects.toThrow();
    hub.setAnswer('main', 'GET', path, { fault: 'hang' });
    const pending = fetch(base + path);
    await new Promise((r) => setTimeout(r, 100));
    expect(hub.pending.size).toBe(1);
    hub.dropPending();
    await expect(pending).rejects.toThrow();
  });
});

describe('event channel', () => {
  let running: RunningStandins;
  beforeAll(async () => {
    running = await startStandins({ ...config, controlPort: 0, ports: { main: 0, core: 0, instrument: 0, account: 0 } });
  });
  afterAll(() => running.close());

  it('records register_service and sees the client register again after a dropped transport', async () => {
    const io = running.hub.io!;
    const port = (io.httpServer.address() as AddressInfo).port;
    const socket = connect(`http://127.0.0.1:${port}`, { reconnectionDelay: 100, reconnectionDelayMax: 100 });
    socket.on('connect', () => socket.emit('register_service', { service: 'FRONTEND', port: '0000' }));
    const until = async (cond: () => boolean) => {
      for (let i = 0; i < 100 && !cond(); i++) await new Promise((r) => setTimeout(r, 30));
      expect(cond()).toBe(true);
    };
    await until(() => running.hub.registrations.length === 1);
    const got = new Promise((r) => socket.once('updatedata/instructionsuccess', r));
    io.emit('updatedata/instructionsuccess', { data_instruction: [] });
    expect(await got).toEqual({ data_instruction: [] });
    expect(running.hub.dropSockets()).toBe(1);
    await until(() => running.hub.registrations.length === 2);
    expect(running.hub.registrations.map((r) => r.payload)).toEqual([
      { service: 'FRONTEND', port: '0000' },
      { service: 'FRONTEND', port: '0000' },
    ]);
    socket.close();
  });
});

describe('control API', () => {
  let running: RunningStandins;
  let control: string;
  beforeAll(async () => {
    running = await startStandins({ ...config, controlPort: 0, ports: { main: 0, core: 0, instrument: 0, account: 0 } });
    const addr = running.controlAddress();
    control = `http://127.0.0.1:${addr}`;
  });
  afterAll(() => running.close());

  it('takes JSON only, so a web page cannot post to it unasked', async () => {
    const plain = await fetch(`${control}/reset`, { method: 'POST', body: 'x', headers: { 'Content-Type': 'text/plain' } });
    expect(plain.status).toBe(415);
    const json = await fetch(`${control}/reset`, { method: 'POST', body: '{}', headers: { 'Content-Type': 'application/json' } });
    expect(json.status).toBe(200);
  });
});
