// What a screen benchmark runs against, as an end-to-end worker does: the test server over the
// packed interface, a set of stand-ins on free ports behind the forwarding proxy (the fixed ports
// stay free), and Chromium. Benchmarks are not tests; they print their figures.
import { chromium, type Browser, type BrowserContext, type LaunchOptions, type Page } from 'playwright-core';
import { SERVICE_NAMES, standinConfig } from '../../standin/config.ts';
import type { StandinControl } from '../../standin/control.ts';
import { chromiumPath, startTestServer, startWorkerStandins } from './processes.ts';
import { startForwardingProxy } from './proxy.ts';
import { seedSession, type SessionSeed } from './session.ts';

export interface BenchRun {
  browser: Browser;
  standin: StandinControl;
  origin: string;
  /** A signed-in page at `path` of the interface. */
  open(path: string, seed?: Partial<SessionSeed>, viewport?: { width: number; height: number }): Promise<{ page: Page; context: BrowserContext }>;
}

/** Runs `body` with everything started, and stops it all afterwards. */
export async function withBench(body: (run: BenchRun) => Promise<void>, launch: LaunchOptions = {}): Promise<void> {
  const stops: (() => Promise<unknown>)[] = [];
  try {
    const [server, standins] = await Promise.all([startTestServer(), startWorkerStandins()]);
    stops.push(server.stop, standins.stop);
    const fixed = standinConfig().ports;
    const proxy = await startForwardingProxy(new Map(SERVICE_NAMES.map((n) => [fixed[n], standins.ports[n]])));
    stops.push(proxy.close);
    const browser = await chromium.launch({
      executablePath: chromiumPath(),
      ...launch,
      args: [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), ...(launch.args ?? [])],
    });
    stops.push(() => browser.close());
    await standins.control.reset();
    await body({
      browser,
      standin: standins.control,
      origin: server.origin,
      async open(path, seed = {}, viewport = { width: 1600, height: 1000 }) {
        const context = await browser.newContext({ viewport, proxy: { server: proxy.server, bypass: '<-loopback>' } });
        await seedSession(context, seed);
        const page = await context.newPage();
        await page.goto(server.origin + path);
        return { page, context };
      },
    });
  } finally {
    for (const stop of stops.reverse()) await stop().catch(() => undefined);
  }
}

export function percentile(values: readonly number[], p: number): number {
  const s = [...values].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.ceil((p / 100) * s.length) - 1)] ?? NaN;
}

export const figures = (v: readonly number[]) =>
  `p50 ${percentile(v, 50).toFixed(1)} ms, p95 ${percentile(v, 95).toFixed(1)} ms, max ${Math.max(...v).toFixed(1)} ms`;
