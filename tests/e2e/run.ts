// End-to-end runner: finds tests/e2e/**/*.e2e.ts and webui/pages/**/*.e2e.ts, starts the test
// server (packed interface) and Chromium, and runs the cases in parallel workers. Each worker has
// its own stand-in services on free ports and a forwarding proxy that its browser contexts use, so
// the interface's fixed service addresses reach that worker's stand-ins; nothing takes the fixed
// ports, and several runs can share a machine. Every case gets its own context and reset
// stand-ins. Results are printed by file; screenshots of failures go to a temporary folder.
//   npm run -s test:e2e [-- <file or name filter>...]
//   VELLORAN_E2E_WORKERS=N sets the number of workers (default: half the cores).
import { mkdtempSync, readdirSync } from 'node:fs';
import { availableParallelism, tmpdir } from 'node:os';
import { join, relative } from 'node:path';
import { pathToFileURL } from 'node:url';
import type { Browser } from 'playwright-core';
import { SERVICE_NAMES, standinConfig } from '../../standin/config.ts';
import type { StandinControl } from '../../standin/control.ts';
import { bundle } from './bundle.ts';
import { NOTICE_RECORDER, registeredTests, seeReplacedNotices, setCurrentFile, type E2E, type TestCase } from './harness.ts';
import { launchChromium, REPO, startTestServer, startWorkerStandins } from './processes.ts';
import { startForwardingProxy, type RunningProxy } from './proxy.ts';
import { seedSession } from './session.ts';

function discover(): string[] {
  const roots = ['tests/e2e', 'webui/pages'];
  const files: string[] = [];
  for (const root of roots) {
    for (const entry of readdirSync(join(REPO, root), { recursive: true, withFileTypes: true })) {
      if (entry.isFile() && entry.name.endsWith('.e2e.ts') && !entry.parentPath.includes('node_modules')) {
        files.push(join(entry.parentPath, entry.name));
      }
    }
  }
  return files.sort();
}

/** Workers: VELLORAN_E2E_WORKERS, else half the cores (Chromium's renderers need the rest), never more than cases. */
function workerCount(cases: number): number {
  const set = process.env.VELLORAN_E2E_WORKERS;
  let n = Math.floor(availableParallelism() / 2);
  if (set) {
    n = Number(set);
    if (!Number.isInteger(n) || n < 1) throw new Error(`VELLORAN_E2E_WORKERS must be a whole number of at least 1, not "${set}"`);
  }
  return Math.max(1, Math.min(n, cases));
}

function withTimeout<T>(p: Promise<T>, ms: number, what: string): Promise<T> {
  let timer: ReturnType<typeof setTimeout>;
  const work = p.finally(() => clearTimeout(timer));
  // A case that timed out still fails later, once its page is closed; that is already reported.
  work.catch(() => undefined);
  return Promise.race([
    work,
    new Promise<T>((_, fail) => {
      timer = setTimeout(() => fail(new Error(`${what} timed out after ${ms} ms`)), ms);
    }),
  ]);
}

/** One worker: its stand-ins and the proxy that leads its contexts' service requests to them. */
interface Worker {
  standin: StandinControl;
  proxy: RunningProxy;
}

async function startWorker(stops: (() => Promise<void>)[]): Promise<Worker> {
  const standins = await startWorkerStandins();
  stops.push(standins.stop);
  const fixed = standinConfig().ports;
  const proxy = await startForwardingProxy(new Map(SERVICE_NAMES.map((n) => [fixed[n], standins.ports[n]])));
  stops.push(proxy.close);
  return { standin: standins.control, proxy };
}

async function runCase(c: TestCase, browser: Browser, baseUrl: string, worker: Worker, shot: string): Promise<string | null> {
  const { standin } = worker;
  await standin.reset();
  // Loopback goes through the proxy too: that is where the services' fixed addresses are mapped.
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 }, proxy: { server: worker.proxy.server, bypass: '<-loopback>' } });
  // Shorter than a case's own time limit, so a stuck step reports itself rather than the case timing out.
  context.setDefaultTimeout(10_000);
  await context.addInitScript({ content: NOTICE_RECORDER });
  const page = await context.newPage();
  seeReplacedNotices(page);
  const pageErrors: string[] = [];
  page.on('pageerror', (e) => pageErrors.push(e.message));
  const t: E2E = {
    page,
    context,
    baseUrl,
    standin,
    async open(path, opts = {}) {
      if (opts.session !== false && opts.session !== undefined) await seedSession(context, opts.session);
      await page.goto(baseUrl + path);
    },
    seedSession: (seed) => seedSession(context, seed),
    async blank() {
      // The document must come from the server itself: Chromium treats a page made up by the test
      // as public and keeps it away from loopback services. Its scripts are held back instead.
      const scripts = `${baseUrl}/**/*.js`;
      await page.route(scripts, (route) => route.abort());
      try {
        await page.goto(`${baseUrl}/`);
      } finally {
        await page.unroute(scripts);
      }
    },
    async loadEntry(entryFile) {
      await page.addScriptTag({ content: await bundle(entryFile) });
    },
  };
  try {
    await withTimeout(c.fn(t), c.timeoutMs, 'test');
    return null;
  } catch (e) {
    let message = e instanceof Error ? (e.stack ?? e.message) : String(e);
    try {
      await page.screenshot({ path: shot, fullPage: true, timeout: 5000 });
      message += `\n    screenshot: ${shot}`;
    } catch {
      message += '\n    (no screenshot)';
    }
    if (pageErrors.length) message += `\n    page errors:\n      ${pageErrors.join('\n      ')}`;
    return message;
  } finally {
    await context.close().catch(() => undefined);
  }
}

/** Prints each file's results, in file order, as soon as all its cases have run. */
class Report {
  private readonly lines: (string | undefined)[];
  private readonly files: string[] = [];
  private printed = 0;

  constructor(private readonly cases: readonly TestCase[]) {
    this.lines = cases.map(() => undefined);
    for (const c of cases) if (this.files.at(-1) !== c.file) this.files.push(c.file);
  }

  done(k: number, line: string): void {
    this.lines[k] = line;
    while (this.printed < this.files.length) {
      const file = this.files[this.printed]!;
      const mine = this.cases.flatMap((c, i) => (c.file === file ? [i] : []));
      if (mine.some((i) => this.lines[i] === undefined)) return;
      console.log([file, ...mine.map((i) => this.lines[i])].join('\n'));
      this.printed += 1;
    }
  }
}

async function main(filters: string[]): Promise<number> {
  for (const file of discover()) {
    setCurrentFile(relative(REPO, file));
    await import(pathToFileURL(file).href);
  }
  // Workers take the cases in file order, so files finish, and are printed, about in that order.
  const cases = registeredTests().filter((c) => !filters.length || filters.some((f) => c.file.includes(f) || c.name.includes(f)));
  if (!cases.length) {
    console.log('e2e: no tests');
    return filters.length ? 1 : 0;
  }
  const stops: (() => Promise<void>)[] = [];
  let browser: Browser | undefined;
  const stopAll = async () => {
    await browser?.close().catch(() => undefined);
    await Promise.all(stops.map((stop) => stop()));
  };
  process.once('SIGINT', () => {
    void stopAll().finally(() => process.exit(130));
  });
  let failed = 0;
  const workers = workerCount(cases.length);
  const began = Date.now();
  try {
    const [server, chromium] = await Promise.all([startTestServer(), launchChromium()]);
    stops.push(server.stop);
    browser = chromium;
    const shots = mkdtempSync(join(tmpdir(), 'velloran-e2e-'));
    const report = new Report(cases);
    let next = 0;
    // A worker starts taking cases as soon as its own stand-ins are up.
    await Promise.all(
      Array.from({ length: workers }, async () => {
        const worker = await startWorker(stops);
        while (next < cases.length) {
          const k = next++;
          const c = cases[k]!;
          const start = Date.now();
          const shot = join(shots, `${String(k + 1).padStart(3, '0')}-${c.name.replace(/[^A-Za-z0-9._-]+/g, '_').slice(0, 120)}.png`);
          const error = await runCase(c, chromium, server.origin, worker, shot);
          const ms = Date.now() - start;
          if (error) failed += 1;
          report.done(k, error ? `  ✗ ${c.name} (${ms} ms)\n    ${error.replace(/\n/g, '\n    ')}` : `  ✓ ${c.name} (${ms} ms)`);
        }
      }),
    );
    const seconds = ((Date.now() - began) / 1000).toFixed(1);
    console.log(`\ne2e: ${workers} worker${workers === 1 ? '' : 's'}, ${seconds} s`);
    console.log(`e2e: ${cases.length - failed} passed, ${failed} failed`);
  } finally {
    await stopAll();
  }
  return failed ? 1 : 0;
}

main(process.argv.slice(2)).then(
  (code) => process.exit(code),
  (e: unknown) => {
    console.error(`e2e: ${e instanceof Error ? e.message : String(e)}`);
    process.exit(1);
  },
);
