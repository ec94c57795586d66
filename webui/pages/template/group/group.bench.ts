// Benchmark of a large group template (not a test):
//   node --import tsx webui/pages/template/group/group.bench.ts [rows=300] [drops=8] [keys=12]
// Runs against the packed interface (build first) and stand-ins on free ports, opens a group
// answered with that many rows, then
// - in "Edit Order" drops rows with the keyboard and reports the time from the dropping key to
//   the next frame (goal: under 50 ms per drop);
// - in "Add to Queue" types an actual weight and reports the time from each keystroke to the next
//   frame (goal: under 16 ms). Chromium runs without a frame-rate cap, so that time is the work.
// BENCH_SHOTS=<folder> also saves a screenshot of each screen.
import type { Page } from 'playwright-core';
import { figures, withBench } from '../../../../tests/e2e/benchSetup.ts';

const ROWS = Number(process.argv[2] ?? 300);
const DROPS = Number(process.argv[3] ?? 8);
const KEYS = Number(process.argv[4] ?? 12);
const READ = '/manufacture/master/getgrouptemplateprocessbyid';
const SHOTS = process.env.BENCH_SHOTS;

function group(count: number) {
  const head = { product_id: 'PRD00001', product_name: 'PARACETAMOL 500 MG', analysis_type: 'DISSOLUTION', sample_origin_process: 'FINISHED PRODUCT', active_substance: 'RM-PCT-01', ingredient_name: 'PARACETAMOL', cleanse_dissolution_vessels_yn: true };
  // Every third vial is injected twice, so shared pairs run through the whole list.
  const templates = Array.from({ length: count }, (_, i) => ({
    template_id: `TP${String((i % 3) + 1).padStart(5, '0')}`,
    sample_id: `TP${String((i % 3) + 1).padStart(5, '0')}-${Math.floor(i / 6) + 1}`,
    solution_analysis_type: 'SAMPLE',
    group_order_num: i + 1,
    purpose_of_injection: 'ANALYZE',
    total_injection: '2',
    ...(i === 0 ? head : {}),
  }));
  const block = (phase: string) => ({
    sonication_runtime_min: '20', total_volume_ml: '800', interval_time_sonification_on: '5', interval_time_sonification_off: '2', cleaning_runtime: '30',
    details: [{ step_no: 1, cleaning_type: phase ? 'post' : 'pre', phase_type: phase, solvent_classification_id: 'SC00001', solvent_classification_name: 'ORGANIC SOLVENT', solvent_id: 'SV00001', solvent_name: 'METHANOL', solvent_volume_ratio: 1, solvent_volume_ml: '800.000' }],
  });
  return { json: { data: { templates, pre_cleaning_hplc: block(''), post_cleaning_hplc: { PHASE1: block('PHASE1'), PHASE2: block('PHASE2'), PHASE3: block('PHASE3') } }, count: 1, error: { code: 0, message: '' } } };
}

/** Arms a timer: the next keydown of `key` starts it, the frame after that key's work stops it. */
async function armKeyTimer(page: Page, key: string): Promise<void> {
  await page.evaluate((wanted) => {
    const w = window as unknown as { __took?: number };
    w.__took = undefined;
    const onKey = (e: KeyboardEvent) => {
      if (e.key !== wanted) return;
      window.removeEventListener('keydown', onKey, true);
      const t0 = performance.now();
      // Scheduled before the key's handlers run: it fires once their update has been drawn.
      requestAnimationFrame(() => {
        w.__took = performance.now() - t0;
      });
    };
    window.addEventListener('keydown', onKey, true);
  }, key);
}

async function took(page: Page): Promise<number> {
  await page.waitForFunction(() => (window as unknown as { __took?: number }).__took !== undefined);
  return page.evaluate(() => (window as unknown as { __took: number }).__took);
}

await withBench(
  async (run) => {
    await run.standin.answer('main', 'GET', READ, group(ROWS));
    const { page } = await run.open('/template/group/GT00001', { extra: { GroupTemplateID: 'GT00001' } });
    await page.getByLabel(`Purpose ${ROWS}`).waitFor({ timeout: 30_000 });
    // tsx names the functions it compiles; the page has no such helper.
    await page.evaluate('globalThis.__name = (f) => f');
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/group-detail.png`, fullPage: true });

    await page.getByRole('button', { name: 'Edit Group' }).click();
    await page.getByRole('button', { name: 'Edit Order' }).click();
    const grips = page.getByRole('button', { name: 'Drag to reorder' });
    await grips.nth(ROWS - 1).waitFor();
    const drops: number[] = [];
    for (let d = 0; d < DROPS; d++) {
      await grips.nth(2 + d).focus();
      await page.keyboard.press('Space');
      await page.waitForTimeout(150);
      await page.keyboard.press('ArrowUp');
      await page.waitForTimeout(150);
      await armKeyTimer(page, ' ');
      await page.keyboard.press('Space');
      drops.push(await took(page));
      await page.waitForTimeout(300);
    }
    await page.getByRole('button', { name: 'Finish Order' }).click();
    await page.getByRole('button', { name: 'Cancel' }).click();
    await page.getByText('View Mode').waitFor();
    await page.getByText('Loading Group Template').waitFor({ state: 'hidden' });

    await page.getByRole('button', { name: 'Add to Queue' }).click();
    const weight = page.getByRole('dialog').getByLabel('Actual Weight 1', { exact: true });
    await weight.waitFor();
    await page.getByText('Success get data factory').waitFor();
    await weight.focus();
    const keys: number[] = [];
    for (let k = 0; k < KEYS; k++) {
      const digit = String((k % 9) + 1);
      await armKeyTimer(page, digit);
      await page.keyboard.press(digit);
      keys.push(await took(page));
    }
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/group-queue.png` });

    console.log(`group of ${ROWS} rows`);
    console.log(`drop to frame over ${drops.length} drops: ${figures(drops)} (goal < 50 ms)`);
    console.log(`actual weight keystroke to frame over ${keys.length} keys: ${figures(keys)} (goal < 16 ms)`);
  },
  { args: ['--disable-frame-rate-limit', '--disable-gpu-vsync'] },
);
