// Benchmark of the module list with many modules (not a test):
//   node --import tsx webui/pages/module/moduleList.bench.ts [modules=300] [steps=10]
// Starts the test server (packed interface: build first) and the stand-in services, opens the
// classification's module list answered with that many modules, then
// - changes the filter a few times, each read answered with a list of another size, and reports
//   how long after the answer arrived the list was drawn (goal: under 100 ms);
// - drags a card down the list in "Reorder Modules" and reports the frame times meanwhile (goal:
//   under 16 ms). Chromium runs without a frame-rate cap, so a frame's time is the work it took.
import { chromium, type Page } from 'playwright-core';
import { StandinControl } from '../../../standin/control.ts';
import { chromiumPath, startStandins, startTestServer, type Running } from '../../../tests/e2e/processes.ts';
import { seedSession } from '../../../tests/e2e/session.ts';

const MODULES = Number(process.argv[2] ?? 300);
const STEPS = Number(process.argv[3] ?? 10);
const READ = '/manufacture/master/getinstructionmodules';
const ROUNDS = 6;

function modules(count: number) {
  return Array.from({ length: count }, (_, m) => ({
    instruction: { instruction_id: String(2000 + m), default_step_no: m + 1, description: `BENCH MODULE ${m + 1}`, process_type_id: 'PT00021', process_type_name: 'DISSOLUTION', level: (m % 5) + 1 },
    instruction_details: Array.from({ length: STEPS }, (_, s) => ({
      instruction_arduino_detail_id: `${2000 + m}${String(s + 1).padStart(2, '0')}`,
      instruction_id: String(2000 + m),
      step_no: s + 1,
      component_type_name: 'PERISTALTIC PUMP',
      sub_component_type_name: `PUMP ${s}`,
      instruction_alias: `STEP ${s + 1}`,
      instruction_params: JSON.stringify({ speed: String(10 * s), duration: '30' }),
    })),
  }));
}

const answer = (count: number) => ({ json: { data: modules(count), count, error: { code: 0, message: '' } } });

function percentile(values: number[], p: number): number {
  if (!values.length) return NaN;
  const s = [...values].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.ceil((p / 100) * s.length) - 1)]!;
}

/** Time from the last answer of the main backend to the list showing `text`, in the page's clock. */
async function redrawAfterAnswer(page: Page, text: string, act: () => Promise<void>): Promise<number> {
  await page.evaluate((wanted) => {
    const w = window as unknown as { __drawn?: number; __since: number };
    w.__drawn = undefined;
    w.__since = performance.now();
    const seen = () => document.body.textContent?.includes(wanted);
    const mo = new MutationObserver(() => {
      if (w.__drawn === undefined && seen()) {
        w.__drawn = performance.now();
        mo.disconnect();
      }
    });
    mo.observe(document.body, { subtree: true, childList: true, characterData: true });
  }, text);
  await act();
  await page.getByText(text, { exact: true }).waitFor({ timeout: 20_000 });
  return page.evaluate(() => {
    const w = window as unknown as { __drawn: number; __since: number };
    const answers = performance
      .getEntriesByType('resource')
      .filter((e) => e.name.startsWith('http://127.0.0.1:8081') && e.startTime >= w.__since) as PerformanceResourceTiming[];
    const last = answers.at(-1);
    return last ? w.__drawn - last.responseEnd : NaN;
  });
}

const standin = new StandinControl();
const running: Running[] = [];
try {
  const [server, standins] = await Promise.all([startTestServer(), startStandins(standin)]);
  running.push(server, standins);
  const browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), '--disable-frame-rate-limit', '--disable-gpu-vsync'],
  });
  try {
    await standin.reset();
    await standin.answer('main', 'GET', READ, answer(MODULES));
    const context = await browser.newContext({ viewport: { width: 1600, height: 1000 } });
    await seedSession(context, {});
    const page = await context.newPage();
    await page.goto(`${server.origin}/factory_classification/C00001/module`);
    await page.getByText(`${MODULES} modules found`, { exact: true }).waitFor({ timeout: 30_000 });
    await page.getByText('Loading Instruction Module...').waitFor({ state: 'hidden' });
    // tsx names the functions it compiles; the page has no such helper.
    await page.evaluate('globalThis.__name = (f) => f');

    const redraws: number[] = [];
    // BENCH_PROFILE=filter or =drag prints the functions that took the most time of their own in that phase.
    const cdp = process.env.BENCH_PROFILE ? await context.newCDPSession(page) : null;
    const profile = async (phase: string, run: () => Promise<void>) => {
      const on = cdp !== null && process.env.BENCH_PROFILE === phase;
      if (on) {
        await cdp.send('Profiler.enable');
        await cdp.send('Profiler.start');
      }
      await run();
      if (!on) return;
      const { profile: p } = await cdp.send('Profiler.stop');
      const self = new Map<string, number>();
      const dt = new Map<number, number>();
      p.samples?.forEach((id, i) => dt.set(id, (dt.get(id) ?? 0) + (p.timeDeltas?.[i] ?? 0)));
      for (const n of p.nodes) {
        const k = `${n.callFrame.functionName || '(anonymous)'} ${n.callFrame.url.split('/').pop()}:${n.callFrame.lineNumber}`;
        self.set(k, (self.get(k) ?? 0) + (dt.get(n.id) ?? 0));
      }
      for (const [k, us] of [...self].sort((x, y) => y[1] - x[1]).slice(0, 20)) console.log(`${(us / 1000).toFixed(0).padStart(6)} ms  ${k}`);
    };
    await profile('filter', async () => {
    for (let i = 0; i < ROUNDS; i++) {
      // Each filter change is answered with a list of another size, so the cards really change.
      const count = i % 2 === 0 ? Math.floor(MODULES / 2) : MODULES;
      await standin.answer('main', 'GET', READ, answer(count));
      redraws.push(
        await redrawAfterAnswer(page, `${count} modules found`, async () => {
          if (i % 2 === 0) {
            await page.getByRole('combobox', { name: 'Filter by Process Type', exact: true }).click();
            await page.getByRole('option', { name: /PT00021/ }).click();
          } else {
            await page.getByRole('button', { name: 'Clear Filter' }).click();
          }
        }),
      );
      await page.getByText('Loading Instruction Module...').waitFor({ state: 'hidden' });
    }

    });

    await page.getByRole('button', { name: 'Reorder Modules' }).click();
    await page.getByText('Reorder Mode').waitFor();
    await page.evaluate(() => {
      const b = { frames: [] as [number, number][], on: true };
      (window as unknown as { __frames: typeof b }).__frames = b;
      let last = performance.now();
      const tick = (now: number) => {
        b.frames.push([now, now - last]);
        last = now;
        if (b.on) requestAnimationFrame(tick);
      };
      requestAnimationFrame(tick);
    });
    const handle = page.getByRole('button', { name: 'Drag to reorder' }).first();
    const box = (await handle.boundingBox())!;
    const now = () => page.evaluate(() => performance.now());
    let down = 0;
    let up = 0;
    await profile('drag', async () => {
      await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
      down = await now();
      await page.mouse.down();
      for (let k = 1; k <= 60; k++) {
        await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2 + k * 12);
        await new Promise((r) => setTimeout(r, 16));
      }
      up = await now();
      await page.mouse.up();
      await new Promise((r) => setTimeout(r, 300));
    });
    const frames = await page.evaluate(() => {
      const b = (window as unknown as { __frames: { frames: [number, number][]; on: boolean } }).__frames;
      b.on = false;
      return b.frames.slice(1);
    });
    // The drag picks the card up once the pointer has moved a few pixels: its first frames hold the
    // pick-up (every card is measured); the frames after the release hold the drop.
    const during = frames.filter(([at]) => at > down && at <= up).map(([, d]) => d);
    const dropFrames = frames.filter(([at]) => at > up).map(([, d]) => d);
    const dropped = await page.getByRole('button', { name: 'Save Module Order' }).isEnabled();

    const ms = (v: number) => `${v.toFixed(1)} ms`;
    console.log(`modules: ${MODULES} with ${STEPS} steps each`);
    console.log(`redraw after a filter answer: median ${ms(percentile(redraws, 50))}, max ${ms(Math.max(...redraws))} (goal < 100 ms) over ${redraws.length} changes`);
    const [pickUp, ...moving] = during;
    console.log(`card drag: pick-up frame ${ms(pickUp ?? NaN)}; while moving ${moving.length} frames, median ${ms(percentile(moving, 50))}, p95 ${ms(percentile(moving, 95))}, max ${ms(Math.max(...moving))} (goal < 16 ms)`);
    console.log(`drop: longest frame ${ms(Math.max(...dropFrames))}; order changed: ${dropped}`);
  } finally {
    await browser.close();
  }
} finally {
  for (const r of running.reverse()) await r.stop();
}
