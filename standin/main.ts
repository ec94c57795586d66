// Starts the stand-in services on loopback: main backend, device core (with its event channel),
// instrument service, remote account service, and the control API for tests.
//   node --import tsx standin/main.ts [--ready-file PATH] [--demo] [--exit-with-stdin] [--free-ports]
// With --free-ports every service and the control API take a free port (one end-to-end worker's
// set); the line "stand-in ports {...}" on standard output names them.
import { writeFileSync } from 'node:fs';
import type { Server } from 'node:http';
import type { AddressInfo } from 'node:net';
import { fileURLToPath } from 'node:url';
import { Server as IoServer } from 'socket.io';
import { HOST, SERVICE_NAMES, standinConfig, type ServiceName, type StandinConfig } from './config.ts';
import { createControlServer } from './controlServer.ts';
import { Hub } from './hub.ts';
import { createServiceServer } from './service.ts';

export interface RunningStandins {
  hub: Hub;
  /** The control API's port (useful when started on port 0). */
  controlAddress(): number;
  close(): Promise<void>;
}

function listen(server: Server, port: number, name: string): Promise<void> {
  return new Promise((resolve, reject) => {
    server.once('error', (e: NodeJS.ErrnoException) =>
      reject(e.code === 'EADDRINUSE' ? new Error(`port ${port} (${name}) is already in use`) : e),
    );
    server.listen(port, HOST, () => resolve());
  });
}

export async function startStandins(config: StandinConfig = standinConfig(), opts: { demo?: boolean } = {}): Promise<RunningStandins> {
  const hub = new Hub(config);
  hub.demo = opts.demo ?? false;
  const servers: Server[] = [];
  const byName = {} as Record<ServiceName, Server>;
  for (const name of SERVICE_NAMES) {
    byName[name] = createServiceServer(hub, name);
    servers.push(byName[name]);
  }
  const io = new IoServer(byName.core, { cors: { origin: '*' } });
  io.on('connection', (socket) => {
    socket.on('register_service', (payload: unknown) => {
      hub.registrations.push({ socketId: socket.id, payload, at: new Date().toISOString() });
    });
  });
  hub.io = io;
  const control = createControlServer(hub, config.ports);
  servers.push(control);
  const close = async () => {
    hub.dropPending();
    io.disconnectSockets(true);
    await new Promise<void>((r) => io.close(() => r()));
    await Promise.all(
      servers.map((s) => new Promise<void>((r) => {
        s.closeAllConnections();
        s.close(() => r());
      })),
    );
    for (const t of hub.db.core.timers) clearTimeout(t);
  };
  try {
    for (const name of SERVICE_NAMES) {
      await listen(byName[name], config.ports[name], name);
      // Port 0 takes a free one: the answers of /health name the real ones.
      config.ports[name] = (byName[name].address() as AddressInfo).port;
    }
    await listen(control, config.controlPort, 'control');
  } catch (e) {
    await close().catch(() => undefined);
    throw e;
  }
  return { hub, close, controlAddress: () => (control.address() as AddressInfo).port };
}

async function main(argv: string[]): Promise<void> {
  const at = argv.indexOf('--ready-file');
  const readyFile = at >= 0 ? argv[at + 1] : undefined;
  const free = argv.includes('--free-ports');
  const fixed = standinConfig();
  const config: StandinConfig = free ? { ...fixed, ports: { main: 0, core: 0, instrument: 0, account: 0 }, controlPort: 0 } : fixed;
  const running = await startStandins(config, { demo: argv.includes('--demo') });
  const controlPort = running.controlAddress();
  if (free) {
    console.log(`stand-in ports ${JSON.stringify({ ...config.ports, control: controlPort })}`);
  } else {
    const list = SERVICE_NAMES.map((n) => `${n} ${config.ports[n]}`).join(', ');
    console.log(`stand-in services listening on ${HOST}: ${list}; control ${controlPort}`);
  }
  if (readyFile) writeFileSync(readyFile, 'ready\n');
  const stop = () => {
    running.close().finally(() => process.exit(0));
  };
  process.on('SIGTERM', stop);
  process.on('SIGINT', stop);
  if (argv.includes('--exit-with-stdin')) {
    // Started by a test runner: go when it goes, even when it was killed without cleaning up.
    process.stdin.on('end', stop);
    process.stdin.on('close', stop);
    process.stdin.resume();
  }
}

if (process.argv[1] && fileURLToPath(import.meta.url) === process.argv[1]) {
  main(process.argv.slice(2)).catch((e: unknown) => {
    console.error(`stand-in services: ${e instanceof Error ? e.message : String(e)}`);
    process.exit(1);
  });
}
