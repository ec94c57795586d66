// Benchmark of the trial creation form with many modules (not a test):
//   node --import tsx webui/pages/module/trial/creation.bench.ts [modules=200] [steps=20] [rounds=20]
// Starts the test server (packed interface: build first) and the stand-in services, opens the
// creation screen in Chromium in machine mode with a machine type of `modules` modules of `steps`
// steps, then times "Select All Modules" and opening another module card: from the click to the
// frame that shows it. Both should stay under 100 ms.
import { chromium, type Page } from 'playwright-core';
import { StandinControl } from '../../../../standin/control.ts';
import { chromiumPath, startStandins, startTestServer, type Running } from '../../../../tests/e2e/processes.ts';
import { seedSession } from '../../../../tests/e2e/session.ts';

const modules = Number(process.argv[2] ?? 200);
const steps = Number(process.argv[3] ?? 20);
const rounds = Number(process.argv[4] ?? 20);

function machineModules() {
  return Array.from({ length: modules }, (_, m) => ({
    instruction: { instruction_id: `IM${String(m).padStart(4, '0')}`, default_step_no: m + 1, description: `MODULE ${m + 1}`, process_type_id: 'PT00021', process_type_name: 'DISSOLUTION' },
    instruction_details: Array.from({ length: steps }, (_, s) => ({
      instruction_arduino_detail_id: `IM${m}-${s}`,
      step_no: s + 1,
      instruction_alias: `PUMP STEP ${s + 1}`,
      component_type_name: 'PERISTALTIC PUMP',
      sub_component_type_name: 'PERISTALTIC PUMP 1',
    })),
  }));
}

/** Clicks the element and waits for the frame after the change: the time the user waits. */
async function timedClick(page: Page, selector: string, index: number): Promise<number> {
  await page.evaluate('globalThis.__name = (f) => f');
  return page.evaluate(
    ([sel, i]) =>
      new Promise<number>((resolve) => {
        const el = document.querySelectorAll<HTMLElement>(sel)[i];
        if (!el) throw new Error(`no element ${sel} #${i}`);
        const began = performance.now();
        el.click();
        requestAnimationFrame(() => requestAnimationFrame(() => resolve(performance.now() - began)));
      }),
    [selector, index] as const,
  );
}

function percentile(values: number[], p: number): number {
  const s = [...values].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.ceil((p / 100) * s.length) - 1)] ?? NaN;
}

const figures = (v: number[]) => `p50 ${percentile(v, 50).toFixed(1)} ms, p95 ${percentile(v, 95).toFixed(1)} ms, max ${Math.max(...v).toFixed(1)} ms`;

const standin = new StandinControl();
const running: Running[] = [];
try {
  const [server, standins] = await Promise.all([startTestServer(), startStandins(standin)]);
  running.push(server, standins);
  const browser = await chromium.launch({ executablePath: chromiumPath(), args: process.getuid?.() === 0 ? ['--no-sandbox'] : [] });
  try {
    await standin.reset();
    await standin.answer('main', 'GET', '/manufacture/master/getinstructionmodulesbymachine', { json: { data: machineModules(), count: modules, error: { code: 0, message: '' } } });
    const context = await browser.newContext({ viewport: { width: 1600, height: 1000 } });
    await seedSession(context, {});
    const page = await context.newPage();
    await page.goto(`${server.origin}/factory_classification/C00001/module/trial/add`);
    await page.getByText('Processing Request').waitFor({ state: 'hidden' });
    await page.getByTestId('mode-MACHINE').click();
    await page.getByLabel('Machine Type Selection').click();
    await page.getByRole('option', { name: 'MT00001 - DISSOLUTION TESTER' }).click();
    await page.locator('[data-testid="module-card"]').nth(modules - 1).waitFor();
    await page.getByText('Processing Request').waitFor({ state: 'hidden' });

    const selectAll: number[] = [];
    const openCard: number[] = [];
    for (let i = 0; i < rounds; i++) {
      selectAll.push(await timedClick(page, '[data-testid="select-all-modules"]', 0));
      openCard.push(await timedClick(page, '[data-testid="module-card"] .MuiAccordionSummary-root', (i * 37) % modules));
    }
    console.log(`Chromium ${browser.version()}, ${modules} modules of ${steps} steps, ${rounds} rounds`);
    console.log(`Select All Modules, click to frame: ${figures(selectAll)}`);
    console.log(`open another module card, click to frame: ${figures(openCard)}`);
    await context.close();
  } finally {
    await browser.close();
  }
} finally {
  await Promise.all(running.map((r) => r.stop()));
}
