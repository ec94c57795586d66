// End-to-end runner: finds tests/e2e/**/*.e2e.ts and webui/pages/**/*.e2e.ts, starts the test
// server (packed interface) and the stand-in services, and runs every case in its own Chromium
// context against reset stand-ins. Screenshots of failures go to a temporary folder.
//   npm run -s test:e2e [-- <file or name filter>...]
import { mkdtempSync, readdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';
import { pathToFileURL } from 'node:url';
import type { Browser } from 'playwright-core';
import { StandinControl } from '../../standin/control.ts';
import { bundle } from './bundle.ts';
import { registeredTests, setCurrentFile, type E2E, type TestCase } from './harness.ts';
import { launchChromium, REPO, startStandins, startTestServer, type Running } from './processes.ts';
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

async function runCase(c: TestCase, browser: Browser, baseUrl: string, standin: StandinControl, shots: string): Promise<string | null> {
  await standin.reset();
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
  // Shorter than a case's own time limit, so a stuck step reports itself rather than the case timing out.
  context.setDefaultTimeout(10_000);
  const page = await context.newPage();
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
    const shot = join(shots, `${c.name.replace(/[^A-Za-z0-9._-]+/g, '_').slice(0, 120)}.png`);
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

async function main(filters: string[]): Promise<number> {
  for (const file of discover()) {
    setCurrentFile(relative(REPO, file));
    await import(pathToFileURL(file).href);
  }
  const cases = registeredTests().filter((c) => !filters.length || filters.some((f) => c.file.includes(f) || c.name.includes(f)));
  if (!cases.length) {
    console.log('e2e: no tests');
    return filters.length ? 1 : 0;
  }
  const standin = new StandinControl();
  const started: Running[] = [];
  let browser: Browser | undefined;
  const stopAll = async () => {
    await browser?.close().catch(() => undefined);
    await Promise.all(started.map((r) => r.stop()));
  };
  process.once('SIGINT', () => {
    void stopAll().finally(() => process.exit(130));
  });
  let failed = 0;
  try {
    const [server, standins] = await Promise.all([startTestServer(), startStandins(standin)]);
    started.push(server, standins);
    browser = await launchChromium();
    const shots = mkdtempSync(join(tmpdir(), 'velloran-e2e-'));
    let file = '';
    for (const c of cases) {
      if (c.file !== file) {
        file = c.file;
        console.log(file);
      }
      const began = Date.now();
      const error = await runCase(c, browser, server.origin, standin, shots);
      const ms = Date.now() - began;
      if (error) {
        failed += 1;
        console.log(`  ✗ ${c.name} (${ms} ms)\n    ${error.replace(/\n/g, '\n    ')}`);
      } else {
        console.log(`  ✓ ${c.name} (${ms} ms)`);
      }
    }
    console.log(`\ne2e: ${cases.length - failed} passed, ${failed} failed`);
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
