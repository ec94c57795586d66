// Benchmark of the module trial monitor under a busy event channel (not a test):
//   node --import tsx webui/pages/module/trial/monitor.bench.ts [eventsPerSecond=200] [seconds=10]
// Starts the test server (packed interface: build first) and the stand-in services, opens the
// classification-tree monitor of a trial with 10 modules of 10 rows in Chromium, opens every module
// and the sensor tab, then has the device core send form-A events (one row update and six sensor
// readings each; the stand-in sends the series itself, so its pace does not depend on this
// process). Reports dropped updates (a row value or the last readings never drawn), updates drawn
// out of order, how long after its due time each update was drawn, the frame times and the main
// thread's script and layout share. Chromium runs without a frame-rate cap, so a frame's time is
// the work it took.
import type { Page } from 'playwright-core';
import { percentile, withBench } from '../../../../tests/e2e/benchSetup.ts';

const rate = Number(process.argv[2] ?? 200);
const seconds = Number(process.argv[3] ?? 10);
const MODULES = 10;
const ROWS = 10;
const TRIAL = 'TR00000001';
const EVENT = 'updatedata/instructionsuccess';

function trial() {
  return Array.from({ length: MODULES }, (_, m) => ({
    instruction: { instruction_id: `IM${String(m).padStart(4, '0')}`, step_no: m + 1, description: `MODULE ${m + 1}` },
    instruction_details: Array.from({ length: ROWS }, (_, r) => ({
      header_id: `FA1,C00001,${TRIAL},IM${m},${r}`,
      id: m * ROWS + r,
      step_no: m + 1,
      sub_step_no: r + 1,
      process_type_id: 'PT00001',
      process_type_name: 'DISSOLUTION',
      machine_id: 'MC00001',
      machine_name: 'DISSO TESTER 1',
      component_type_name: 'PERISTALTIC PUMP',
      sub_component_type_name: `PUMP ${r}`,
      text_in_print: `STEP ${m}.${r}`,
      instruction_params: JSON.stringify({ volume: '900', speed: '120', target: '37' }),
      arduino_mac: `A4:CF:12:00:3B:${String(r).padStart(2, '0')}`,
      loop: 1_000_000,
      finished_loop: 0,
      instruction_status: 'IDLE',
      start_at: '0000-00-00 00:00:00',
      finish_at: '0000-00-00 00:00:00',
      formula_id: 'DEV7F3A21C9-MC00001',
      isChanged: r % 3 === 0,
    })),
  }));
}

const headerOf = (k: number) => `FA1,C00001,${TRIAL},IM${Math.floor(k / ROWS) % MODULES},${k % ROWS}`;

function event(i: number) {
  return {
    data_instruction: [
      {
        header_id: headerOf(i % (MODULES * ROWS)),
        instruction_status: i % 2 ? 'ONGOING' : 'SUCCESS',
        start_at: '2024-05-01 10:00:00',
        finish_at: '0000-00-00 00:00:00',
        // Unique per event, so every update can be told apart on screen.
        finished_loop: i + 1,
      },
    ],
    data_sensor: Array.from({ length: 6 }, (_, s) => ({
      sub_component_type_name: `SENSOR ${s}`,
      sensor_value: `${i}.${s}`,
      sensor_unit: '°C',
      sensor_time: '2024-05-01 10:00:00',
    })),
  };
}

interface PageFigures {
  frames: number[];
  updateFrames: number[];
  /** Each drawn "header=loop" value with the wall-clock time it was first drawn. */
  seen: [string, number][];
  /** Per row, the order its loop values were drawn in. */
  order: Record<string, number[]>;
  readings: string;
}

/** Frame clock and a record of every Finish Loop value drawn, from inside the page. */
async function instrument(page: Page): Promise<void> {
  // tsx names the functions it compiles with a helper the page does not have.
  await page.evaluate('globalThis.__name = (f) => f');
  await page.evaluate(() => {
    type Bench = { frames: number[]; updateFrames: number[]; seen: Map<string, number>; order: Record<string, number[]>; dirty: boolean; on: boolean };
    const b: Bench = { frames: [], updateFrames: [], seen: new Map(), order: {}, dirty: false, on: true };
    (window as unknown as { __bench: Bench }).__bench = b;
    const read = (tr: Element) => {
      const header = tr.getAttribute('data-header-id');
      const loop = tr.querySelectorAll('td')[8]?.textContent ?? '';
      if (!header || !tr.closest('[data-testid="module-section"]')) return;
      const key = `${header}=${loop}`;
      if (b.seen.has(key)) return;
      b.seen.set(key, Date.now());
      (b.order[header] ??= []).push(Number(loop));
    };
    new MutationObserver((list) => {
      b.dirty = true;
      for (const m of list) {
        const el = m.target instanceof Element ? m.target : m.target.parentElement;
        const tr = el?.closest('tr[data-header-id]');
        if (tr) read(tr);
      }
    }).observe(document.body, { subtree: true, childList: true, characterData: true });
    let last = performance.now();
    const tick = (now: number) => {
      const d = now - last;
      last = now;
      b.frames.push(d);
      if (b.dirty) b.updateFrames.push(d);
      b.dirty = false;
      if (b.on) requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  });
}

async function collect(page: Page): Promise<PageFigures> {
  return page.evaluate(() => {
    const b = (window as unknown as { __bench: { frames: number[]; updateFrames: number[]; seen: Map<string, number>; order: Record<string, number[]>; on: boolean } }).__bench;
    b.on = false;
    const table = document.querySelector('table[aria-label="Sensor Process Type"] tbody');
    return { frames: b.frames, updateFrames: b.updateFrames, seen: [...b.seen], order: b.order, readings: table?.textContent ?? '' };
  });
}

await withBench(
  async ({ browser, standin, open }) => {
    await standin.reset();
    await standin.answer('main', 'GET', '/manufacture/master/getmoduletestingbyid', { json: { data: trial(), count: MODULES, error: { code: 0, message: '' } } });
    const { page, context } = await open(`/factory_classification/C00001/module/trial/${TRIAL}`);
    await standin.waitForLog({ service: 'main', path: '/manufacture/master/getmoduletestingbyid' });
    await page.getByText('Loading Monitoring Trial Details...').waitFor({ state: 'hidden' });
    await standin.waitForRegistrations(1);
    await page.getByRole('button', { name: 'Expand All' }).click();
    await page.getByRole('tab', { name: 'SENSOR PROCESS TYPE' }).click();
    await page.locator('[data-testid="module-section"] tr[data-header-id]').nth(MODULES * ROWS - 1).waitFor();
    await new Promise((r) => setTimeout(r, 500));
    await instrument(page);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable');
    const metrics = async () =>
      Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value] as [string, number]));
    // The page's own frames before any event: what the frame figures below are to be read against.
    await new Promise((r) => setTimeout(r, 1000));
    const idle = await page.evaluate(() => {
      const b = (window as unknown as { __bench: { frames: number[]; updateFrames: number[] } }).__bench;
      const frames = b.frames;
      b.frames = [];
      b.updateFrames = [];
      return frames;
    });
    const before = await metrics();
    // BENCH_PROFILE=1 also prints where the page's script time went.
    const profiling = process.env.BENCH_PROFILE === '1';
    if (profiling) {
      await cdp.send('Profiler.enable');
      await cdp.send('Profiler.start');
    }

    const total = rate * seconds;
    const series = await standin.emitSeries(EVENT, Array.from({ length: total }, (_, i) => event(i)), rate);
    const sentFor = series.seconds;
    // The main thread's figures cover the sending only; the page then has a second to draw the last ones.
    const after = await metrics();
    await new Promise((r) => setTimeout(r, 1000));
    const f = await collect(page);
    if (profiling) {
      const { profile } = await cdp.send('Profiler.stop');
      const self = new Map<string, number>();
      const dt = new Map<number, number>();
      profile.samples?.forEach((id, i) => dt.set(id, (dt.get(id) ?? 0) + (profile.timeDeltas?.[i] ?? 0)));
      for (const n of profile.nodes) {
        const k = `${n.callFrame.functionName || '(anonymous)'} ${n.callFrame.url.split('/').pop()}:${n.callFrame.lineNumber}:${n.callFrame.columnNumber}`;
        self.set(k, (self.get(k) ?? 0) + (dt.get(n.id) ?? 0));
      }
      for (const [k, us] of [...self].sort((a, b) => b[1] - a[1]).slice(0, 25)) console.log(`${(us / 1000).toFixed(0).padStart(6)} ms  ${k}`);
    }
    const spentMs = (k: string) => ((after[k] ?? 0) - (before[k] ?? 0)) * 1000;
    const spent = (k: string) => spentMs(k).toFixed(0);
    const share = (k: string) => `${((spentMs(k) / (sentFor * 1000)) * 100).toFixed(0)}%`;

    const seen = new Map(f.seen);
    let dropped = 0;
    const lag: number[] = [];
    for (let i = 0; i < total; i++) {
      const drawn = seen.get(`${headerOf(i % (MODULES * ROWS))}=${i + 1}`);
      if (drawn === undefined) dropped += 1;
      else lag.push(drawn - (series.startedAt + (i * 1000) / rate));
    }
    const outOfOrder = Object.values(f.order).reduce((n, loops) => n + loops.filter((v, k) => k > 0 && v < loops[k - 1]).length, 0);
    const lastReadings = event(total - 1).data_sensor.every((r) => f.readings.includes(`${r.sensor_value} °C`));

    console.log(`Chromium ${browser.version()}, ${MODULES * ROWS} rows in ${MODULES} open modules, sensor tab open`);
    console.log(`sent ${total} events in ${sentFor.toFixed(2)} s (${(total / sentFor).toFixed(0)}/s; ${series.late} sent late by the stand-in)`);
    console.log(`dropped row updates: ${dropped} of ${total}; drawn out of order: ${outOfOrder}; last readings drawn: ${lastReadings ? 'yes' : 'NO'}`);
    console.log(`update drawn after its due time: p50 ${percentile(lag, 50).toFixed(1)} ms, p95 ${percentile(lag, 95).toFixed(1)} ms, max ${Math.max(...lag).toFixed(1)} ms`);
    console.log(`frames: ${f.frames.length}, p50 ${percentile(f.frames, 50).toFixed(2)} ms, p95 ${percentile(f.frames, 95).toFixed(2)} ms, max ${Math.max(...f.frames).toFixed(2)} ms`);
    console.log(`frames of the page before the events: ${idle.length}, p50 ${percentile(idle, 50).toFixed(2)} ms, p95 ${percentile(idle, 95).toFixed(2)} ms`);
    const late = f.frames.filter((d) => d > 25).length;
    console.log(`frames later than 25 ms: ${late} of ${f.frames.length}`);
    console.log(`frames that drew an update: ${f.updateFrames.length}, p50 ${percentile(f.updateFrames, 50).toFixed(2)} ms, p95 ${percentile(f.updateFrames, 95).toFixed(2)} ms`);
    console.log(
      `main thread over the run: script ${spent('ScriptDuration')} ms (${share('ScriptDuration')}), style ${spent('RecalcStyleDuration')} ms (${share('RecalcStyleDuration')}), layout ${spent('LayoutDuration')} ms (${share('LayoutDuration')}), tasks ${spent('TaskDuration')} ms`,
    );
    await context.close();
  },
  // BENCH_VSYNC=1 keeps the 60 Hz frame clock: then the figure to read is the share of late frames.
  { args: process.env.BENCH_VSYNC === '1' ? [] : ['--disable-frame-rate-limit', '--disable-gpu-vsync'] },
);
