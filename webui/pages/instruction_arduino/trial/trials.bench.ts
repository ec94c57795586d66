// Benchmark of the instruction trial and the formula trial under a busy event channel (not a test):
//   node --import tsx webui/pages/instruction_arduino/trial/trials.bench.ts [instruction|formula|both] [rows=1000] [eventsPerSecond=20] [seconds=10]
// Opens the screen on a trial of `rows` run rows (every row of the chosen process type: DRYING
// on the instruction trial, with its live readings; PT00009 on the formula trial, whose
// composition follows the rows), then has the device core send row updates (form B with one
// reading, or form C), each giving one row a start time of its own. Reports the connections
// opened, updates never drawn, the frame times while the events came (goal: none dropped, frames
// under 16 ms) and, on the formula trial, the composition reads the row changes caused (at most
// one per 400 ms). Build first (the test server packs the interface).
import type { Page } from 'playwright-core';
import { figures, percentile, withBench, type BenchRun } from '../../../../tests/e2e/benchSetup.ts';
import { instrumentRows, stopRows, takeFrames, walkRows } from '../../../../tests/e2e/liveBench.ts';

const which = process.argv[2] ?? 'both';
const rows = Number(process.argv[3] ?? 1000);
const rate = Number(process.argv[4] ?? 20);
const seconds = Number(process.argv[5] ?? 10);
const EVENT = 'updatedata/instructionsuccess';
const FACTORY = { factory_id: 'FA000000003', factory_name: 'BEKASI TABLET PLANT', classification_id: 'C00002', classification_name: 'TABLET PRODUCTION' };
const FORMULA = 'FML00000001';
const headerOf = (k: number) => `H,${k}`;
const stamp = (i: number) => `T${String(i + 1).padStart(6, '0')}`;

function trialRows(typeId: string, typeName: string) {
  return Array.from({ length: rows }, (_, k) => ({
    header_id: headerOf(k), process_type_id: typeId, process_type_name: typeName, text_in_print: `STEP ${k}`, component_type_name: 'HEATER',
    sub_component_type_name: `HEATER ${k % 10}`, step_no: Math.floor(k / 10) + 1, sub_step_no: (k % 10) + 1, based_step_on: 'START', manual_yn: 'N',
    instruction_params: '{"duration":"30"}', arduino_id: 'ARD00001', arduino_mac: 'A4:CF:12:01:4C:21', start_at: 'NaT', finish_at: 'NaT',
    instruction_status: 'IDLE', endpoint: '/core/run',
  }));
}

const state = (data: unknown[]) => ({ json: { status: 'VIEWDATA', trial_id: 'TRI00000001', date: '2024-05-01', data, count: data.length, error: { code: 0, message: '' } } });
// Every other event updates a row in view, the others a row further down (long trials draw only
// the rows in and near the view).
const IN_VIEW = 10;
const rowOf = (i: number) => (i % 2 === 0 ? (i / 2) % IN_VIEW : IN_VIEW + (((i - 1) / 2) * 37) % (rows - IN_VIEW));
const update = (i: number) => ({ header_id: headerOf(rowOf(i)), process_type_id: 'PT00010', start_at: stamp(i), finish_at: 'NaT', instruction_status: i % 2 ? 'ONGOING' : 'IDLE' });

// The Start At column, where each update's time of its own shows.
const START_AT = 10;

async function chooseFilter(page: Page, name: string): Promise<void> {
  await page.getByLabel('Trial by Process Type').click();
  await page.getByRole('option', { name, exact: true }).click();
}

async function run(bench: BenchRun, screen: 'instruction' | 'formula'): Promise<void> {
  const { standin, open } = bench;
  await standin.reset();
  const instruction = screen === 'instruction';
  const data = instruction ? trialRows('PT00010', 'DRYING') : trialRows('PT00009', 'DISPENSING');
  await standin.answer('main', 'GET', instruction ? '/manufacture/master/gettrialinstructionarduino' : '/manufacture/master/gettrialformula', state(data));
  const path = instruction ? `/factory/${FACTORY.factory_id}/instruction_arduino/trial` : `/factory/${FACTORY.factory_id}/formula/${FORMULA}/trial`;
  const { page, context } = await open(path, { factory: FACTORY, factories: [FACTORY], extra: { FormulaID: FORMULA } });
  await page.locator(`table[aria-rowcount="${rows + 1}"] tr[data-header-id]`).first().waitFor({ timeout: 30_000 });
  await chooseFilter(page, instruction ? 'DRYING' : 'DISPENSING');
  for (let i = 0; i < 100 && (await standin.connectedSockets()) < 1; i++) await new Promise((r) => setTimeout(r, 100));
  await new Promise((r) => setTimeout(r, 1000));
  await standin.clearLog();
  await instrumentRows(page, START_AT);
  await new Promise((r) => setTimeout(r, 1000));
  const idle = await takeFrames(page);

  const total = rate * seconds;
  const payloads = Array.from({ length: total }, (_, i) =>
    instruction
      ? { title: 'DRYING', data_sensor: [{ sub_component_type_name: 'HUMIDITY SENSOR 1', sensor_value: `${i}`, sensor_unit: '%RH', sensor_time: stamp(i), process_type_name: 'DRYING' }], data_instruction: [update(i)] }
      : [update(i)],
  );
  const series = await standin.emitSeries(EVENT, payloads, rate);
  const sockets = await standin.connectedSockets();
  await new Promise((r) => setTimeout(r, 1000));
  const f = await stopRows(page);
  const drawnLive = new Set(f.seen);
  // Updates of rows in view are drawn as they come.
  let inView = 0;
  let dropped = 0;
  for (let i = 0; i < total; i += 2) {
    inView += 1;
    if (!drawnLive.has(`${headerOf(rowOf(i))}=${stamp(i)}`)) dropped += 1;
  }
  // Every row shows its last update once scrolled to.
  const lastOf = new Map<number, number>();
  for (let i = 0; i < total; i++) lastOf.set(rowOf(i), i);
  const shown = await walkRows(page, START_AT);
  const now = new Set(shown);
  let wrong = 0;
  for (const [row, i] of lastOf) if (!now.has(`${headerOf(row)}=${stamp(i)}`)) wrong += 1;

  console.log(`${screen} trial: Chromium ${bench.browser.version()}, ${rows} rows shown, ${total} events at ${rate}/s in ${series.seconds.toFixed(2)} s (${series.late} sent late)`);
  console.log(`  connections after the run: ${sockets}; updates to rows in view never drawn: ${dropped} of ${inView}; rows not showing their last update: ${wrong} of ${lastOf.size}`);
  console.log(`  idle second before the events: ${idle.length} frames, ${figures(idle)}`);
  // Where the display paces frames anyway (a virtual screen), a frame is long when it outlasts the idle page's.
  const pace = Math.max(16.7, ...idle);
  console.log(`  frames: ${f.frames.length}, ${figures(f.frames)}; p99 ${percentile(f.frames, 99).toFixed(1)} ms; longer than ${pace.toFixed(1)} ms: ${f.frames.filter((d) => d > pace + 1).length}`);
  if (!instruction) {
    const reads = (await standin.log({ service: 'main', path: '/manufacture/master/gettfpfortformula' })).map((e) => Date.parse(e.at));
    const gaps = reads.slice(1).map((t, k) => t - reads[k]!);
    console.log(`  composition reads while the rows changed: ${reads.length}; closest two ${gaps.length ? Math.min(...gaps) : '-'} ms apart (debounce 400 ms)`);
  }
  await context.close();
}

await withBench(
  async (bench) => {
    if (which !== 'formula') await run(bench, 'instruction');
    if (which !== 'instruction') await run(bench, 'formula');
  },
  // Without the 60 Hz cap a frame's time is the work it took.
  { args: process.env.BENCH_VSYNC === '1' ? [] : ['--disable-frame-rate-limit', '--disable-gpu-vsync'] },
);
