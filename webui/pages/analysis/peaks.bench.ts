// Benchmark of the chromatogram view with many injections (not a test):
//   node --import tsx webui/pages/analysis/peaks.bench.ts [injections=40] [peaks=200] [rounds=40]
// Opens an analysis in Chromium, opens a run order whose `injections` injections carry `peaks`
// peaks each, then times switching injection tabs and clicking injection cards: from the click to
// the frame that shows the new injection's peaks. The goal is under 100 ms. Build first.
import type { Page } from 'playwright-core';
import { figures, withBench } from '../../../tests/e2e/benchSetup.ts';

const injections = Number(process.argv[2] ?? 40);
const peaks = Number(process.argv[3] ?? 200);
const rounds = Number(process.argv[4] ?? 40);

const data = Array.from({ length: injections }, (_, k) => ({
  inject_id: `INJ${k + 1}`,
  file_name: `AN00000014_G1_INJ${String(k + 1).padStart(2, '0')}.D`,
  peak_data: Array.from({ length: peaks }, (_, p) => ({
    peak_id: p + 1,
    sample_area: (1000 + k * 10 + p * 3.5).toFixed(3),
    sample_retention: (0.5 + p * 0.05).toFixed(3),
    sample_ntp: 4000 + p,
    sample_tailing: (1 + (p % 10) / 20).toFixed(2),
    peak_status: p % 7 === 0 ? 'OUTRANGE' : 'INRANGE',
    rt_status: p % 11 === 0 ? 'NOT OK' : 'OK',
  })),
}));

/** Clicks the n-th element and waits until the shown injection is the wanted one, then a frame. */
async function timedClick(page: Page, selector: string, n: number, wanted: string): Promise<number> {
  await page.evaluate('globalThis.__name = (f) => f');
  return page.evaluate(
    ([sel, i, name]) =>
      new Promise<number>((resolve, reject) => {
        const el = document.querySelectorAll<HTMLElement>(sel)[i];
        if (!el) return reject(new Error(`no element ${sel} #${i}`));
        const began = performance.now();
        el.click();
        const check = () => {
          if (document.querySelector(`[role="tabpanel"][aria-label="${name}"] table`)) {
            requestAnimationFrame(() => requestAnimationFrame(() => resolve(performance.now() - began)));
          } else requestAnimationFrame(check);
        };
        check();
      }),
    [selector, n, wanted] as const,
  );
}

await withBench(async ({ browser, standin, open }) => {
  await standin.answer('instrument', 'GET', '/manufacture/server/services/autosampling/showpeakdata', { json: { data, count: injections, error: { code: 0, message: '' } } });
  const { page } = await open('/analysis/AN00000014', { extra: { AnalysisID: 'AN00000014' } });
  await page.getByText('Loading Analysis Details...').waitFor({ state: 'hidden' });
  await page.locator('[data-testid="run-order"][data-order="1"]').getByText('Group 1').click();
  await page.getByRole('tab', { name: new RegExp(data[injections - 1]!.file_name.replace('.', '\\.')) }).waitFor({ timeout: 30_000 });
  await page.getByText('Loading Analysis Details...').waitFor({ state: 'hidden' });
  await new Promise((r) => setTimeout(r, 500));

  const tabs: number[] = [];
  const cards: number[] = [];
  for (let i = 0; i < rounds; i++) {
    const tab = (i * 7 + 1) % injections;
    tabs.push(await timedClick(page, '[data-testid="run-order"][data-order="1"] [role="tab"]', tab, data[tab]!.file_name));
    const card = (i * 13 + 5) % injections;
    cards.push(await timedClick(page, '[data-testid="run-order"][data-order="1"] button[aria-pressed]', card, data[card]!.file_name));
  }
  console.log(`Chromium ${browser.version()}, ${injections} injections of ${peaks} peaks, ${rounds} rounds`);
  console.log(`injection tab, click to frame: ${figures(tabs)}`);
  console.log(`injection card, click to frame: ${figures(cards)}`);
});
