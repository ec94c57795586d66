// The processes an end-to-end run needs: the test server over the packed interface, the stand-in
// services (a set on free ports for each worker, or the one on the fixed ports), and Chromium.
import { spawn, type ChildProcess } from 'node:child_process';
import { accessSync, constants, existsSync, readdirSync, statSync } from 'node:fs';
import { delimiter, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium, type Browser } from 'playwright-core';
import { HOST, type ServiceName } from '../../standin/config.ts';
import { StandinControl } from '../../standin/control.ts';

export const REPO = resolve(fileURLToPath(new URL('../..', import.meta.url)));

export interface Running {
  child: ChildProcess;
  stop(): Promise<void>;
}

function stopper(child: ChildProcess): () => Promise<void> {
  return () =>
    new Promise((done) => {
      if (child.exitCode !== null || child.signalCode !== null) return done();
      const force = setTimeout(() => child.kill('SIGKILL'), 3000);
      child.once('exit', () => {
        clearTimeout(force);
        done();
      });
      child.kill('SIGTERM');
    });
}

/** Modification time of the newest interface source (tests excluded: they are not packed). */
function newestSource(dir: string): number {
  let newest = 0;
  for (const e of readdirSync(dir, { recursive: true, withFileTypes: true })) {
    if (!e.isFile() || /\.(test|e2e)\.tsx?$/.test(e.name)) continue;
    newest = Math.max(newest, statSync(join(e.parentPath, e.name)).mtimeMs);
  }
  return newest;
}

/** build/velloran-testserver (or VELLORAN_TESTSERVER) on a free port; resolves with its origin. */
export async function startTestServer(): Promise<Running & { origin: string }> {
  const bin = process.env.VELLORAN_TESTSERVER || join(REPO, 'build', 'velloran-testserver');
  if (!existsSync(bin)) {
    throw new Error(`no test server at ${bin}: build first (cmake -S . -B build && cmake --build build)`);
  }
  const stale = newestSource(join(REPO, 'webui'));
  if (stale > statSync(bin).mtimeMs) {
    console.warn(`e2e: warning: ${bin} is older than the interface sources; its packed pages may be stale (cmake --build build)`);
  }
  const child = spawn(bin, ['--port', '0'], { cwd: REPO, stdio: ['ignore', 'pipe', 'inherit'] });
  const origin = await new Promise<string>((ok, fail) => {
    let seen = '';
    const timer = setTimeout(() => fail(new Error(`test server printed no address in 15 s: ${seen}`)), 15_000);
    child.stdout!.on('data', (c: Buffer) => {
      seen += c.toString();
      const m = /listening on (http:\/\/127\.0\.0\.1:\d+)/.exec(seen);
      if (m) {
        clearTimeout(timer);
        ok(m[1]!);
      }
    });
    child.once('exit', (code) => {
      clearTimeout(timer);
      fail(new Error(`test server exited (${code}) before listening: ${seen}`));
    });
  });
  child.stdout!.resume();
  return { child, origin, stop: stopper(child) };
}

/** The stand-in services on their fixed ports in a child process, ready once the control API answers. */
export async function startStandins(control: StandinControl): Promise<Running> {
  try {
    await control.health();
    throw new Error(`stand-in services already run (control at ${control.base}); stop them first (a launcher left by scripts/run.sh?)`);
  } catch (e) {
    if (e instanceof Error && e.message.startsWith('stand-in services already run')) throw e;
  }
  const child = spawn(process.execPath, ['--import', 'tsx', 'standin/main.ts', '--exit-with-stdin'], { cwd: REPO, stdio: ['pipe', 'ignore', 'pipe'] });
  let errors = '';
  child.stderr!.on('data', (c: Buffer) => {
    errors += c.toString();
  });
  const end = Date.now() + 20_000;
  for (;;) {
    if (child.exitCode !== null) throw new Error(`stand-in services exited (${child.exitCode}): ${errors.trim()}`);
    try {
      await control.health();
      break;
    } catch {
      if (Date.now() > end) throw new Error(`stand-in services did not come up in 20 s: ${errors.trim()}`);
      await new Promise((r) => setTimeout(r, 100));
    }
  }
  return { child, stop: stopper(child) };
}

export interface WorkerStandins extends Running {
  /** Where this set listens: each service, and its control API. */
  ports: Record<ServiceName | 'control', number>;
  control: StandinControl;
}

/** One worker's own stand-in services, every one on a free port; the fixed ports stay untouched. */
export async function startWorkerStandins(): Promise<WorkerStandins> {
  const child = spawn(process.execPath, ['--import', 'tsx', 'standin/main.ts', '--exit-with-stdin', '--free-ports'], { cwd: REPO, stdio: ['pipe', 'pipe', 'pipe'] });
  let errors = '';
  child.stderr!.on('data', (c: Buffer) => {
    errors += c.toString();
  });
  const stop = stopper(child);
  try {
    const ports = await new Promise<WorkerStandins['ports']>((ok, fail) => {
      let seen = '';
      const timer = setTimeout(() => fail(new Error(`stand-in services named no ports in 20 s: ${errors.trim()}`)), 20_000);
      child.stdout!.on('data', (c: Buffer) => {
        seen += c.toString();
        const m = /^stand-in ports (\{.*\})$/m.exec(seen);
        if (m) {
          clearTimeout(timer);
          ok(JSON.parse(m[1]!) as WorkerStandins['ports']);
        }
      });
      child.once('exit', (code) => {
        clearTimeout(timer);
        fail(new Error(`stand-in services exited (${code}): ${errors.trim()}`));
      });
    });
    child.stdout!.resume();
    return { child, ports, control: new StandinControl(`http://${HOST}:${ports.control}`), stop };
  } catch (e) {
    await stop();
    throw e;
  }
}

function onPath(name: string): string | undefined {
  for (const dir of (process.env.PATH ?? '').split(delimiter)) {
    const p = join(dir, name);
    try {
      accessSync(p, constants.X_OK);
      return p;
    } catch {
      // next
    }
  }
  return undefined;
}

/** Debian's Chromium: VELLORAN_CHROMIUM, else the first of chromium / chromium-browser on PATH. */
export function chromiumPath(): string {
  const set = process.env.VELLORAN_CHROMIUM;
  if (set) return set;
  const found = onPath('chromium') ?? onPath('chromium-browser');
  if (!found) throw new Error('Chromium not found: install Debian\'s chromium or set VELLORAN_CHROMIUM');
  return found;
}

export async function launchChromium(): Promise<Browser> {
  const asRoot = typeof process.getuid === 'function' && process.getuid() === 0;
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: process.env.VELLORAN_E2E_HEADED !== '1',
    args: asRoot ? ['--no-sandbox'] : [],
  });
}
