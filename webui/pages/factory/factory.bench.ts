// Benchmark of the factory screens under many rows (not a test):
//   node --import tsx webui/pages/factory/factory.bench.ts [rows=5000] [rounds=20]
// Starts the test server (packed interface: build first) and the stand-in services, then in
// Chromium times (1) the ingredient page with `rows` factory ingredients: from the answer's arrival
// to the frame that shows the three tables drawn (goal: under 300 ms), and (2) a page change of
// the hub's "Factory Ingredients" tab: from the click to the frame after the new page's answer
// (goal: under 100 ms).
import type { Page } from 'playwright-core';
import { figures, withBench } from '../../../tests/e2e/benchSetup.ts';

const rows = Number(process.argv[2] ?? 5000);
const rounds = Number(process.argv[3] ?? 20);
const INGREDIENTS = '/manufacture/master/getfactoryingredients';
const TYPES = ['ACTIVE INGREDIENT', 'FILLER EXIPIENT', 'EXIPIENT'];

function ingredients(n: number) {
  return Array.from({ length: n }, (_, i) => ({
    factory_id: 'FA000000001',
    ingredient_sku: `SKU-${String(i).padStart(5, '0')}`,
    ingredient_name: `INGREDIENT ${i}`,
    ingredients_unit: 'KG',
    substantial_type: TYPES[i % 3],
    machine_id: i % 3 === 0 ? '' : `DSP${String(i).padStart(5, '0')}`,
    machine_name: i % 3 === 0 ? '' : `DISPENSER ${i}`,
    machine_capacity: 500,
    machine_capacity_unit: 'KG',
    remaining_weight: i % 7 === 0 ? 0 : 12.5,
    min_additional_weight: 0,
    max_additional_weight: 500,
  }));
}

// Records when each answer of the page's requests arrived (request paths are encrypted, so the
// answers are told apart by size), and the frame after the row holding `sku` was first added.
const recordScript = (sku: string) => `(() => {
  window.__answers = [];
  window.__sent = [];
  const send = XMLHttpRequest.prototype.send;
  XMLHttpRequest.prototype.send = function (...args) {
    window.__sent.push(performance.now());
    this.addEventListener('load', () => window.__answers.push({ at: performance.now(), size: (this.responseText || '').length }));
    return send.apply(this, args);
  };
  new MutationObserver((records, observer) => {
    for (const r of records) for (const n of r.addedNodes) {
      if ((n.textContent || '').includes(${JSON.stringify(sku)})) {
        observer.disconnect();
        requestAnimationFrame(() => requestAnimationFrame(() => { window.__drawnAt = performance.now(); }));
        return;
      }
    }
  }).observe(document, { childList: true, subtree: true });
})()`;

interface Recorded {
  __answers: { at: number; size: number }[];
  __sent: number[];
  __drawnAt?: number;
}

/** The time from the biggest answer's arrival to the frame after the marked row was added. */
async function timeIngredientPage(page: Page, origin: string, markSku: string): Promise<number> {
  await page.goto(`${origin}/factory/FA000000001/ingredient`);
  await page.getByText(markSku, { exact: true }).first().waitFor({ timeout: 30_000 });
  await page.waitForFunction(() => (window as unknown as Recorded).__drawnAt !== undefined);
  const { answers, drawnAt } = await page.evaluate(() => {
    const w = window as unknown as Recorded;
    return { answers: w.__answers, drawnAt: w.__drawnAt ?? NaN };
  });
  const biggest = answers.reduce((a, b) => (b.size > a.size ? b : a));
  return drawnAt - biggest.at;
}

/**
 * Clicks the tab's next-page button and waits for the answer after it, then two frames: the time
 * from the click, and from the request leaving (after the 400 ms debounce every read keeps).
 */
async function timedPageChange(page: Page): Promise<{ total: number; fromSend: number }> {
  return page.evaluate(
    () =>
      new Promise<{ total: number; fromSend: number }>((resolve, reject) => {
        const { __answers: answers, __sent: sent } = window as unknown as Recorded;
        const before = answers.length;
        const panel = document.querySelector('#panel-ingredients');
        const next = panel?.querySelector<HTMLButtonElement>('button[aria-label="Go to next page"]');
        if (!next) return reject(new Error('no next-page button'));
        const began = performance.now();
        next.click();
        const wait = () => {
          if (answers.length > before)
            requestAnimationFrame(() =>
              requestAnimationFrame(() => {
                const now = performance.now();
                resolve({ total: now - began, fromSend: now - (sent[sent.length - 1] ?? began) });
              }),
            );
          else requestAnimationFrame(wait);
        };
        wait();
      }),
  );
}

await withBench(async ({ browser, standin, origin, open }) => {
  const all = ingredients(rows);
  await standin.answer('main', 'GET', INGREDIENTS, { json: { data: all, count: rows, error: { code: 0, message: '' } } });
  const { page, context } = await open('/home');
  // The three tables are drawn in one commit: the first row of the last one marks it.
  await context.addInitScript(recordScript(all[2]!.ingredient_sku));

  const draw: number[] = [];
  for (let i = 0; i < Math.min(rounds, 5); i++) draw.push(await timeIngredientPage(page, origin, all[2]!.ingredient_sku));

  // The hub's tab pages through the service: each page is answered with five rows of the many.
  await standin.answer('main', 'GET', INGREDIENTS, { json: { data: all.slice(0, 5), count: rows, error: { code: 0, message: '' } } });
  await page.goto(`${origin}/factory/FA000000001`);
  await page.getByRole('tab', { name: 'Factory Ingredients' }).click();
  await page.locator('#panel-ingredients').getByText('SKU-00000').waitFor();
  await page.evaluate('globalThis.__name = (f) => f');
  const change: number[] = [];
  const fromSend: number[] = [];
  for (let i = 0; i < rounds; i++) {
    const t = await timedPageChange(page);
    change.push(t.total);
    fromSend.push(t.fromSend);
  }

  console.log(`Chromium ${browser.version()}, ${rows} factory ingredients`);
  console.log(`ingredient page, answer to three tables drawn: ${figures(draw)} (goal under 300 ms)`);
  console.log(`hub "Factory Ingredients" tab, page change click to frame: ${figures(change)} (the 400 ms debounce included)`);
  console.log(`hub "Factory Ingredients" tab, page change request to frame: ${figures(fromSend)} (goal under 100 ms)`);
  await context.close();
});
