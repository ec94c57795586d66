// What a benchmark of one mounted piece runs against: the test server (build first) for the
// interface's origin, and Chromium with pages holding a bundled entry instead of the interface.
// Benchmarks are not tests; they print their figures.
import type { Browser, Page } from 'playwright-core';
import { bundle } from './bundle.ts';
import { launchChromium, startTestServer } from './processes.ts';

export interface EntryBench {
  browser: Browser;
  /** A page of the interface's origin without its scripts, running `entry` (a file path). */
  open(entry: string, viewport?: { width: number; height: number }): Promise<Page>;
}

/** Runs `body` with the server and Chromium started, and stops both afterwards. */
export async function withEntryBench(body: (run: EntryBench) => Promise<void>): Promise<void> {
  const server = await startTestServer();
  try {
    const browser = await launchChromium();
    try {
      await body({
        browser,
        async open(entry, viewport) {
          const page = await browser.newPage(viewport ? { viewport } : {});
          await page.route(`${server.origin}/**/*.js`, (r) => r.abort());
          await page.goto(`${server.origin}/`);
          await page.unroute(`${server.origin}/**/*.js`);
          await page.addScriptTag({ content: await bundle(entry) });
          // The functions handed to the page are compiled with name helpers the page lacks.
          await page.evaluate('globalThis.__name = (f) => f');
          return page;
        },
      });
    } finally {
      await browser.close();
    }
  } finally {
    await server.stop();
  }
}

/** "median 1.2 ms, max 3.4 ms, over 16 ms: 0". */
export function medianMaxOver(times: readonly number[], limitMs: number): string {
  const s = [...times].sort((a, b) => a - b);
  return `median ${s[Math.floor(s.length / 2)]!.toFixed(1)} ms, max ${s.at(-1)!.toFixed(1)} ms, over ${limitMs} ms: ${times.filter((x) => x > limitMs).length}`;
}
