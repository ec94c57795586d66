// Benchmark of the dissolution set-up's container table under a stream of level replies (not a test):
//   node --import tsx webui/pages/template/dissolution_setting/containers.bench.ts [containers=50] [repliesPerSecond=200] [seconds=10]
// Opens "Solvent Filling" with `containers` rows in Chromium, then has the device core send one
// "CHECK_LEVEL" reply an event, round after round over the rows, each giving its row a level other
// than the one it shows. Reports the replies applied (every change of a row's chip, read each
// frame) and the frame times while they came: the goal is every reply applied and no frame over
// 50 ms. Build first (the test server packs the interface). BENCH_TRACE=file.json writes a
// timeline trace of the replies.
import { figures, percentile, withBench } from '../../../../tests/e2e/benchSetup.ts';

const containers = Number(process.argv[2] ?? 50);
const rate = Number(process.argv[3] ?? 200);
const seconds = Number(process.argv[4] ?? 10);
const EVENT = 'updatedata/supportmechanism';
const HEADER = 'FA000000001,C00001,CHECK_LEVEL,CONTAINERS,20250101120000';
const LEVELS = ['FULL', 'FILLED', 'EMPTY'];

const rows = Array.from({ length: containers }, (_, k) => ({
  position_id: k + 1, solvent_id: `SV${String(k + 1).padStart(5, '0')}`, solvent_name: `SOLVENT ${k + 1}`, changeable_yn: k % 2 ? 'N' : 'Y',
  container_shape: 'Cylinder', container_length: 200, container_width: 150, container_height: 300, min_capacity: 500, max_capacity: 5000,
}));
const reply = (i: number) => ({ position_id: (i % containers) + 1, status: LEVELS[Math.floor(i / containers) % LEVELS.length], header_id: HEADER });

await withBench(
  async ({ browser, standin, open }) => {
    await standin.answer('main', 'GET', '/manufacture/master/dissolutioncontainerposition', { json: { data: rows, count: containers, error: { code: 0, message: '' } } });
    const { page } = await open('/template/dissolution_setting', { extra: { ProcessTypeID: 'PT00021', ProcessTypeName: 'DISSOLUTION' } });
    await standin.waitForRegistrations(1, 20_000);
    // The opening filter check answered: the page is free.
    await standin.emit(EVENT, { position_id: 0, status: 'FULL', header_id: HEADER });
    await page.getByRole('tab', { name: 'Solvent Filling' }).click();
    await page.getByRole('button', { name: `Refresh Status ${containers}` }).waitFor({ timeout: 20_000 });
    await new Promise((r) => setTimeout(r, 1000));

    // Each frame: its length, and every row whose chip changed since the last frame.
    await page.evaluate('globalThis.__name = (f) => f');
    await page.evaluate(() => {
      const b = { frames: [] as number[], changes: {} as Record<string, string[]>, on: true };
      (window as unknown as { __bench: typeof b }).__bench = b;
      let last = performance.now();
      const tick = (now: number) => {
        b.frames.push(now - last);
        last = now;
        for (const tr of document.querySelectorAll('tbody tr')) {
          const position = tr.querySelector('td')?.textContent ?? '';
          const chip = tr.querySelector('.MuiChip-label')?.textContent;
          if (!chip) continue;
          const seen = (b.changes[position] ??= []);
          if (seen.at(-1) !== chip) seen.push(chip);
        }
        if (b.on) requestAnimationFrame(tick);
      };
      requestAnimationFrame(tick);
    });

    // The page's own frames before any reply: what the figures below are read against.
    await new Promise((r) => setTimeout(r, 1000));
    const idle = await page.evaluate(() => {
      const bench = (window as unknown as { __bench: { frames: number[] } }).__bench;
      const frames = bench.frames.slice(1);
      bench.frames = [];
      return frames;
    });
    const total = rate * seconds;
    if (process.env.BENCH_TRACE) await browser.startTracing(page, { path: process.env.BENCH_TRACE, categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline'] });
    const series = await standin.emitSeries(EVENT, Array.from({ length: total }, (_, i) => reply(i)), rate);
    if (process.env.BENCH_TRACE) await browser.stopTracing();
    await new Promise((r) => setTimeout(r, 1000));
    const b = await page.evaluate(() => {
      const bench = (window as unknown as { __bench: { frames: number[]; changes: Record<string, string[]>; on: boolean } }).__bench;
      bench.on = false;
      return { frames: bench.frames.slice(1), changes: bench.changes };
    });
    // Every reply changes its row's level, so a row shows one change per reply it got.
    let applied = 0;
    for (let row = 1; row <= containers; row++) {
      const got = Math.floor(total / containers) + (row <= total % containers ? 1 : 0);
      const changes = (b.changes[String(row)] ?? []).slice(1);
      applied += Math.min(got, changes.length);
    }
    const frames = b.frames;
    console.log(`Chromium ${browser.version()}, ${containers} containers, ${total} replies at ${rate}/s in ${series.seconds.toFixed(2)} s (${series.late} sent late)`);
    console.log(`replies applied: ${applied} of ${total}`);
    console.log(`idle second before the replies: ${idle.length} frames, ${figures(idle)}`);
    console.log(`frames: ${frames.length}, ${figures(frames)}; p99 ${percentile(frames, 99).toFixed(1)} ms; over 50 ms: ${frames.filter((d) => d > 50).length}`);
  },
  { args: process.env.BENCH_VSYNC === '1' ? [] : ['--disable-frame-rate-limit', '--disable-gpu-vsync'] },
);
