// The analysis history, one analysis and its samples in Chromium against the stand-ins.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import type { Page } from 'playwright-core';
import { describe, eventually, test, watchNotices, type E2E } from '../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const A = '/manufacture/server/services/autosampling';
const ANALYSIS = 'AN00000014';
const WORKING = [['company_id', 'CMP00001'], ['factory_classification_id', 'C00001'], ['factory_id', 'FA000000001']];

const notice = (page: Page, text: string) => page.locator('[data-kind]').filter({ hasText: text });

const group = (page: Page, order: string) => page.locator(`[data-testid="run-order"][data-order="${order}"]`);
const path = (t: E2E) => new URL(t.page.url()).pathname;

async function openAnalysis(t: E2E): Promise<void> {
  await t.open(`/analysis/${ANALYSIS}`, { session: { extra: { AnalysisID: ANALYSIS } } });
  await t.standin.waitForLog({ service: 'main', path: `${M}/getanalysisbyid` });
  await t.page.getByText('Loading Analysis Details...').waitFor({ state: 'hidden' });
}

describe('analysis history', () => {
  test('lists every analysis by finish time, flips the order, searches, and opens one', async (t) => {
    await t.open('/analysis', { session: {} });
    const p = t.page;
    await p.getByText('Showing 10 of 42 analysis').waitFor();
    await p.getByText('Loading Analysis Data...').waitFor({ state: 'hidden' });
    const [first] = await t.standin.log({ service: 'main', path: `${M}/getanalysis` });
    assert.deepEqual(first!.params, [['company_id', 'CMP00001'], ['keyword', ''], ['sort', 'DESC'], ['page', '1'], ['limit', '10']]);
    // Finished analyses are listed too, newest finish first.
    const finished = p.locator('tbody tr').filter({ hasText: 'FINISH' });
    assert.ok((await finished.count()) > 0);

    await p.getByRole('button', { name: 'Next page' }).click();
    // The next page's read leaves after the debounce: it must be logged before the log is cleared.
    await t.standin.waitForLog({ service: 'main', path: `${M}/getanalysis` }, 2);
    await p.getByText('Loading Analysis Data...').waitFor({ state: 'hidden' });
    await t.standin.clearLog();
    await p.getByRole('button', { name: 'Sort', exact: true }).click();
    const [flipped] = await t.standin.waitForLog({ service: 'main', path: `${M}/getanalysis` });
    assert.deepEqual(flipped!.params, [['company_id', 'CMP00001'], ['keyword', ''], ['sort', 'ASC'], ['page', '1'], ['limit', '10']]);
    await p.getByRole('button', { name: 'Sort', exact: true }).hover();
    await p.getByRole('tooltip', { name: 'Sort by Finish Time (ASC)' }).waitFor();

    await t.standin.clearLog();
    const field = p.getByPlaceholder('Search by Analysis ID, Product, or Batch No...');
    await field.pressSequentially('an00000014');
    assert.equal(await field.inputValue(), 'AN00000014');
    await field.press('Enter');
    await p.getByText('Showing 3 of 3 analysis').waitFor();
    const [searched] = await t.standin.log({ service: 'main', path: `${M}/getanalysis` });
    assert.deepEqual(searched!.params.slice(1, 3), [['keyword', 'AN00000014'], ['sort', 'ASC']]);

    await p.getByRole('row').filter({ hasText: 'ON_PROGRES' }).getByRole('button', { name: 'View Analysis Details' }).click();
    await eventually('analysis route', () => path(t) === `/analysis/${ANALYSIS}`);
    assert.equal(await p.evaluate(() => localStorage.getItem('AnalysisID')), ANALYSIS);
    await p.getByText(`Analysis ID: ${ANALYSIS}`).waitFor();
  });

  test('a search that finds nothing says so as a success and shows the empty row', async (t) => {
    await t.open('/analysis', { session: {} });
    const p = t.page;
    await p.getByText('Loading Analysis Data...').waitFor({ state: 'hidden' });
    await p.getByPlaceholder('Search by Analysis ID, Product, or Batch No...').fill('NOTHING');
    await p.getByRole('button', { name: 'Search', exact: true }).click();
    await p.locator('[data-kind="success"]').filter({ hasText: 'analysis not found' }).waitFor();
    await p.getByText('No Analysis Found').waitFor();
    await p.getByText('Try adjusting your search criteria').waitFor();
  });
});

describe('analysis screen', () => {
  test('groups by run order, reads a group\'s peaks and RSD, calculates the standard RSD and downloads the report', async (t) => {
    await openAnalysis(t);
    const p = t.page;
    await notice(p, 'Success get analysis details').waitFor();
    const [read] = await t.standin.log({ service: 'main', path: `${M}/getanalysisbyid` });
    assert.deepEqual(read!.params, [['company_id', 'CMP00001'], ['analysis_id', ANALYSIS], ['group_order_num', '']]);
    // The stand-in answers run orders 3, 1, 2.
    assert.deepEqual(await p.locator('[data-testid="run-order"]').evaluateAll((g) => g.map((x) => x.getAttribute('data-order'))), ['1', '2', '3']);
    await p.getByText('3 templates').waitFor();

    await t.standin.clearLog();
    await group(p, '1').getByText('Group 1').click();
    await notice(p, 'The data has not been calculated yet').waitFor();
    const [peaks] = await t.standin.log({ service: 'instrument', path: `${A}/showpeakdata` });
    assert.deepEqual(peaks!.params, [...WORKING, ['group_order_num', '1'], ['analysis_id', ANALYSIS], ['purpose_of_injection', 'ANALYZE']]);
    const one = group(p, '1');
    await one.getByRole('tab', { name: /AN00000014_G1_INJ02\.D/ }).click();
    await one.getByRole('tabpanel', { name: 'AN00000014_G1_INJ02.D' }).getByRole('table', { name: 'Peak Data' }).getByText('OUTRANGE').waitFor();
    assert.equal(await one.getByRole('table', { name: 'RSD Standard Results' }).count(), 0);

    await one.getByRole('button', { name: 'CALCULATE RSD STANDARD' }).click();
    await notice(p, 'Successfully get data result standard RSD.').waitFor();
    const [calc] = await t.standin.waitForLog({ service: 'instrument', path: `${A}/calculatestandardrsd` });
    assert.deepEqual(calc!.body, {
      company_id: 'CMP00001', factory_classification_id: 'C00001', factory_id: 'FA000000001', analysis_id: ANALYSIS,
      analysis_type: 'ASSAY', solution_analysis_type: 'STANDARD', purpose_of_injection: 'ANALYZE', user_id: 'USR00001',
    });
    const rsd = one.getByRole('table', { name: 'RSD Standard Results' });
    await rsd.waitFor();
    assert.deepEqual(await rsd.locator('tbody tr').first().locator('td').allInnerTexts(), ['Sample Area', '152976.625', '188.301234', '0.123100%']);

    // Group 2 opened later keeps its own injections; group 1 still shows its own.
    await group(p, '2').getByText('Group 2').click();
    await group(p, '2').getByRole('tab', { name: /AN00000014_G2_INJ06\.D/ }).waitFor();
    assert.equal(await one.getByRole('tab', { name: /_G2_/ }).count(), 0);
    assert.equal(await one.getByRole('tab', { name: /_G1_/ }).count(), 2);

    const [download] = await Promise.all([p.waitForEvent('download'), p.getByRole('button', { name: 'Download PDF' }).click()]);
    assert.equal(download.suggestedFilename(), `REPORT_CMP00001_C00001_FA000000001_${ANALYSIS}_ASSAY_DETECTOR CHECKER.pdf`);
    const bytes = await readFile((await download.path())!);
    assert.equal(bytes.subarray(0, 5).toString('latin1'), '%PDF-');
    await notice(p, 'PDF downloaded successfully').waitFor();
    const [pdf] = await t.standin.log({ service: 'instrument', path: `${A}/getfinalpdf` });
    assert.deepEqual(pdf!.params, [...WORKING, ['analysis_id', ANALYSIS], ['analysis_type', 'ASSAY'], ['purpose_of_injection', 'DETECTOR CHECKER']]);
  }, { timeoutMs: 40_000 });

  test('a report answered with an error body gives "Failed to process PDF" and no file', async (t) => {
    await t.standin.answer('instrument', 'GET', `${A}/getfinalpdf`, { json: { data: null, count: 0, error: { code: 1, message: 'Report not ready' } } });
    await openAnalysis(t);
    const p = t.page;
    let downloads = 0;
    p.on('download', () => (downloads += 1));
    await p.getByRole('button', { name: 'Download PDF' }).click();
    await notice(p, 'Failed to process PDF').waitFor();
    await p.getByRole('button', { name: 'Print PDF' }).click();
    await t.standin.waitForLog({ service: 'instrument', path: `${A}/getfinalpdf` }, 2);
    await notice(p, 'Failed to process PDF').waitFor();
    await new Promise((r) => setTimeout(r, 500));
    assert.equal(downloads, 0);
    assert.equal(t.context.pages().length, 1, 'no print window');
  });

  test('"Print PDF" opens the report in a window of its own', async (t) => {
    await openAnalysis(t);
    const p = t.page;
    const [popup] = await Promise.all([t.context.waitForEvent('page'), p.getByRole('button', { name: 'Print PDF' }).click()]);
    await notice(p, 'Opening print dialog').waitFor();
    assert.match(popup.url(), /^blob:/);
  });
});

describe('sample screen', () => {
  test('calculates the equation, then the sample RSD, and shows a calculation\'s details', async (t) => {
    await openAnalysis(t);
    const p = t.page;
    await p.getByRole('button', { name: 'VIEW SAMPLE DETAILS' }).click();
    await eventually('sample route', () => path(t) === `/analysis/${ANALYSIS}/sample`);
    assert.equal(await p.evaluate(() => localStorage.getItem('GroupOrderNum')), '2');
    const reads = await t.standin.waitForLog({ service: 'main', path: `${M}/getanalysisbyid` }, 2);
    await p.getByText('Loading Sample Details...').waitFor({ state: 'hidden' });
    assert.deepEqual(reads.at(-1)!.params, [['company_id', 'CMP00001'], ['analysis_id', ANALYSIS], ['group_order_num', '2']]);
    await p.getByText('1 samples').waitFor();
    await p.getByText('(AREA_SAMPLE / AREA_STANDARD) * FACTOR').waitFor();
    await p.getByText('PERCENT (CONSTANT VALUE: 100)', { exact: false }).waitFor();
    const sampleRow = p.getByRole('table', { name: 'Samples' }).locator('tbody tr').first();
    assert.deepEqual((await sampleRow.locator('td').allInnerTexts()).slice(0, 6), ['2', 'SMP00002', 'SAMPLE', '152507.625', '0', '-']);
    assert.equal(await p.getByRole('button', { name: 'CALCULATE RSD SAMPLE' }).count(), 0, 'no result above 1 yet');

    await t.standin.clearLog();
    const shown = await watchNotices(p);
    await p.getByRole('button', { name: 'Calculate', exact: true }).click();
    await shown('Calculation completed successfully.');
    const [calc] = await t.standin.log({ service: 'main', path: `${M}/calculateequation` });
    assert.deepEqual(calc!.body, { company_id: 'CMP00001', factory_classification_id: 'C00001', factory_id: 'FA000000001', analysis_id: ANALYSIS, user_id: 'USR00001' });
    await eventually('result shown', async () => (await sampleRow.locator('td').nth(4).innerText()) !== '0');

    await p.getByRole('button', { name: 'CALCULATE RSD SAMPLE' }).click();
    await notice(p, 'Success get data result sample RSD.').waitFor();
    const rsd = p.getByRole('table', { name: 'RSD Sample Results' });
    assert.equal(await rsd.locator('tbody tr').first().locator('td').nth(3).innerText(), '1.230000%');

    await sampleRow.getByRole('button', { name: 'View Equation Details' }).click();
    const dialog = p.getByRole('dialog');
    await dialog.getByText('Equation Calculation Details').waitFor();
    await notice(p, 'Success get equation details').waitFor();
    await dialog.getByRole('table', { name: 'Calculation Variables' }).getByText('100.0000').waitFor();
    await dialog.getByText(/^Group Order 2 • \d{1,2}\/\d{1,2}\/\d{4}$/).waitFor();
    await dialog.getByRole('button', { name: 'Close' }).click();
  }, { timeoutMs: 40_000 });

  test('a calculation answered with code 1 shows the fixed text, whatever the service says', async (t) => {
    await t.standin.answer('main', 'POST', `${M}/calculateequation`, { json: { data: 'AREA_STANDARD is zero', count: 0, error: { code: 1, message: 'Division by zero' } } });
    await t.open(`/analysis/${ANALYSIS}/sample`, { session: { extra: { AnalysisID: ANALYSIS, GroupOrderNum: '2' } } });
    const p = t.page;
    await p.getByText('Loading Sample Details...').waitFor({ state: 'hidden' });
    const calculate = p.getByRole('button', { name: 'Calculate', exact: true });
    await calculate.click();
    await notice(p, 'Server error: Calculation failed. Please try again.').waitFor();
    assert.equal(await notice(p, 'Division by zero').count(), 0);
    assert.equal(await calculate.isDisabled(), true);
  });
});
