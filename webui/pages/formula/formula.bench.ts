// Benchmark of the formula generator and the composition balance (not a test):
//   node --import tsx webui/pages/formula/formula.bench.ts [ingredients=60] [columns=30] [lines=200] [rounds=10]
// Starts the test server (packed interface: build first) and the stand-in services. The generator
// answers `ingredients` rows of `columns` generated formulas; the time from the answer's arrival
// to the frame that shows the whole table should stay under 200 ms. The composition has `lines`
// lines; the balance after an edit is timed on its own (under 16 ms), and from the dialog's
// "Submit" to the frame that shows the new totals.
import { chromium, type Page } from 'playwright-core';
import { StandinControl } from '../../../standin/control.ts';
import { chromiumPath, startStandins, startTestServer, type Running } from '../../../tests/e2e/processes.ts';
import { seedSession } from '../../../tests/e2e/session.ts';
import { balanceAfterEdit, withWeight } from './balance.ts';

const ingredients = Number(process.argv[2] ?? 60);
const columns = Number(process.argv[3] ?? 30);
const lines = Number(process.argv[4] ?? 200);
const rounds = Number(process.argv[5] ?? 10);

const M = '/manufacture/master';
const FACTORY = { factory_id: 'FA000000003', factory_name: 'BEKASI TABLET PLANT', classification_id: 'C00002', classification_name: 'TABLET PRODUCTION' };
const envelope = (data: unknown) => ({ json: { data, count: Array.isArray(data) ? data.length : 1, error: { code: 0, message: '' } } });

function generation() {
  const by_ingredients = Array.from({ length: ingredients }, (_, i) => ({
    ingredient_sku: `ING${String(i + 1).padStart(5, '0')}`,
    ingredients_name: `INGREDIENT ${i + 1}`,
    substantial_type: i === 0 ? 'ACTIVE INGREDIENT' : 'EXIPIENT',
    weight: 10 + i,
    unit_name: 'MG',
    ...Object.fromEntries(Array.from({ length: columns }, (_, n) => [`FORMULA-${n + 1}`, n % 3 === 0 ? 10 + i : 10 + i + n / 10])),
  }));
  return { generate_id: 'GEN-BENCH', by_ingredients };
}

function composition() {
  const weight = 600 / lines;
  return {
    formula_compositions: Array.from({ length: lines }, (_, i) => ({
      formula_id: 'FML00000001', ingredient_sku: `ING${String(i + 1).padStart(5, '0')}`, ingredient_name: `INGREDIENT ${i + 1}`, dispenser_position_no: i + 1,
      weight, unit_name: 'MG', substantial_type: 'EXIPIENT', additional_pct: 0, updated_by: 'admin', updated_at: '2024-01-01 00:00:00',
    })),
    pack_name: 'TABLET', expected_result: 100000, weight_per_unit: 600, weight_unit_name: 'MG', weight_per_batch: 60000000,
  };
}

function percentile(values: number[], p: number): number {
  const s = [...values].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.ceil((p / 100) * s.length) - 1)] ?? NaN;
}
const figures = (v: number[]) => `p50 ${percentile(v, 50).toFixed(1)} ms, p95 ${percentile(v, 95).toFixed(1)} ms, max ${Math.max(...v).toFixed(1)} ms`;

/** From the last answer's arrival to the frame after `ready` matches: the table's render. */
async function timedGeneration(page: Page, ready: string): Promise<number> {
  await page.evaluate('globalThis.__name = (f) => f');
  return page.evaluate(
    (selector) =>
      new Promise<number>((resolve) => {
        let answered = 0;
        const send = XMLHttpRequest.prototype.send;
        XMLHttpRequest.prototype.send = function (...args) {
          this.addEventListener('loadend', () => (answered = performance.now()));
          return send.apply(this, args);
        };
        const observer = new MutationObserver(() => {
          if (!document.querySelector(selector)) return;
          observer.disconnect();
          XMLHttpRequest.prototype.send = send;
          requestAnimationFrame(() => requestAnimationFrame(() => resolve(performance.now() - answered)));
        });
        observer.observe(document.body, { childList: true, subtree: true });
        const button = [...document.querySelectorAll('button')].find((b) => b.textContent === 'Generate');
        button?.click();
      }),
    ready,
  );
}

/** Clicks the element and waits for the frame after the change. */
async function timedClick(page: Page, text: string): Promise<number> {
  return page.evaluate(
    (label) =>
      new Promise<number>((resolve) => {
        const button = [...document.querySelectorAll('[role="dialog"] button')].find((b) => b.textContent === label) as HTMLElement | undefined;
        const began = performance.now();
        button?.click();
        requestAnimationFrame(() => requestAnimationFrame(() => resolve(performance.now() - began)));
      }),
    text,
  );
}

// The balance itself, without the page.
const held = composition().formula_compositions;
const alone: number[] = [];
for (let i = 0; i < 200; i++) {
  const began = performance.now();
  balanceAfterEdit(withWeight(held, held[i % lines]!.ingredient_sku, String(3 + (i % 7) / 100)), { weight_per_unit: 600, expected_result: 100000 });
  alone.push(performance.now() - began);
}
console.log(`balance of ${lines} lines after an edit: ${figures(alone)}`);

const standin = new StandinControl();
const running: Running[] = [];
try {
  const [server, standins] = await Promise.all([startTestServer(), startStandins(standin)]);
  running.push(server, standins);
  const browser = await chromium.launch({ executablePath: chromiumPath(), args: process.getuid?.() === 0 ? ['--no-sandbox'] : [] });
  try {
    await standin.reset();
    await standin.answer('main', 'GET', `${M}/getautogenerateformula`, envelope(generation()));
    await standin.answer('main', 'GET', `${M}/getingredientforformula`, envelope(composition()));
    const context = await browser.newContext({ viewport: { width: 1600, height: 1000 } });
    await seedSession(context, { factory: FACTORY, factories: [FACTORY], extra: { FormulaID: 'FML00000001' } });
    const page = await context.newPage();

    const generate: number[] = [];
    for (let i = 0; i < rounds; i++) {
      await page.goto(`${server.origin}/factory/FA000000003/formula/generate`);
      await page.getByRole('row', { name: /ING00003/ }).first().waitFor();
      await page.locator('[role="status"]').waitFor({ state: 'detached' });
      generate.push(await timedGeneration(page, `th:nth-child(${columns + 3})`));
    }
    console.log(`Chromium ${browser.version()}, generator of ${ingredients} ingredients x ${columns} formulas, answer to frame: ${figures(generate)}`);

    await page.goto(`${server.origin}/factory/FA000000003/formula/FML00000001/composition`);
    await page.getByRole('row', { name: new RegExp(`ING${String(lines).padStart(5, '0')}`) }).waitFor();
    const edit: number[] = [];
    for (let i = 0; i < rounds; i++) {
      await page.getByRole('row', { name: new RegExp(`ING${String(i + 1).padStart(5, '0')} `) }).getByRole('button', { name: 'Edit Weight' }).click();
      await page.getByRole('dialog').getByLabel('Weight').fill(String(3 - i / 100));
      edit.push(await timedClick(page, 'Submit'));
      await page.getByRole('dialog').waitFor({ state: 'detached' });
    }
    console.log(`composition of ${lines} lines, edit "Submit" to frame: ${figures(edit)}`);
    await context.close();
  } finally {
    await browser.close();
  }
} finally {
  await Promise.all(running.map((r) => r.stop()));
}
