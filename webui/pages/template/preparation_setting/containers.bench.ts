// Benchmark of the auto-preparation set-up page under a stream of level replies (not a test):
//   node --import tsx webui/pages/template/preparation_setting/containers.bench.ts [containers=50] [repliesPerSecond=200] [seconds=5]
// Lists `containers` preparation containers, then has the device core send one "CHECK_LEVEL"
// reply a time, each for the next position with the next level word. Reports replies not applied
// (a row not showing the last word sent for it) and the frame times while they came: the goal is
// every reply applied and no frame over 50 ms. Build first (the test server packs the interface).
// BENCH_TRACE=file.json writes a timeline trace of the replies.
import { figures, percentile, withBench } from '../../../../tests/e2e/benchSetup.ts';

const containers = Number(process.argv[2] ?? 50);
const rate = Number(process.argv[3] ?? 200);
const seconds = Number(process.argv[4] ?? 5);
const LEVELS = ['FULL', 'FILLED', 'EMPTY'];
const EVENT = 'updatedata/supportmechanism';

const rows = Array.from({ length: containers }, (_, k) => ({
  position_id: k + 1, solvent_classification_id: 'SC00002', solvent_classification_name: 'BUFFER', solvent_id: 'SV00003', specific_solvent: 'PHOSPHATE BUFFER PH 6.8',
  changeableyn: 'Y', total_pump: '1', hose_length: '600', hose_diameter: '3', volume_capacity_per_ml: '2000', min_capacity: '200', max_capacity: '2000',
}));
const total = rate * seconds;
const reply = (i: number) => ({ position_id: (i % containers) + 1, status: LEVELS[Math.floor(i / containers) % LEVELS.length], header_id: 'FA000000001,C00001,CHECK_LEVEL,CONTAINERS,1' });

await withBench(
  async ({ browser, standin, open }) => {
    await standin.answer('main', 'GET', '/manufacture/master/getprepsolventcontainerdetail', { json: { data: rows, count: rows.length, error: { code: 0, message: '' } } });
    const { page } = await open('/template/preparation_setting', { extra: { ProcessTypeID: 'PT00022', ProcessTypeName: 'AUTO_PREPARATION_ANALYZE' } });
    await page.getByRole('button', { name: 'Refresh Status 10' }).waitFor({ timeout: 30_000 });
    // Show every row on one page (the list reads again, and runs its "Refresh All" again).
    const last = `Refresh Status ${Math.min(containers, 50)}`;
    for (let tries = 0; !(await page.getByRole('button', { name: last }).isVisible()) && tries < 5; tries++) {
      await page.getByRole('combobox').last().click();
      await page.getByRole('option', { name: '50', exact: true }).click();
      await page.getByRole('button', { name: last }).waitFor({ timeout: 5000 }).catch(() => undefined);
    }
    await standin.waitForRegistrations(1);
    await page.evaluate('globalThis.__name = (f) => f');
    await page.evaluate(() => {
      const b = { frames: [] as number[], long: [] as number[], on: true };
      (window as unknown as { __bench: typeof b }).__bench = b;
      // Main-thread tasks over 50 ms: the page's own work, apart from the display's pacing.
      new PerformanceObserver((list) => {
        for (const e of list.getEntries()) if (b.on) b.long.push(e.duration);
      }).observe({ type: 'longtask' });
      let last = performance.now();
      const tick = (now: number) => {
        b.frames.push(now - last);
        last = now;
        if (b.on) requestAnimationFrame(tick);
      };
      requestAnimationFrame(tick);
    });
    // The page's own frames before any reply: what the figures below are read against.
    await new Promise((r) => setTimeout(r, 1000));
    const idle = await page.evaluate(() => {
      const b = (window as unknown as { __bench: { frames: number[]; long: number[] } }).__bench;
      const frames = b.frames;
      b.frames = [];
      b.long = [];
      return frames;
    });
    if (process.env.BENCH_TRACE) await browser.startTracing(page, { path: process.env.BENCH_TRACE, categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline'] });
    const series = await standin.emitSeries(EVENT, Array.from({ length: total }, (_, i) => reply(i)), rate);
    if (process.env.BENCH_TRACE) await browser.stopTracing();
    await new Promise((r) => setTimeout(r, 1000));
    const { frames, long } = await page.evaluate(() => {
      const b = (window as unknown as { __bench: { frames: number[]; long: number[]; on: boolean } }).__bench;
      b.on = false;
      return { frames: b.frames, long: b.long };
    });
    const expected = new Map<number, string>();
    for (let i = 0; i < total; i++) {
      const r = reply(i);
      expected.set(r.position_id, r.status!);
    }
    const shown = await page.evaluate(() =>
      [...([...document.querySelectorAll('table')].at(-1)?.querySelectorAll('tbody tr') ?? [])].map((tr) => [tr.querySelector('td')?.textContent ?? '', tr.querySelectorAll('td')[10]?.textContent ?? '']),
    );
    let lost = 0;
    for (const [position, word] of shown) if (expected.has(Number(position)) && expected.get(Number(position)) !== word) lost += 1;
    console.log(`Chromium ${browser.version()}, ${containers} containers, ${total} replies at ${rate}/s in ${series.seconds.toFixed(2)} s (${series.late} sent late)`);
    console.log(`rows not showing their last reply: ${lost} of ${shown.length}`);
    console.log(`idle second before the replies: ${idle.length} frames, ${figures(idle)}; over 50 ms: ${idle.filter((d) => d > 50).length}`);
    console.log(`frames: ${frames.length}, ${figures(frames)}; p99 ${percentile(frames, 99).toFixed(1)} ms; over 50 ms: ${frames.filter((d) => d > 50).length}`);
    console.log(`main-thread tasks over 50 ms while the replies came: ${long.length}${long.length ? ` (longest ${Math.max(...long).toFixed(0)} ms)` : ''}`);
  },
  { args: process.env.BENCH_VSYNC === '1' ? [] : ['--disable-frame-rate-limit', '--disable-gpu-vsync'] },
);
