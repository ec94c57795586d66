// Benchmark of the test page's level board (not a test):
//   node --import tsx webui/pages/testing/board.bench.ts [levels=50] [items=20] [rounds=15]
// Renders the board with `levels` levels of `items` items in edit mode in Chromium and drags the
// first item of a level onto the last item of the level above with the mouse, timing each drop:
// from the pointer's release to the painted frame that shows the move. It is to stay under 50 ms.
import { fileURLToPath } from 'node:url';
import type { Page } from 'playwright-core';
import { bundle } from '../../../tests/e2e/bundle.ts';
import { launchChromium } from '../../../tests/e2e/processes.ts';

const levels = Number(process.argv[2] ?? 50);
const items = Number(process.argv[3] ?? 20);
const rounds = Number(process.argv[4] ?? 15);
const ENTRY = fileURLToPath(new URL('./board.bench.entry.tsx', import.meta.url));

function percentile(values: number[], p: number): number {
  const s = [...values].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.ceil((p / 100) * s.length) - 1)] ?? NaN;
}

/** Drags the first item of level `from` onto the last item of level `from - 1`; returns release to frame. */
async function timedDrop(page: Page, from: number): Promise<number> {
  const level = page.getByTestId('board-level');
  const target = level.nth(from - 1).getByTestId('board-item').last();
  await target.evaluate((e) => e.scrollIntoView({ block: 'center' }));
  const grip = level.nth(from).getByRole('button', { name: 'Drag to reorder' }).first();
  const before = await level.nth(from - 1).getByTestId('board-item').count();
  const a = (await grip.boundingBox())!;
  const b = (await target.boundingBox())!;
  await page.evaluate(() => {
    const w = window as unknown as { __drop?: Promise<number> };
    w.__drop = new Promise((resolve) => {
      window.addEventListener(
        'pointerup',
        () => {
          const began = performance.now();
          // A task queued in the next frame runs once that frame is painted.
          requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - began), 0));
        },
        { capture: true, once: true },
      );
    });
  });
  await page.mouse.move(a.x + a.width / 2, a.y + a.height / 2);
  await page.mouse.down();
  for (let k = 1; k <= 8; k++) await page.mouse.move(a.x + a.width / 2, a.y + a.height / 2 + ((b.y + b.height / 2 - a.y - a.height / 2) * k) / 8);
  await page.mouse.up();
  const ms = await page.evaluate(() => (window as unknown as { __drop: Promise<number> }).__drop);
  const landed = await level.nth(from - 1).getByTestId('board-item').count();
  if (landed <= before) throw new Error(`the drop did not land on level ${from} (${landed} items)`);
  return ms;
}

const browser = await launchChromium();
try {
  const page = await browser.newPage({ viewport: { width: 1400, height: 1000 } });
  await page.setContent('<!doctype html><html><body></body></html>');
  await page.evaluate((hash) => (location.hash = hash), `levels=${levels}&items=${items}`);
  await page.addScriptTag({ content: await bundle(ENTRY) });
  await page.getByTestId('board-level').nth(levels - 1).waitFor();
  const times: number[] = [];
  for (let r = 0; r < rounds; r++) times.push(await timedDrop(page, 1 + ((r * 7) % (levels - 1))));
  console.log(`Chromium ${browser.version()}, ${levels} levels of ${items} items, ${rounds} drops between levels`);
  console.log(`drop to frame: p50 ${percentile(times, 50).toFixed(1)} ms, p95 ${percentile(times, 95).toFixed(1)} ms, max ${Math.max(...times).toFixed(1)} ms (budget 50 ms)`);
} finally {
  await browser.close();
}
