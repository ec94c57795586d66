// The monitoring queue and its readiness check in Chromium against the stand-ins.
import assert from 'node:assert/strict';
import type { Page } from 'playwright-core';
import { Perm } from '../../core/access/permissions.ts';
import { describe, eventually, test, type E2E } from '../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const QUEUE = `${M}/getmonitoringqueue`;
const PRECHECK = `${M}/getprecheckforanalysis`;
const SAVE = `${M}/saveconfirmationprecheckforanalysis`;
const FACTORIES = `${M}/getfactories`;
const LEVELS = `${M}/getmodulelevel`;
const FIRST = 'AN00000014';
const pause = (ms: number) => new Promise((r) => setTimeout(r, ms));

// By indicator: a dialog under a newer one is hidden from the accessibility tree, not from view.
const dialog = (page: Page, indicator: string) => page.locator(`[role="dialog"][data-indicator="${indicator}"]`);
const notice = (page: Page, text: string) => page.locator('[data-kind]').filter({ hasText: text });

/** The queue's first read has answered and the busy modal is gone. */
async function settled(t: E2E): Promise<void> {
  await t.standin.waitForLog({ service: 'main', path: QUEUE });
  await t.page.getByText('Showing 8 of 42 Queue').waitFor();
  await t.page.getByText('Loading Monitoring Data').waitFor({ state: 'hidden' });
}

async function start(t: E2E): Promise<void> {
  await t.page.getByRole('button', { name: 'Start', exact: true }).click();
}

describe('monitoring queue', () => {
  test('a client administrator picks a machine set, searches, and works through the readiness check', async (t) => {
    await t.open('/monitoring_queue', { session: { role: 'CLIENT_ADMIN', factory: null } });
    const p = t.page;
    await settled(t);
    const [queueRead] = await t.standin.log({ service: 'main', path: QUEUE });
    assert.deepEqual(queueRead!.params, [['company_id', 'CMP00001'], ['keyword', ''], ['sort', 'DESC'], ['page', '1'], ['limit', '10']]);
    const [factoryRead] = await t.standin.log({ service: 'main', path: FACTORIES });
    assert.deepEqual(factoryRead!.params, [['keyword', ''], ['page', '1'], ['limit', '0']]);
    assert.equal((await t.standin.log({ path: LEVELS })).length, 0, 'no levels without a machine set');
    // Two of the ten rows of the first page are finished and hidden.
    assert.equal(await p.locator('tbody tr').count(), 8);

    await p.getByText('PLEASE SELECT MACHINE SET TO SEE DATA').waitFor();
    await p.getByLabel('Select Machine Set').click();
    await p.getByRole('option', { name: 'BEKASI QC LAB' }).click();
    await p.getByText('Selected Machine Set: BEKASI QC LAB').waitFor();
    const stored = await p.evaluate(() => ['FactoryID', 'FactoryName', 'FactoryClassificationID', 'FactoryClassificationName'].map((k) => localStorage.getItem(k)));
    assert.deepEqual(stored, ['FA000000001', 'BEKASI QC LAB', 'C00001', 'QC DISSOLUTION LINE']);
    const [levelRead] = await t.standin.waitForLog({ service: 'main', path: LEVELS });
    assert.deepEqual(levelRead!.params, [['factory_classification_id', 'C00001']]);
    await p.getByText('Loading Monitoring Data').waitFor({ state: 'hidden' });
    await p.getByRole('tab', { name: 'INSTRUCTION MODULES' }).click();
    await p.getByText('PREPARATION', { exact: true }).waitFor();
    await p.getByText('Level 2', { exact: true }).waitFor();
    await p.getByRole('tab', { name: 'MONITORING QUEUE' }).click();

    const field = p.getByPlaceholder('Search by Analysis ID, Product, Analysis Type, ...');
    await field.pressSequentially('an0');
    assert.equal(await field.inputValue(), 'AN0');

    await t.standin.clearLog();
    await start(t);
    const solvents = dialog(p, 'DISSOLUTION_SOLVENTS_CONTAINERS');
    await solvents.waitFor();
    await solvents.getByText('DISSOLUTION SOLVENT CHECK AND VOLUME VERIFICATION').waitFor();
    const [check] = await t.standin.log({ service: 'main', path: PRECHECK });
    assert.deepEqual(check!.params, [['company_id', 'CMP00001'], ['factory_classification_id', 'C00001'], ['factory_id', 'FA000000001'], ['analysis_id', FIRST], ['user_id', 'USR00001']]);
    const short = solvents.getByRole('table', { name: 'Current Setup' }).locator('tbody tr').first();
    assert.match(await short.innerText(), /150 ml[\s\S]*\+150 ml[\s\S]*50% increase needed[\s\S]*NEED REFILL FOR ANALYSIS/);
    await solvents.getByText('1 of 2 solvents need attention. Total deficit: 150 ml.').waitFor();

    await t.standin.clearLog();
    await solvents.getByRole('button', { name: 'Confirm' }).click();
    await solvents.getByRole('button', { name: 'Confirm' }).click();
    const cleaning = dialog(p, 'DISSOLUTION_REVOLVER_CLEANSE');
    await cleaning.getByText('REVOLVER CLEANING VERIFICATION').waitFor();
    await pause(600);
    const calls = (await t.standin.log({ service: 'main' })).filter((e) => e.path === SAVE || e.path === PRECHECK);
    assert.deepEqual(calls.map((e) => e.path), [SAVE, PRECHECK], 'one save, then one new pre-check');
    assert.deepEqual(calls[0]!.body, {
      company_id: 'CMP00001', factory_classification_id: 'C00001', factory_id: 'FA000000001', analysis_id: FIRST,
      step_no: 1, indicator: 'DISSOLUTION_SOLVENTS_CONTAINERS', need_change: 'N', user_id: 'USR00001',
    });
    assert.deepEqual(calls[1]!.params, check!.params);
    // The solvent dialog stays open under the new one, still showing its own finding.
    assert.equal(await solvents.getByText('1 of 2 solvents need attention. Total deficit: 150 ml.').count(), 1);

    await p.keyboard.press('Escape');
    await cleaning.waitFor({ state: 'hidden' });
    await p.keyboard.press('Escape');
    await solvents.waitFor({ state: 'hidden' });

    await t.standin.answer('main', 'GET', PRECHECK, { json: { data: { status: 'TRUE', message: 'All checks passed' }, count: 0, error: { code: 0, message: '' } } });
    await t.standin.clearLog();
    await start(t);
    await notice(p, 'Success get precheck for analysis').waitFor();
    await pause(800);
    assert.deepEqual((await t.standin.log({ service: 'main' })).map((e) => e.path), [PRECHECK], 'nothing follows a passing check');
    assert.equal(await p.locator('[role="dialog"]').count(), 0);
  }, { timeoutMs: 45_000 });

  test('a pre-check answered with an error code shows its message and opens no dialog', async (t) => {
    await t.standin.answer('main', 'GET', PRECHECK, { json: { data: null, count: 0, error: { code: 1, message: 'Analysis AN00000014 is not ready' } } });
    await t.open('/monitoring_queue', { session: {} });
    await settled(t);
    await start(t);
    await notice(t.page, 'Analysis AN00000014 is not ready').waitFor();
    await t.page.getByText('Loading Monitoring Data').waitFor({ state: 'hidden' });
    assert.equal(await t.page.locator('[role="dialog"]').count(), 0);
  });

  test('a failing mixer save keeps its dialog open with its notice, and a double click sends one save', async (t) => {
    const mixer = { status: 'WARN', indicator: 'DISSOLUTION_MIXER_TYPE', message: 'Mount the paddles', need_change: 'N', analysis_id: FIRST, step_no: 3 };
    await t.standin.answer('main', 'GET', PRECHECK, { json: { data: mixer, count: 0, error: { code: 0, message: '' } } });
    await t.standin.answer('main', 'POST', SAVE, { json: { data: null, count: 0, error: { code: 1, message: 'Mixer not detected' } }, delayMs: 300 });
    await t.open('/monitoring_queue', { session: {} });
    await settled(t);
    await start(t);
    const box = dialog(t.page, 'DISSOLUTION_MIXER_TYPE');
    await box.getByText('MIXER VERIFICATION').waitFor();
    await box.getByRole('button', { name: 'Confirm' }).dblclick();
    await notice(t.page, 'Failed to save mixer verification').waitFor();
    await pause(600);
    assert.equal((await t.standin.log({ path: SAVE })).length, 1);
    assert.equal((await t.standin.log({ path: PRECHECK })).length, 1, 'no new pre-check after a failed save');
    assert.ok(await box.isVisible());
  });

  test('a QC operator never loads the factory list; a queue answering 500 leaves an empty table and Start off', async (t) => {
    await t.standin.answer('main', 'GET', QUEUE, { status: 500, text: 'Internal Server Error' });
    await t.open('/monitoring_queue', { session: { role: 'CLIENT_QC_OPERATOR', access: [Perm.VIEW_QC_MONITORING, Perm.RUN_QC_MONITORING] } });
    const p = t.page;
    await t.standin.waitForLog({ service: 'main', path: QUEUE });
    await notice(p, 'Network error: Failed to get data monitoring queue').waitFor();
    await p.getByText('No Queue Items Found').waitFor();
    await p.getByText('No monitoring queue data available').waitFor();
    assert.ok(await p.getByRole('button', { name: 'Start', exact: true }).isDisabled());
    await eventually('levels read', async () => (await t.standin.log({ path: LEVELS })).length === 1);
    assert.equal((await t.standin.log({ path: FACTORIES })).length, 0);
    assert.equal(await p.getByText(/Selected Machine Set|PLEASE SELECT/).count(), 0);
  });
});
