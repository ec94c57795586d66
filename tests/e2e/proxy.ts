// The forwarding proxy of one end-to-end worker. The interface has the services' loopback ports
// built in; a worker's browser contexts send everything through this proxy, which sends requests
// for those ports to the worker's own stand-ins and lets every other loopback address (the test
// server) through. Plain HTTP requests, CONNECT tunnels (how Chromium carries WebSockets through a
// proxy) and upgrade requests are all mapped the same way. Nothing leaves loopback.
import { request as httpRequest, createServer, type IncomingHttpHeaders, type IncomingMessage, type Server } from 'node:http';
import { connect, isIP, type AddressInfo, type Socket } from 'node:net';
import type { Duplex } from 'node:stream';

export interface Upstream {
  host: string;
  port: number;
}

/** Fixed service port to the port where this worker's stand-in for it listens. */
export type PortMap = ReadonlyMap<number, number>;

function isLoopback(host: string): boolean {
  if (host === 'localhost' || host === '::1') return true;
  return isIP(host) === 4 && host.startsWith('127.');
}

/**
 * Where a request for host:port goes: a mapped service port of a loopback host to this worker's
 * stand-in, any other loopback address as it is; null for everything off loopback.
 */
export function upstreamFor(host: string, port: number, services: PortMap): Upstream | null {
  const h = host.toLowerCase().replace(/^\[(.*)\]$/, '$1');
  if (!isLoopback(h) || !Number.isInteger(port) || port < 1 || port > 65535) return null;
  const mapped = services.get(port);
  if (mapped !== undefined) return { host: '127.0.0.1', port: mapped };
  return { host: h, port };
}

/** host and port of a CONNECT target ("127.0.0.1:8600", "[::1]:8600"); null when it has no port. */
export function connectTarget(target: string): { host: string; port: number } | null {
  const m = /^(\[[^\]]+\]|[^:]+):(\d+)$/.exec(target);
  return m ? { host: m[1]!, port: Number(m[2]) } : null;
}

// Headers that belong to one connection, not to the request or answer carried over it.
const HOP = new Set(['connection', 'keep-alive', 'proxy-connection', 'proxy-authorization', 'proxy-authenticate', 'te', 'trailer', 'transfer-encoding', 'upgrade']);

function endToEnd(headers: IncomingHttpHeaders): Record<string, string | string[]> {
  const out: Record<string, string | string[]> = {};
  for (const [k, v] of Object.entries(headers)) if (v !== undefined && !HOP.has(k)) out[k] = v;
  return out;
}

function refuse(socket: Duplex, status = '502 Bad Gateway'): void {
  // A socket taken over from the HTTP server has no error listener left: a client that resets the
  // line once refused would otherwise end the whole run.
  socket.on('error', () => socket.destroy());
  socket.end(`HTTP/1.1 ${status}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n`);
}

function tunnel(open: Set<Duplex>, client: Duplex, to: Upstream, head: Buffer, preface: string | null): void {
  const upstream: Socket = connect(to.port, to.host, () => {
    if (preface === null) client.write('HTTP/1.1 200 Connection Established\r\n\r\n');
    else upstream.write(preface);
    if (head.length) upstream.write(head);
    upstream.pipe(client);
    client.pipe(upstream);
  });
  // A refused or dropped service looks to the browser like a lost connection, as without the proxy.
  upstream.on('error', () => client.destroy());
  client.on('error', () => upstream.destroy());
  upstream.on('close', () => client.destroy());
  client.on('close', () => upstream.destroy());
  open.add(client).add(upstream);
  client.on('close', () => open.delete(client));
  upstream.on('close', () => open.delete(upstream));
}

function rawRequest(req: IncomingMessage, path: string): string {
  const lines = [`${req.method} ${path} HTTP/1.1`];
  for (let i = 0; i < req.rawHeaders.length; i += 2) {
    const name = req.rawHeaders[i]!;
    if (name.toLowerCase().startsWith('proxy-')) continue;
    lines.push(`${name}: ${req.rawHeaders[i + 1]}`);
  }
  return `${lines.join('\r\n')}\r\n\r\n`;
}

function absolute(req: IncomingMessage): URL | null {
  try {
    const url = new URL(req.url ?? '');
    return url.protocol === 'http:' || url.protocol === 'ws:' ? url : null;
  } catch {
    return null;
  }
}

export interface RunningProxy {
  /** The proxy's address for a browser context, e.g. http://127.0.0.1:40123. */
  server: string;
  close(): Promise<void>;
}

export async function startForwardingProxy(services: PortMap): Promise<RunningProxy> {
  // Tunnels leave the HTTP server's own bookkeeping once they are taken over.
  const tunnels = new Set<Duplex>();
  const server: Server = createServer((req, res) => {
    const url = absolute(req);
    const to = url && upstreamFor(url.hostname, Number(url.port || 80), services);
    if (!url || !to) {
      res.writeHead(502, { 'Content-Type': 'text/plain' }).end('e2e proxy: only loopback http addresses');
      return;
    }
    // One connection per request: an answer a stand-in drops must reach the browser as a drop.
    const out = httpRequest({ host: to.host, port: to.port, method: req.method, path: url.pathname + url.search, headers: endToEnd(req.headers), agent: false }, (answer) => {
      res.writeHead(answer.statusCode ?? 502, answer.statusMessage, endToEnd(answer.headers));
      answer.pipe(res);
      answer.on('error', () => res.destroy());
      answer.on('close', () => {
        if (!answer.complete) res.destroy();
      });
    });
    out.on('error', () => res.destroy());
    res.on('close', () => {
      if (!res.writableFinished) out.destroy();
    });
    req.pipe(out);
  });
  server.on('connect', (req: IncomingMessage, socket: Duplex, head: Buffer) => {
    const target = connectTarget(req.url ?? '');
    const to = target && upstreamFor(target.host, target.port, services);
    if (!to) return refuse(socket);
    tunnel(tunnels, socket, to, head, null);
  });
  server.on('upgrade', (req: IncomingMessage, socket: Duplex, head: Buffer) => {
    const url = absolute(req);
    const to = url && upstreamFor(url.hostname, Number(url.port || 80), services);
    if (!url || !to) return refuse(socket);
    tunnel(tunnels, socket, to, head, rawRequest(req, url.pathname + url.search));
  });
  // Chromium keeps idle proxy connections open; they must not hold the run's end back.
  server.keepAliveTimeout = 2000;
  await new Promise<void>((ok, fail) => {
    server.once('error', fail);
    server.listen(0, '127.0.0.1', () => ok());
  });
  const { port } = server.address() as AddressInfo;
  return {
    server: `http://127.0.0.1:${port}`,
    close: () =>
      new Promise((done) => {
        for (const s of tunnels) s.destroy();
        server.closeAllConnections();
        server.close(() => done());
      }),
  };
}
