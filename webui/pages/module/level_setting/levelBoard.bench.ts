// Benchmark of the classification's level board with many modules (not a test):
//   node --import tsx webui/pages/module/level_setting/levelBoard.bench.ts [levels=30] [items=600]
// Starts the test server (packed interface: build first) and the stand-in services, opens the level
// board answered with that many levels and modules, enters edit mode and drags a module from one
// level to the next a few times. It reports the time from the release to the next frame after the
// board shows the module in its new level (goal: under 100 ms).
import { chromium, type Page } from 'playwright-core';
import { StandinControl } from '../../../../standin/control.ts';
import { chromiumPath, startStandins, startTestServer, type Running } from '../../../../tests/e2e/processes.ts';
import { seedSession } from '../../../../tests/e2e/session.ts';

const LEVELS = Number(process.argv[2] ?? 30);
const ITEMS = Number(process.argv[3] ?? 600);
const READ = '/manufacture/master/getmodulelevel';
const ROUNDS = 6;

function levels() {
  const perLevel = Math.ceil(ITEMS / LEVELS);
  return Array.from({ length: LEVELS }, (_, l) => ({
    level: l + 1,
    module_name: `LEVEL ${l + 1}`,
    items: Array.from({ length: Math.min(perLevel, ITEMS - l * perLevel) }, (_, i) => {
      const n = l * perLevel + i + 1;
      return { default_step_no: n, module_name: `BENCH MODULE ${n}`, instruction_id: String(5000 + n), process_type_id: 'PT00021', process_type_name: 'DISSOLUTION' };
    }),
  }));
}

function percentile(values: number[], p: number): number {
  if (!values.length) return NaN;
  const s = [...values].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.ceil((p / 100) * s.length) - 1)]!;
}

/** Drags the last module of level `from` onto the first module of the level after it; the release to the next frame with it there. */
async function dropTime(page: Page, from: number): Promise<number> {
  const source = page.getByTestId('board-level').nth(from).getByTestId('level-item').last();
  const target = page.getByTestId('board-level').nth(from + 1).getByTestId('level-item').first();
  const name = (await source.locator('p').first().textContent()) ?? '';
  // Both on screen: a drop finds its place under the pointer.
  await source.evaluate((e) => e.scrollIntoView({ block: 'center' }));
  const grip = (await source.getByRole('button', { name: 'Drag to reorder' }).boundingBox())!;
  const onto = (await target.boundingBox())!;
  await page.evaluate(
    ({ wanted, to }) => {
      const w = window as unknown as { __drop?: number; __drawn?: Promise<number> };
      w.__drop = undefined;
      window.addEventListener('pointerup', () => (w.__drop = performance.now()), { capture: true, once: true });
      w.__drawn = new Promise((resolve) => {
        setTimeout(() => resolve(NaN), 5000);
        const mo = new MutationObserver(() => {
          if (document.querySelectorAll('[data-testid="board-level"]')[to]?.textContent?.includes(wanted)) {
            mo.disconnect();
            requestAnimationFrame(() => resolve(performance.now()));
          }
        });
        mo.observe(document.body, { subtree: true, childList: true, characterData: true });
      });
    },
    { wanted: name, to: from + 1 },
  );
  await page.mouse.move(grip.x + grip.width / 2, grip.y + grip.height / 2);
  await page.mouse.down();
  for (let k = 1; k <= 10; k++) await page.mouse.move(grip.x + 60, grip.y + ((onto.y + onto.height / 4 - grip.y) * k) / 10);
  await page.mouse.up();
  return page.evaluate(async () => {
    const w = window as unknown as { __drop: number; __drawn: Promise<number> };
    return (await w.__drawn) - w.__drop;
  });
}

const standin = new StandinControl();
const running: Running[] = [];
try {
  const [server, standins] = await Promise.all([startTestServer(), startStandins(standin)]);
  running.push(server, standins);
  const browser = await chromium.launch({ executablePath: chromiumPath(), args: process.getuid?.() === 0 ? ['--no-sandbox'] : [] });
  try {
    await standin.reset();
    await standin.answer('main', 'GET', READ, { json: { data: levels(), count: LEVELS, error: { code: 0, message: '' } } });
    const context = await browser.newContext({ viewport: { width: 1600, height: 1000 } });
    await seedSession(context, {});
    const page = await context.newPage();
    await page.goto(`${server.origin}/factory_classification/C00001/module/level_setting`);
    await page.getByText(`${ITEMS}. BENCH MODULE ${ITEMS}`, { exact: true }).waitFor({ timeout: 30_000 });
    await page.getByText('Loading Instruction Module Level Setting...').waitFor({ state: 'hidden' });
    await page.evaluate('globalThis.__name = (f) => f');
    await page.getByRole('button', { name: 'Edit Levels' }).click();
    await page.getByText('Edit Mode').waitFor();

    const times: number[] = [];
    for (let i = 0; i < ROUNDS; i++) times.push(await dropTime(page, (i * 4) % (LEVELS - 1)));
    const ms = (v: number) => `${v.toFixed(1)} ms`;
    console.log(`board: ${LEVELS} levels, ${ITEMS} modules`);
    console.log(`drop between levels to the next frame: median ${ms(percentile(times, 50))}, max ${ms(Math.max(...times))} (goal < 100 ms) over ${times.length} drops`);
  } finally {
    await browser.close();
  }
} finally {
  for (const r of running.reverse()) await r.stop();
}
