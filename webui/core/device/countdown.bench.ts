// Benchmark of device-command countdowns (not a test):
//   node --import tsx webui/core/device/countdown.bench.ts [seconds=10]
// Starts the test server (build first) and, in Chromium, a page with 50 commands waiting at once,
// each with its ring: started together, then 19 ms apart (no two ticks coalesce). Reports, from
// Chromium's own metrics with the idle page's subtracted, the script time per second the ticks
// take (to stay under 2 ms per second) and the whole main thread's time with the redraws.
import { fileURLToPath } from 'node:url';
import type { CDPSession, Page } from 'playwright-core';
import { withEntryBench } from '../../../tests/e2e/entryBench.ts';

const seconds = Math.min(Number(process.argv[2] ?? 10), 15);
const ENTRY = fileURLToPath(new URL('./countdown.bench.entry.tsx', import.meta.url));

interface Busy {
  /** Script only: the ticks, and the redraws of the rings they cause. */
  script: number;
  /** Every task of the main thread, style, layout and paint recording included. */
  task: number;
}

async function metrics(cdp: CDPSession): Promise<Busy> {
  const { metrics: all } = (await cdp.send('Performance.getMetrics')) as { metrics: { name: string; value: number }[] };
  const of = (name: string) => all.find((m) => m.name === name)?.value ?? NaN;
  return { script: of('ScriptDuration'), task: of('TaskDuration') };
}

/** Main-thread milliseconds per second over `s` seconds after `act`. */
async function busy(page: Page, cdp: CDPSession, s: number, act?: string): Promise<Busy> {
  if (act) await page.getByRole('button', { name: act }).click();
  // Let the starts land (the staggered one takes a second) before measuring.
  await page.waitForTimeout(1200);
  const before = await metrics(cdp);
  await page.waitForTimeout(s * 1000);
  const after = await metrics(cdp);
  return { script: ((after.script - before.script) * 1000) / s, task: ((after.task - before.task) * 1000) / s };
}

await withEntryBench(async ({ browser, open }) => {
  const report: string[] = [];
  for (const mode of ['together', 'staggered']) {
    const page = await open(ENTRY);
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Performance.enable');
    const idle = await busy(page, cdp, 3);
    const counting = await busy(page, cdp, seconds, mode);
    report.push(
      `${mode}: ticks ${(counting.script - idle.script).toFixed(2)} ms of script per second; main thread ${(counting.task - idle.task).toFixed(2)} ms per second with style, layout and paint (idle page ${idle.task.toFixed(2)} ms/s)`,
    );
    await page.close();
  }
  console.log(`Chromium ${browser.version()}, 50 keys counting down, ${seconds} s measured`);
  for (const line of report) console.log(line);
});
