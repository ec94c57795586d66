// @vitest-environment node
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { nodeDecrypt, startTestService, TEST_PASSPHRASE, TEST_SALT, type TestService } from './testServer.ts';

const testSettings = vi.hoisted(() => ({
  remoteAccountBaseUrl: '',
  cameraAddress: '',
  encryptionPassphrase: '',
  encryptionSalt: '',
}));
vi.mock('../../settings.ts', () => ({ settings: testSettings }));

const { EncryptingClient, buildGetUrl } = await import('./encryptingClient.ts');
const { encryptToToken, requestKey } = await import('./requestToken.ts');

let local: TestService;
let remote: TestService;

beforeAll(async () => {
  [local, remote] = await Promise.all([startTestService(), startTestService()]);
  Object.assign(testSettings, {
    remoteAccountBaseUrl: `${remote.baseURL}/`, // trailing slash must not matter
    encryptionPassphrase: TEST_PASSPHRASE,
    encryptionSalt: TEST_SALT,
  });
});
afterAll(async () => {
  await Promise.all([local.close(), remote.close()]);
});
beforeEach(() => {
  for (const s of [local, remote]) {
    s.received.length = 0;
    s.routes = { endpoint: 'seal', body: 'seal' };
  }
});
afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

const tokenOf = (url: string) => url.slice(1);

describe('request token', () => {
  it('decrypts with an independent AES-GCM reading to the exact UTF-8 text', async () => {
    const key = await requestKey(TEST_PASSPHRASE, TEST_SALT);
    for (const text of ['', '{}', '/manufacture/master/getsolvent?keyword=a+b&page=1', 'Ærø ✓ 漢字 🚀']) {
      expect(nodeDecrypt(await encryptToToken(text, key))).toBe(text);
    }
  });

  it('differs every time and never holds "+", "/" or "="', async () => {
    const key = await requestKey(TEST_PASSPHRASE, TEST_SALT);
    // ~400 random bytes each: every base64 index shows up, so "+" and "/" would too
    const tokens = await Promise.all(Array.from({ length: 64 }, () => encryptToToken('x'.repeat(380), key)));
    expect(new Set(tokens).size).toBe(tokens.length);
    for (const t of tokens) expect(t).toMatch(/^[A-Za-z0-9_-]+$/);
    // 12 + 1 + 16 bytes: 29 bytes is not a multiple of 3, so padding would have appeared
    expect(await encryptToToken('a', key)).toHaveLength(39);
  });

  it.each([
    ['nonce', 0],
    ['ciphertext', 12],
    ['tag', -1],
  ])('fails the tag check when a %s byte changes', async (_part, at) => {
    const key = await requestKey(TEST_PASSPHRASE, TEST_SALT);
    const bytes = Buffer.from(await encryptToToken('secret text', key), 'base64url');
    bytes[at < 0 ? bytes.length + at : at] ^= 0x01;
    expect(() => nodeDecrypt(bytes.toString('base64url'))).toThrow();
  });

  it('derives the key once per passphrase and salt', () => {
    const a = requestKey(TEST_PASSPHRASE, TEST_SALT);
    expect(requestKey(TEST_PASSPHRASE, TEST_SALT)).toBe(a);
    expect(requestKey(TEST_PASSPHRASE, 'othersalt-1')).not.toBe(a);
  });
});

describe('buildGetUrl', () => {
  it.each([
    ['bare path', '/m/getx', undefined, '/m/getx'],
    ['lone "?" drops', '/m/getx?', undefined, '/m/getx'],
    ['lone "?" with empty params', '/m/getx?', {}, '/m/getx'],
    ['empty leading entry, keyword with a space', '/m/getsolvent?&keyword=ab c', { page: 1, limit: 10 }, '/m/getsolvent?keyword=ab+c&page=1&limit=10'],
    ['query first, params after in their order', '/m/x?b=2&a=1', { z: 'last', c: 3 }, '/m/x?b=2&a=1&z=last&c=3'],
    ['"&" and "=" stay inside one value', '/m/x', { keyword: 'a&b=c', page: 1 }, '/m/x?keyword=a%26b%3Dc&page=1'],
    ['undefined params are left out, null is empty', '/m/x', { a: undefined, b: null, c: 0 }, '/m/x?b=&c=0'],
  ])('%s', (_name, url, params, expected) => {
    expect(buildGetUrl(url, params)).toBe(expected);
  });
});

describe('EncryptingClient in secure mode', () => {
  it('sends a local GET to base + "/" + one token of path and merged query, with the header', async () => {
    const client = EncryptingClient.create({ baseURL: local.baseURL, timeout: 5000 });
    await client.get('/manufacture/master/getsolvent?&keyword=a%26b%3Dc d', { params: { page: 1, limit: 10 } });
    const [got] = local.requests();
    expect(got.method).toBe('GET');
    expect(got.headers['x-encrypted-endpoint']).toBe('true');
    expect(got.url).toMatch(/^\/[A-Za-z0-9_-]+$/);
    const plain = nodeDecrypt(tokenOf(got.url));
    expect(plain).toBe('/manufacture/master/getsolvent?keyword=a%26b%3Dc+d&page=1&limit=10');
    expect(new URLSearchParams(plain.split('?')[1]).getAll('keyword')).toEqual(['a&b=c d']);
  });

  it('hides only the last segment of a remote /manufacture/ path and keeps its query plain', async () => {
    const client = EncryptingClient.create({ baseURL: remote.baseURL, timeout: 5000 });
    await client.get('/manufacture/auth/getusers', { params: { company_id: 'C01', keyword: 'a b', page: 1, limit: 10 } });
    const [got] = remote.requests();
    const m = /^\/manufacture\/auth\/([A-Za-z0-9_-]+)\?(.*)$/.exec(got.url);
    expect(m).not.toBeNull();
    expect(nodeDecrypt(m![1])).toBe('getusers');
    expect(m![2]).toBe('company_id=C01&keyword=a+b&page=1&limit=10');
    expect(got.headers['x-encrypted-endpoint']).toBe('true');
  });

  it('encrypts a remote /auth/ path whole, and the body as payload', async () => {
    const client = EncryptingClient.create({ baseURL: remote.baseURL, timeout: 5000 });
    const body = { username: 'Ana Ñ', password: 'p&=?' };
    await client.post('/auth/login', body);
    const [got] = remote.requests();
    expect(nodeDecrypt(tokenOf(got.url))).toBe('/auth/login');
    expect(got.headers['x-encrypted-endpoint']).toBe('true');
    expect(got.headers['content-type']).toMatch(/^application\/json/);
    const sent = JSON.parse(got.body) as Record<string, string>;
    expect(Object.keys(sent)).toEqual(['payload']);
    expect(JSON.parse(nodeDecrypt(sent.payload))).toEqual(body);
  });

  it('a local /manufacture/ path is not split: only the remote client uses the last-segment rule', async () => {
    const client = EncryptingClient.create({ baseURL: local.baseURL, timeout: 5000 });
    await client.post('/manufacture/auth/changepassword', { a: 1 });
    expect(nodeDecrypt(tokenOf(local.requests()[0].url))).toBe('/manufacture/auth/changepassword');
  });

  it('a POST without a body sends the token of "{}"', async () => {
    const client = EncryptingClient.create({ baseURL: local.baseURL, timeout: 5000 });
    await client.post('/restartthread');
    const got = local.requests()[0];
    expect(nodeDecrypt((JSON.parse(got.body) as { payload: string }).payload)).toBe('{}');
  });

  it('sets Content-Type to JSON over the caller\'s and keeps the caller\'s other headers', async () => {
    const client = EncryptingClient.create({ baseURL: remote.baseURL, timeout: 5000 });
    await client.post('/auth/x', { a: 1 }, { headers: { 'content-type': 'text/plain', Authorization: 'tok123' } });
    const got = remote.requests()[0];
    expect(got.headers['content-type']).toMatch(/^application\/json/);
    expect(got.headers.authorization).toBe('tok123');
  });

  it('hands back raw bytes untouched', async () => {
    const pdf = Buffer.from(Array.from({ length: 256 }, (_, i) => i));
    local.reply = (_req, res) => {
      res.writeHead(200, { 'Content-Type': 'application/pdf' });
      res.end(pdf);
    };
    try {
      const client = EncryptingClient.create({ baseURL: local.baseURL, timeout: 5000 });
      const res = await client.get('/manufacture/server/services/hplc/report', { responseType: 'arraybuffer' });
      expect(Buffer.compare(Buffer.from(res.data as ArrayBuffer), pdf)).toBe(0);
    } finally {
      local.reply = (_req, res) => {
        res.writeHead(200, { 'Content-Type': 'application/json' });
        res.end(JSON.stringify({ data: 'ok', error: { code: 0, message: '' } }));
      };
    }
  });

  it('passes an HTTP error status through as the underlying client reports it', async () => {
    local.reply = (_req, res) => {
      res.writeHead(500);
      res.end('boom');
    };
    try {
      const client = EncryptingClient.create({ baseURL: local.baseURL, timeout: 5000 });
      await expect(client.get('/x')).rejects.toMatchObject({ isAxiosError: true, response: { status: 500 } });
    } finally {
      local.reply = (_req, res) => {
        res.writeHead(200, { 'Content-Type': 'application/json' });
        res.end(JSON.stringify({ data: 'ok', error: { code: 0, message: '' } }));
      };
    }
  });

  it('fails the request when the page\'s own crypto fails on the body, and sends nothing', async () => {
    const real = globalThis.crypto.subtle.encrypt.bind(globalThis.crypto.subtle);
    let calls = 0;
    vi.spyOn(globalThis.crypto.subtle, 'encrypt').mockImplementation((...args) => {
      calls += 1;
      return calls === 2 ? Promise.reject(new Error('crypto broke')) : real(...args);
    });
    const client = EncryptingClient.create({ baseURL: local.baseURL, timeout: 5000 });
    await expect(client.post('/m/save', { a: 1 })).rejects.toThrow('crypto broke');
    expect(local.requests()).toHaveLength(0);
  });

  it('keeps the wrapped client\'s other members', () => {
    const client = EncryptingClient.create({ baseURL: local.baseURL, timeout: 1234 });
    expect(client.defaults.timeout).toBe(1234);
    expect(client.defaults.baseURL).toBe(local.baseURL);
    expect(typeof client.interceptors.request.use).toBe('function');
  });
});

describe('EncryptingClient in fallback mode (no secure context)', () => {
  beforeEach(() => vi.stubGlobal('isSecureContext', false));

  it('asks /api/encrypt-endpoint for the path and sends the header', async () => {
    const client = EncryptingClient.create({ baseURL: `${local.baseURL}//`, timeout: 5000 });
    await client.get('/m/getx', { params: { keyword: 'a b' } });
    const asked = local.received.find((r) => r.url === '/api/encrypt-endpoint');
    expect(JSON.parse(asked!.body)).toEqual({ data: '/m/getx?keyword=a+b', key: TEST_PASSPHRASE });
    const [got] = local.requests();
    expect(nodeDecrypt(tokenOf(got.url))).toBe('/m/getx?keyword=a+b');
    expect(got.headers['x-encrypted-endpoint']).toBe('true');
  });

  it('with /api/encrypt unreachable a POST goes out plain: path, body, no header', async () => {
    local.routes.body = 'drop';
    const client = EncryptingClient.create({ baseURL: local.baseURL, timeout: 5000 });
    await client.post('/manufacture/master/deleteformula', { formula_id: 'F1' });
    const [got] = local.requests();
    expect(got.url).toBe('/manufacture/master/deleteformula');
    expect(JSON.parse(got.body)).toEqual({ formula_id: 'F1' });
    expect(got.headers['x-encrypted-endpoint']).toBeUndefined();
  });

  it.each([['drop' as const], ['empty' as const]])(
    'with /api/encrypt-endpoint giving no token (%s) a GET goes out plain with its merged query',
    async (mode) => {
      local.routes.endpoint = mode;
      const client = EncryptingClient.create({ baseURL: local.baseURL, timeout: 5000 });
      await client.get('/m/getx?', { params: { page: 1, limit: 10 } });
      const [got] = local.requests();
      expect(got.url).toBe('/m/getx?page=1&limit=10');
      expect(got.headers['x-encrypted-endpoint']).toBeUndefined();
    },
  );

  it('on the remote /manufacture/ path asks for the last segment only', async () => {
    const client = EncryptingClient.create({ baseURL: remote.baseURL, timeout: 5000 });
    await client.get('/manufacture/auth/getroles?keyword=x');
    const asked = remote.received.find((r) => r.url === '/api/encrypt-endpoint');
    expect((JSON.parse(asked!.body) as { data: string }).data).toBe('getroles');
    const [got] = remote.requests();
    expect(got.url).toMatch(/^\/manufacture\/auth\/[A-Za-z0-9_-]+\?keyword=x$/);
  });

  it('a client without a base URL asks the main backend at the default base', async () => {
    const seen: string[] = [];
    vi.stubGlobal('fetch', (url: string) => {
      seen.push(url);
      return Promise.reject(new TypeError('unreachable'));
    });
    await EncryptingClient.post(`${local.baseURL}/m/save`, { a: 1 });
    expect(seen).toEqual(['http://127.0.0.1:8081/api/encrypt-endpoint', 'http://127.0.0.1:8081/api/encrypt']);
    const [got] = local.requests();
    expect(got.url).toBe('/m/save');
    expect(got.headers['x-encrypted-endpoint']).toBeUndefined();
  });
});
