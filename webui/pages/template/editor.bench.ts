// Benchmark of the template editor's keystrokes (not a test):
//   node --import tsx webui/pages/template/editor.bench.ts [keystrokes=60]
// Starts the test server (packed interface: build first) and the stand-in services, opens a
// template with 50 mobile-phase solvent rows and an equation of 100 variable mappings in Chromium,
// unlocks it, and types into a solvent ratio (every row's volume is worked out again) and into the
// formula (the mapping table stays as it is). For each keystroke it reports the time from the
// input event to the end of the style and layout it caused, which is to stay under 16 ms.
import { chromium, type Page } from 'playwright-core';
import { StandinControl } from '../../../standin/control.ts';
import { chromiumPath, startStandins, startTestServer, type Running } from '../../../tests/e2e/processes.ts';
import { seedSession } from '../../../tests/e2e/session.ts';

const keystrokes = Number(process.argv[2] ?? 60);
const M = '/manufacture/master';
const envelope = (data: unknown) => ({ json: { data, count: 1, error: { code: 0, message: '' } } });

function template() {
  return {
    header: { product_id: 'PRD00001', product_name: 'PARACETAMOL 500 MG', product_unit: 'TABLET', weight_per_unit: '500', solution_analysis_type: 'SAMPLE', sample_origin_process: 'FINISHED PRODUCT', target_concentration: '0.1', analysis_type: 'ASSAY', sample_total: '6', template_status: 'ACTIVE' },
    active_substance: { active_substance: 'RM-PCT-01', ingredient_name: 'PARACETAMOL', active_weight_per_unit: '500' },
    dissolution_setting: {},
    sampler_setting: { number_of_repetitions: 3, injection_total_volume_ml: 25, time_min: 12 },
    hplc_setting: { hplc_column_id: 'HC00001', pump_flow_rate: 1.5, purging_time: 30 },
    hplc_preparation: {
      sonication_runtime_min: 20,
      total_volume_ml: 800,
      details: Array.from({ length: 50 }, (_, i) => ({ step_no: i + 1, solvent_classification_id: 'SC00001', solvent_classification_name: 'ORGANIC SOLVENT', solvent_id: `SV${i}`, solvent_name: `SOLVENT ${i + 1}`, solvent_volume_comparison: 1, solvent_volume_ml: '16.00' })),
    },
    equation: { equation_id: 'EQ00001' },
  };
}

function equation() {
  const names = Array.from({ length: 100 }, (_, i) => `V${i}`);
  return {
    equation: { equation_id: 'EQ00001', equation: names.join(' + '), template_id: 'TP00001', company_id: 'CMP00001' },
    variable_mappings: names.map((variable) => ({ variable, variable_description: `VALUE ${variable}`, label_id: 'EL00000', label_name: 'CONSTANT VALUE', solution_analysis_type: 'SAMPLE', variable_value: '1' })),
  };
}

/** Times each input event from its start to the end of the layout it caused. */
async function instrument(page: Page): Promise<void> {
  await page.evaluate('globalThis.__name = (f) => f');
  await page.evaluate(() => {
    const w = window as unknown as { __times: number[] };
    w.__times = [];
    let start = 0;
    window.addEventListener('input', () => (start = performance.now()), true);
    window.addEventListener('input', () => {
      // React draws a typed value before the event ends; reading a size forces style and layout.
      void document.body.offsetHeight;
      w.__times.push(performance.now() - start);
    });
  });
}

async function typeInto(page: Page, selector: ReturnType<Page['getByLabel']>): Promise<number[]> {
  await page.evaluate(() => ((window as unknown as { __times: number[] }).__times = []));
  await selector.click();
  for (let i = 0; i < keystrokes; i++) await page.keyboard.press(i % 2 ? 'Backspace' : '7');
  return page.evaluate(() => (window as unknown as { __times: number[] }).__times);
}

const percentile = (xs: number[], p: number) => {
  const s = [...xs].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.floor((p / 100) * s.length))] ?? NaN;
};
const report = (what: string, xs: number[]) =>
  console.log(`${what}: ${xs.length} keystrokes, p50 ${percentile(xs, 50).toFixed(2)} ms, p95 ${percentile(xs, 95).toFixed(2)} ms, max ${Math.max(...xs).toFixed(2)} ms, over 16 ms: ${xs.filter((x) => x > 16).length}`);

const standin = new StandinControl();
const running: Running[] = [];
try {
  const [server, standins] = await Promise.all([startTestServer(), startStandins(standin)]);
  running.push(server, standins);
  const browser = await chromium.launch({ executablePath: chromiumPath(), args: process.getuid?.() === 0 ? ['--no-sandbox'] : [] });
  try {
    await standin.reset();
    await standin.answer('main', 'GET', `${M}/gettemplateprocessbyid`, envelope(template()));
    await standin.answer('main', 'GET', `${M}/getequationbyid`, envelope(equation()));
    const context = await browser.newContext({ viewport: { width: 1600, height: 1000 } });
    await seedSession(context, { extra: { TemplateID: 'TP00001', SampleID: 'SMP00001' } });
    const page = await context.newPage();
    await page.goto(`${server.origin}/template/TP00001`);
    await page.getByRole('button', { name: 'Edit QC HPLC TEMPLATE' }).click();
    await instrument(page);

    await page.getByRole('tab').filter({ hasText: 'Mobile Phase Preparation' }).click();
    await page.getByLabel('Volume Ratio 50', { exact: true }).waitFor();
    const ratio = await typeInto(page, page.getByLabel('Volume Ratio 1', { exact: true }));

    await page.getByRole('tab').filter({ hasText: 'Equation' }).click();
    await page.getByRole('cell', { name: 'V99', exact: true }).waitFor();
    const formula = await typeInto(page, page.getByLabel('Equation', { exact: true }));

    console.log(`Chromium ${browser.version()}, 50 solvent rows, 100 variable mappings`);
    report('solvent ratio', ratio);
    report('formula', formula);
  } finally {
    await browser.close();
  }
} finally {
  await Promise.all(running.map((r) => r.stop()));
}
