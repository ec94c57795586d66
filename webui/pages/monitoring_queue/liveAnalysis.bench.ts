// Benchmark of the live analysis view under a busy event channel (not a test):
//   node --import tsx webui/pages/monitoring_queue/liveAnalysis.bench.ts [rows=2000] [eventsPerSecond=50] [seconds=10]
// Opens the view of an entry with `rows` run rows (INSTRUCTIONS tab) in Chromium, then has the
// device core send form-A events, each updating one row with a value of its own, every other one
// a row in view. Reports lost updates (a row not showing its last value once scrolled to, an
// update in view never drawn) and the frame times while the events came: the goal is none lost
// and frames under 16 ms. Build first (the test
// server packs the interface). BENCH_TRACE=file.json writes a timeline trace of the events.
import { figures, percentile, withBench } from '../../../tests/e2e/benchSetup.ts';
import { instrumentRows, stopRows, takeFrames, walkRows } from '../../../tests/e2e/liveBench.ts';

const rows = Number(process.argv[2] ?? 2000);
const rate = Number(process.argv[3] ?? 50);
const seconds = Number(process.argv[4] ?? 10);
const PER_GROUP = 100;
const EVENT = 'updatedata/instructionsuccess';
const headerOf = (k: number) => `FA000000001,C00001,AN00000014,IM${Math.floor(k / PER_GROUP)},${k}`;

function detail() {
  const groups = Math.ceil(rows / PER_GROUP);
  return {
    header: { analysis_id: 'AN00000014', analysis_type: 'ASSAY', solution_analysis_type: 'SAMPLE' },
    instruction: Array.from({ length: groups }, (_, g) => ({
      instruction: { instruction_id: `IM${g}` },
      instruction_details: Array.from({ length: Math.min(PER_GROUP, rows - g * PER_GROUP) }, (_, r) => {
        const k = g * PER_GROUP + r;
        return {
          id: k + 1, header_id: headerOf(k), step_no: g + 1, sub_step_no: r + 1, component_type_name: 'PERISTALTIC PUMP', sub_component_type_name: `PUMP ${r}`,
          text_in_print: `STEP ${k}`, instruction_params: JSON.stringify({ volume: '900', speed: '120' }), arduino_mac: 'A4:CF:12:00:3B:11',
          instruction_status: 'IDLE', loop: 1_000_000, finished_loop: 0, start_at: '0000-00-00 00:00:00', finish_at: '0000-00-00 00:00:00',
        };
      }),
    })),
  };
}

// Every other event updates one of the rows in view, the others a row further down, each of
// those once.
const IN_VIEW = 12;
const rowOf = (i: number) => (i % 2 === 0 ? (i / 2) % IN_VIEW : IN_VIEW + (((i - 1) / 2) * 7) % (rows - IN_VIEW));
const event = (i: number) => ({
  data_instruction: [{ header_id: headerOf(rowOf(i)), instruction_status: i % 4 < 2 ? 'ONGOING' : 'SUCCESS', start_at: '2024-05-20 09:00:00', finish_at: '', finished_loop: i + 1 }],
});

// The Finish Loop column, where each update's value of its own shows.
const FINISH_LOOP = 8;

await withBench(
  async ({ browser, standin, open }) => {
    await standin.answer('main', 'GET', '/manufacture/master/getmonitoringqueuebyid', { json: { data: detail(), count: 1, error: { code: 0, message: '' } } });
    const { page, context } = await open('/monitoring_queue/AN00000014', { extra: { AnalysisID: 'AN00000014', GroupOrderNum: '2' } });
    await page.locator(`table[aria-rowcount="${rows + 1}"] tbody tr[data-header-id]`).first().waitFor({ timeout: 30_000 });
    await page.getByText('Loading Monitoring Details...').waitFor({ state: 'hidden' });
    for (let i = 0; i < 100 && (await standin.connectedSockets()) < 1; i++) await new Promise((r) => setTimeout(r, 100));
    await new Promise((r) => setTimeout(r, 500));
    await instrumentRows(page, FINISH_LOOP);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable');
    const metrics = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value] as [string, number]));
    // The page's own frames before any event: what the figures below are read against.
    const idleBefore = await metrics();
    await new Promise((r) => setTimeout(r, 1000));
    const idleAfter = await metrics();
    const idle = await takeFrames(page);
    const before = await metrics();

    const total = rate * seconds;
    if (process.env.BENCH_TRACE) await browser.startTracing(page, { path: process.env.BENCH_TRACE, categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline'] });
    const series = await standin.emitSeries(EVENT, Array.from({ length: total }, (_, i) => event(i)), rate);
    if (process.env.BENCH_TRACE) await browser.stopTracing();
    const after = await metrics();
    const spent = (k: string) => (((after[k] ?? 0) - (before[k] ?? 0)) * 1000).toFixed(0);
    await new Promise((r) => setTimeout(r, 1000));
    const f = await stopRows(page);
    // Rows out of view are not drawn: walk the table to read what every row shows now.
    const shown = await walkRows(page, FINISH_LOOP);
    const seen = new Set(shown);
    const drawnLive = new Set(f.seen);
    // A row shows its last update; every update in view is drawn as it comes.
    const last = new Map<number, number>();
    for (let i = 0; i < total; i++) last.set(rowOf(i), i);
    let lost = 0;
    for (const [row, i] of last) if (!seen.has(`${headerOf(row)}=${i + 1}`)) lost += 1;
    let inView = 0;
    let drawnInView = 0;
    for (let i = 0; i < total; i += 2) {
      inView += 1;
      if (drawnLive.has(`${headerOf(rowOf(i))}=${i + 1}`)) drawnInView += 1;
    }
    console.log(`Chromium ${browser.version()}, ${rows} run rows drawn, ${total} events at ${rate}/s in ${series.seconds.toFixed(2)} s (${series.late} sent late)`);
    console.log(`rows not showing their last update: ${lost} of ${last.size}; updates to rows in view drawn as they came: ${drawnInView} of ${inView}`);
    console.log(`main thread while the events came: script ${spent('ScriptDuration')} ms, style ${spent('RecalcStyleDuration')} ms, layout ${spent('LayoutDuration')} ms, tasks ${spent('TaskDuration')} ms`);
    console.log(`idle second before the events: ${idle.length} frames, ${figures(idle)}; tasks ${(((idleAfter.TaskDuration ?? 0) - (idleBefore.TaskDuration ?? 0)) * 1000).toFixed(0)} ms`);
    // Where the display paces frames anyway (a virtual screen), a frame is long when it outlasts the idle page's.
    const pace = Math.max(16.7, ...idle);
    console.log(`frames: ${f.frames.length}, ${figures(f.frames)}; p99 ${percentile(f.frames, 99).toFixed(1)} ms; longer than ${pace.toFixed(1)} ms: ${f.frames.filter((d) => d > pace + 1).length}`);
  },
  // Without the 60 Hz cap a frame's time is the work it took.
  { args: process.env.BENCH_VSYNC === '1' ? [] : ['--disable-frame-rate-limit', '--disable-gpu-vsync'] },
);
