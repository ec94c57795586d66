// @vitest-environment node
import { createServer, request, type Server } from 'node:http';
import { connect, type AddressInfo } from 'node:net';
import { afterEach, describe, expect, it } from 'vitest';
import { connectTarget, startForwardingProxy, upstreamFor, type RunningProxy } from './proxy.ts';

const services = new Map([[8081, 41001], [8600, 41002], [8613, 41003], [8700, 41004]]);

describe('where the proxy sends a request', () => {
  it.each([
    ['a service port of 127.0.0.1 goes to the stand-in', '127.0.0.1', 8081, { host: '127.0.0.1', port: 41001 }],
    ['"localhost" is the same loopback service', 'localhost', 8600, { host: '127.0.0.1', port: 41002 }],
    ['so is [::1], brackets and all', '[::1]', 8613, { host: '127.0.0.1', port: 41003 }],
    ['the account port from the settings is mapped too', '127.0.0.1', 8700, { host: '127.0.0.1', port: 41004 }],
    ['another loopback port (the test server) passes as it is', '127.0.0.1', 39999, { host: '127.0.0.1', port: 39999 }],
    ['any address of 127/8 is loopback', '127.0.0.2', 8081, { host: '127.0.0.1', port: 41001 }],
    ['a host name off loopback is refused', 'example.org', 8081, null],
    ['a private address with a service port is refused, not mapped', '10.0.0.5', 8081, null],
    ['a name that only starts like loopback is refused', '127.example.org', 80, null],
    ['a port out of range is refused', '127.0.0.1', 70000, null],
  ])('%s', (_name, host, port, expected) => {
    expect(upstreamFor(host, port, services)).toEqual(expected);
  });

  it.each([
    ['127.0.0.1:8600', { host: '127.0.0.1', port: 8600 }],
    ['[::1]:8600', { host: '[::1]', port: 8600 }],
    ['localhost', null],
    ['127.0.0.1:', null],
  ])('CONNECT target %s', (target, expected) => {
    expect(connectTarget(target)).toEqual(expected);
  });
});

describe('the proxy on the wire', () => {
  let stand: Server;
  let proxy: RunningProxy;
  afterEach(async () => {
    await proxy.close();
    await new Promise((r) => stand.close(r));
  });

  /** A stand-in on a free port, mapped from 8081; `/drop` cuts the connection without an answer. */
  async function setUp(): Promise<void> {
    stand = createServer((req, res) => {
      if (req.url === '/drop') {
        req.socket.destroy();
        return;
      }
      let body = '';
      req.on('data', (c: Buffer) => (body += c.toString()));
      req.on('end', () => res.writeHead(201, { 'X-Seen': `${req.method} ${req.url} ${body}` }).end('done'));
    });
    stand.on('upgrade', (_req, socket) => socket.end('HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n\r\n'));
    await new Promise<void>((r) => stand.listen(0, '127.0.0.1', r));
    proxy = await startForwardingProxy(new Map([[8081, (stand.address() as AddressInfo).port]]));
  }

  const proxyPort = () => Number(new URL(proxy.server).port);

  function viaProxy(path: string, body = ''): Promise<{ status: number; seen: string } | Error> {
    return new Promise((done) => {
      const req = request({ host: '127.0.0.1', port: proxyPort(), method: 'POST', path: `http://127.0.0.1:8081${path}`, headers: { 'Proxy-Connection': 'keep-alive' } }, (res) => {
        res.resume();
        res.on('end', () => done({ status: res.statusCode!, seen: String(res.headers['x-seen']) }));
      });
      req.on('error', done);
      req.end(body);
    });
  }

  it('forwards method, path, query and body to the mapped stand-in and its answer back', async () => {
    await setUp();
    expect(await viaProxy('/manufacture/x?a=1', '{"k":2}')).toEqual({ status: 201, seen: 'POST /manufacture/x?a=1 {"k":2}' });
  });

  it('a connection the stand-in drops reaches the client as a lost connection, not as an answer', async () => {
    await setUp();
    expect(await viaProxy('/drop')).toBeInstanceOf(Error);
  });

  it('tunnels CONNECT to the mapped port, as a WebSocket through a proxy goes', async () => {
    await setUp();
    const reply = await new Promise<string>((done, fail) => {
      const s = connect(proxyPort(), '127.0.0.1', () => s.write('CONNECT 127.0.0.1:8081 HTTP/1.1\r\nHost: 127.0.0.1:8081\r\n\r\n'));
      let got = '';
      s.on('data', (c: Buffer) => {
        got += c.toString();
        if (got.includes('Connection Established') && !got.includes('Upgrade')) {
          s.write('GET /socket.io/ HTTP/1.1\r\nHost: 127.0.0.1:8081\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n\r\n');
        }
      });
      s.on('close', () => done(got));
      s.on('error', fail);
    });
    expect(reply).toMatch(/^HTTP\/1.1 200 Connection Established\r\n\r\nHTTP\/1.1 101 Switching Protocols/);
  });

  it('a refused CONNECT whose client resets the connection leaves the proxy running', async () => {
    await setUp();
    // Chromium asks for hosts off loopback too, and may cut the line as soon as it is refused.
    const refused = await new Promise<string>((done, fail) => {
      const s = connect(proxyPort(), '127.0.0.1', () => s.write('CONNECT example.org:443 HTTP/1.1\r\nHost: example.org:443\r\n\r\n'));
      s.on('data', (c: Buffer) => {
        s.resetAndDestroy();
        done(c.toString());
      });
      s.on('error', fail);
    });
    expect(refused).toMatch(/^HTTP\/1.1 502 /);
    await new Promise((r) => setTimeout(r, 100));
    expect(await viaProxy('/after')).toEqual({ status: 201, seen: 'POST /after' });
  });
});
