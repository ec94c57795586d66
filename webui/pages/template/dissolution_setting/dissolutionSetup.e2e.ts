// The dissolution set-up page in Chromium against the stand-ins: the filter level from its reply,
// a revolver cleaning whose log is refused and then saved, container refreshes and replies, and
// reads that fail.
import assert from 'node:assert/strict';
import type { Page } from 'playwright-core';
import { describe, test, watchNotices, type E2E } from '../../../../tests/e2e/harness.ts';

const PAGE = '/template/dissolution_setting';
const STEP = { ProcessTypeID: 'PT00021', ProcessTypeName: 'DISSOLUTION' };
const COMMAND = '/manufacture/server/core/main/supportmechanism';
const EVENT = 'updatedata/supportmechanism';
const M = '/manufacture/master';
const header = (purpose: string, objective = 'CONTAINERS') => `FA000000001,C00001,${purpose},${objective},20250101120000`;

type Body = Record<string, unknown>;
const commands = async (t: E2E, count = 1): Promise<Body[]> => (await t.standin.waitForLog({ service: 'core', method: 'POST', path: COMMAND }, count)).map((e) => e.body as Body);

async function open(t: E2E): Promise<Page> {
  await t.open(PAGE, { session: { extra: STEP } });
  await t.standin.waitForRegistrations(1);
  return t.page;
}

/** The check of the filter that opening the page sends, answered: the page is free again. */
async function answerFilter(t: E2E, status: string): Promise<void> {
  const [sent] = await commands(t);
  assert.deepEqual([sent!.purpose, sent!.objective, sent!.position_id, sent!.process_type_id], ['CHECK_LEVEL', 'CONTAINERS', [], 'PT00021']);
  await t.standin.emit(EVENT, { position_id: 0, status, header_id: header('CHECK_LEVEL') });
}

describe('dissolution set-up', () => {
  test('the filter reply shows its level; a cleaning whose log is refused keeps the instructions, then is logged', async (t) => {
    const p = await open(t);
    await p.getByRole('cell', { name: 'Paddle Type' }).waitFor();
    assert.equal(await p.getByText('Factory: FA000000001 - BEKASI QC LAB').count(), 1);
    const masterId = await p.evaluate(() => localStorage.getItem('MasterID'));
    await p.getByRole('cell', { name: masterId!, exact: true }).waitFor();
    const seen = await watchNotices(p);
    await answerFilter(t, 'EMPTY');
    // The element's own notice ("Filter status updated") gives way at once to the event's.
    await seen('All container statuses updated');
    await p.getByText('EMPTY', { exact: true }).waitFor();

    await p.getByRole('tab', { name: 'Revolver Cleaning' }).click();
    await p.getByRole('cell', { name: 'RCL00003' }).waitFor();
    await t.standin.answer('main', 'POST', `${M}/postrevolvercleaning`, { json: { data: null, count: 0, error: { code: 1, message: 'Cleaning log refused' } } });
    await p.getByRole('button', { name: 'Start Cleaning' }).click();
    const openDialog = p.getByRole('dialog', { name: /Open Lid for Cleaning/ });
    await openDialog.getByRole('button', { name: 'Open Lid' }).click();
    await openDialog.getByRole('button', { name: 'Opening...' }).waitFor();
    const [, lid] = await commands(t, 2);
    assert.deepEqual([lid!.purpose, lid!.objective, lid!.position_id], ['OPEN_LOCK', 'REVOLVER', []]);
    // "FILLED" counts as done on this page.
    await t.standin.emit(EVENT, [{ position_id: 0, status: 'FILLED', header_id: header('OPEN_LOCK', 'REVOLVER') }]);
    await seen('Lid opened successfully for cleaning');
    const instructions = p.getByRole('dialog', { name: /Revolver Cleaning Instructions/ });
    await instructions.getByText('Cleaning Procedure:').waitFor();
    assert.equal(await openDialog.count(), 0);

    const closeLid = async () => {
      await instructions.getByRole('button', { name: 'Finish Cleaning' }).click();
      await p.getByRole('dialog', { name: /Close Lid After Cleaning/ }).getByRole('button', { name: 'Close Lid & Finish' }).click();
      await seen('Closing lid command sent...');
      await t.standin.emit(EVENT, { position_id: 0, status: 'SUCCESS', header_id: header('CLOSE_LOCK', 'REVOLVER') });
      await seen('Lid closed successfully');
    };
    await closeLid();
    await seen('Cleaning log refused');
    await instructions.getByText('Cleaning Procedure:').waitFor();
    const posted = await t.standin.waitForLog({ service: 'main', method: 'POST', path: `${M}/postrevolvercleaning` });
    assert.deepEqual(posted[0]!.body, { factory_id: 'FA000000001', user_id: 'USR00001' });

    await t.standin.answer('main', 'POST', `${M}/postrevolvercleaning`, null);
    await closeLid();
    await seen('Revolver cleaning completed successfully');
    await instructions.waitFor({ state: 'detached' });
    await p.getByRole('cell', { name: 'RCL00004' }).waitFor();

    // Back on "Specification" the filter is checked again.
    await p.getByRole('tab', { name: 'Specification' }).click();
    const sent = await commands(t, 5);
    assert.deepEqual(sent.map((c) => c.purpose), ['CHECK_LEVEL', 'OPEN_LOCK', 'CLOSE_LOCK', 'CLOSE_LOCK', 'CHECK_LEVEL']);
    assert.deepEqual(sent[4]!.position_id, []);
  });

  test('containers: a row refresh and its reply, "View Details", and "Refresh All" with every position', async (t) => {
    const p = await open(t);
    await answerFilter(t, 'FULL');
    await p.getByRole('tab', { name: 'Solvent Filling' }).click();
    await p.getByRole('button', { name: 'Refresh Status 2' }).waitFor();
    const seen = await watchNotices(p);
    await p.getByRole('button', { name: 'Refresh Status 2' }).click();
    await seen('Refreshing position 2...');
    const sent = await commands(t, 2);
    assert.deepEqual(sent[1]!.position_id, [2]);
    assert.equal(await p.getByRole('button', { name: 'View Details' }).first().isDisabled(), true, 'held while a row waits');
    // Replies that are not ours change nothing; the row's own reply frees the page.
    await t.standin.emit(EVENT, [{ status: 'FULL', header_id: header('CHECK_LEVEL') }, { position_id: 2, status: 'FULL', header_id: 'FA000000001,C00001' }]);
    await t.standin.emit(EVENT, [{ position_id: 2, status: 'filled', header_id: header('CHECK_LEVEL') }]);
    await seen('All container statuses updated');
    const row2 = p.getByRole('row').filter({ has: p.getByRole('cell', { name: '2', exact: true }) });
    await row2.getByText('FILLED', { exact: true }).waitFor();

    await p.getByRole('button', { name: 'Refresh All' }).click();
    await seen('Refreshing all container statuses...');
    const all = await commands(t, 3);
    assert.deepEqual(all[2]!.position_id, [1, 2, 3, 4]);
    await p.getByRole('button', { name: 'Refreshing...' }).waitFor();
    await t.standin.emit(EVENT, [1, 2, 3, 4].map((n) => ({ position_id: n, status: n === 3 ? 'SENSOR ERROR' : 'FULL', header_id: header('CHECK_LEVEL') })));
    await p.getByRole('button', { name: 'Refresh All' }).waitFor();
    // The failed row and the whole-list button turn red.
    await p.getByRole('button', { name: 'Refresh Status 3' }).and(p.locator('.MuiIconButton-colorError')).waitFor();
    await p.getByRole('button', { name: 'Refresh All' }).and(p.locator('.MuiButton-colorError')).waitFor();
    assert.equal(await p.getByText('SENSOR ERROR', { exact: true }).count(), 1);
    assert.equal(await p.getByText('FULL', { exact: true }).count(), 3);

    // The device-wide reply ends the whole-list wait; the page is free for the details.
    await t.standin.emit(EVENT, { position_id: 0, status: 'FULL', header_id: header('CHECK_LEVEL') });
    await row2.getByRole('button', { name: 'View Details' }).click();
    await p.waitForURL(/dissolution_filling_details/);
    assert.equal(await p.evaluate(() => localStorage.getItem('PositionID')), '2');
  });

  test('no containers: "Refresh All" sends nothing and holds nothing; failing reads show their notices', async (t) => {
    await t.standin.answer('main', 'GET', `${M}/dissolutioncontainerposition`, { json: { data: [], count: 0, error: { code: 0, message: '' } } });
    await t.standin.answer('main', 'GET', `${M}/getrevolvercleaning`, { status: 500, json: { message: 'down' } });
    const p = await open(t);
    const seen = await watchNotices(p, { fromStart: true });
    await answerFilter(t, 'FULL');
    await seen('Failed to get data revolver cleaning logs');
    await p.getByRole('tab', { name: 'Solvent Filling' }).click();
    await p.getByText('No solvent containers found').waitFor();
    await p.getByRole('button', { name: 'Refresh All' }).click();
    await seen('No solvent filling data available');
    assert.equal(await p.getByRole('button', { name: 'Refresh All' }).isDisabled(), false, 'nothing waits');
    assert.equal((await t.standin.log({ service: 'core', method: 'POST', path: COMMAND })).length, 1);

    await p.getByRole('tab', { name: 'Revolver Cleaning' }).click();
    await p.getByText('No cleaning logs found').waitFor();
    await t.standin.answer('main', 'GET', `${M}/getdissolutionsetting`, { text: 'not json', contentType: 'text/plain' });
    await p.getByRole('tab', { name: 'Specification' }).click();
    await p.getByText('Configure dissolution settings to get started').waitFor();
  });

  test('failed sends show their texts and free their controls', async (t) => {
    await t.standin.answer('core', 'POST', COMMAND, { status: 500, json: { message: 'core down' } });
    const p = await open(t);
    const seen = await watchNotices(p, { fromStart: true });
    await seen('Network error while fetching status');
    await p.getByText('ERROR', { exact: true }).waitFor();
    assert.equal(await p.getByRole('button', { name: 'Refresh Filter Status' }).isDisabled(), false);

    await p.getByRole('tab', { name: 'Solvent Filling' }).click();
    await p.getByRole('button', { name: 'Refresh Status 1' }).click();
    await seen('Error refreshing position 1');
    await p.getByRole('button', { name: 'Refresh Status 1' }).and(p.locator('.MuiIconButton-colorError')).waitFor();
    await p.getByRole('button', { name: 'Refresh All' }).click();
    await seen('Failed to get container statuses');
    // The rows are not left waiting for replies to a command that never left.
    await p.getByRole('button', { name: 'Refresh All' }).and(p.locator('.MuiButton-colorError')).waitFor();
    assert.equal(await p.getByRole('button', { name: 'Refresh All' }).isDisabled(), false);
    assert.equal(await p.getByRole('button', { name: 'Refresh Status 4' }).isDisabled(), false);
    assert.equal(await p.getByRole('button', { name: 'View Details' }).first().isDisabled(), false);
  });
});
