// Benchmark of the encrypting client in Chromium (not a test):
//   node --import tsx webui/core/http/bench.ts [reusedRounds] [derivedRounds]
// Bundles benchPage.ts, serves it on loopback (a secure context, cross-origin isolated for a fine
// timer) and prints the mean time per request spent before it leaves the client.
import { createServer } from 'node:http';
import type { AddressInfo } from 'node:net';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { build, type Rolldown } from 'vite';
import { resolveBuildSettings } from '../../buildSettings.ts';
import type { BenchFigures } from './benchPage.ts';

const reusedRounds = Number(process.argv[2] ?? 2000);
const derivedRounds = Number(process.argv[3] ?? 30);

async function bundle(): Promise<string> {
  const result = await build({
    configFile: false,
    logLevel: 'silent',
    define: { __VELLORAN_SETTINGS__: JSON.stringify(resolveBuildSettings()) },
    build: {
      write: false,
      minify: true,
      emptyOutDir: false,
      lib: { entry: fileURLToPath(new URL('./benchPage.ts', import.meta.url)), formats: ['iife'], name: 'bench', fileName: () => 'bench.js' },
    },
  });
  const outputs = (Array.isArray(result) ? result : [result]) as Rolldown.RolldownOutput[];
  const chunk = outputs.flatMap((o) => o.output).find((o) => o.type === 'chunk');
  if (!chunk || chunk.type !== 'chunk') throw new Error('bundling gave no script');
  return chunk.code;
}

const script = await bundle();
const isolation = { 'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp' };
const server = createServer((req, res) => {
  if (req.url === '/bench.js') {
    res.writeHead(200, { 'Content-Type': 'text/javascript', ...isolation });
    res.end(script);
    return;
  }
  res.writeHead(200, { 'Content-Type': 'text/html', ...isolation });
  res.end('<!doctype html><title>bench</title><script src="/bench.js"></script>');
});
await new Promise<void>((ready) => server.listen(0, '127.0.0.1', ready));
const url = `http://127.0.0.1:${(server.address() as AddressInfo).port}/`;

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium',
  args: process.getuid?.() === 0 ? ['--no-sandbox'] : [],
});
try {
  const page = await browser.newPage();
  await page.goto(url);
  const figures = await page.evaluate(
    ([r, d]) => (globalThis as unknown as { runBench: (r: number, d: number) => Promise<BenchFigures> }).runBench(r, d),
    [reusedRounds, derivedRounds] as const,
  );
  console.log(`Chromium ${browser.version()}, secure context: ${figures.secureContext}, timer step ${figures.timerResolutionMs.toFixed(4)} ms`);
  for (const [name, ms] of Object.entries(figures.meanMs)) {
    console.log(`${name.padEnd(42)} ${ms.toFixed(4).padStart(10)} ms/request  (${figures.rounds[name]} rounds)`);
  }
  const m = figures.meanMs;
  console.log(`ratio GET  derived/reused: ${(m['encrypted GET, key derived per request'] / m['encrypted GET, key reused']).toFixed(0)}x`);
  console.log(`ratio POST derived/reused: ${(m['encrypted POST, key derived per request'] / m['encrypted POST, key reused']).toFixed(0)}x`);
} finally {
  await browser.close();
  server.close();
}
