// The auto-preparation set-up and solvent-buffer filling pages in Chromium against the stand-ins:
// the list's own "Refresh All" and its replies, a list without positions, a failed read, and a
// change of solvent behind the lock (solvent, then history) with a refused history.
import assert from 'node:assert/strict';
import type { Page } from 'playwright-core';
import { describe, test, watchNotices, type E2E } from '../../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const COMMAND = '/manufacture/server/core/main/supportmechanism';
const EVENT = 'updatedata/supportmechanism';
const STEP = { ProcessTypeID: 'PT00022', ProcessTypeName: 'AUTO_PREPARATION_ANALYZE' };
const header = (purpose: string) => `FA000000001,C00001,${purpose},CONTAINERS,20250101120000`;

async function openSetup(t: E2E): Promise<Page> {
  await t.open('/template/preparation_setting', { session: { extra: STEP } });
  await t.page.getByRole('heading', { name: 'AUTO PREPARATION ANALYZE SETTING' }).waitFor();
  return t.page;
}

describe('auto-preparation set-up', () => {
  test('the loaded list runs one "Refresh All"; its replies colour the rows and free the button', async (t) => {
    const p = await openSetup(t);
    const [sent] = await t.standin.waitForLog({ service: 'core', method: 'POST', path: COMMAND });
    const body = sent!.body as Record<string, unknown>;
    assert.deepEqual([body.purpose, body.objective, body.position_id, body.process_type_id], ['CHECK_LEVEL', 'CONTAINERS', [1, 2, 3, 4], 'PT00022']);
    await p.getByRole('cell', { name: 'SC00002 - BUFFER' }).waitFor();
    await p.getByText('Total Vessel Ultrasonic').waitFor();
    assert.equal(await p.getByRole('button', { name: 'Refreshing...' }).isDisabled(), true);
    await t.standin.waitForRegistrations(1);
    await t.standin.emit(EVENT, [1, 2, 3].map((n) => ({ position_id: n, status: ['FULL', 'EMPTY', 'error'][n - 1], header_id: header('CHECK_LEVEL') })));
    await p.getByText('Position 3 returned error').waitFor();
    await p.getByRole('button', { name: 'Refreshing...' }).waitFor();
    await t.standin.emit(EVENT, { position_id: 4, status: 'FILLED', header_id: header('CHECK_LEVEL') });
    await p.getByText('Position 4 status updated').waitFor();
    const refreshAll = p.getByRole('button', { name: 'Refresh All' });
    await refreshAll.waitFor();
    assert.equal(await refreshAll.isDisabled(), false, 'every position answered: the lock ends');
    for (const word of ['FULL', 'EMPTY', 'error', 'FILLED']) await p.getByText(word, { exact: true }).waitFor();

    await p.getByRole('button', { name: 'View Details' }).nth(1).click();
    await p.waitForURL('**/template/preparation_setting/solvent_buffer_filling_details');
    assert.equal(await p.evaluate(() => localStorage.getItem('PositionID')), '2');
  });

  test('one row\'s refresh holds the other rows until its reply; a failed send releases them with the row in error', async (t) => {
    const p = await openSetup(t);
    await t.standin.waitForLog({ service: 'core', method: 'POST', path: COMMAND });
    await t.standin.waitForRegistrations(1);
    await t.standin.emit(EVENT, [1, 2, 3, 4].map((n) => ({ position_id: n, status: 'FULL', header_id: header('CHECK_LEVEL') })));
    await p.getByRole('button', { name: 'Refresh All' }).waitFor();
    await p.getByRole('button', { name: 'Refresh Status 2' }).click();
    await p.getByText('Refreshing position 2...').waitFor();
    const sends = await t.standin.waitForLog({ service: 'core', method: 'POST', path: COMMAND }, 2);
    assert.deepEqual((sends[1]!.body as Record<string, unknown>).position_id, [2]);
    assert.equal(await p.getByRole('button', { name: 'Refresh Status 3' }).isDisabled(), true, 'the other rows wait');
    await t.standin.emit(EVENT, { position_id: 2, status: 'EMPTY', header_id: header('CHECK_LEVEL') });
    await p.getByText('Position 2 status updated').waitFor();
    await p.getByText('EMPTY', { exact: true }).waitFor();
    assert.equal(await p.getByRole('button', { name: 'Refresh Status 3' }).isDisabled(), false);

    await t.standin.answer('core', 'POST', COMMAND, { status: 500, json: { message: 'core down' } });
    await p.getByRole('button', { name: 'Refresh Status 3' }).click();
    await p.getByText('Error refreshing position 3').waitFor();
    assert.equal(await p.getByRole('button', { name: 'Refresh Status 1' }).isDisabled(), false);
  });

  test('a list without positions sends nothing and frees "Refresh All" at once; a failed read shows its notice', async (t) => {
    await t.standin.answer('main', 'GET', `${M}/getprepsolventcontainerdetail`, { json: { data: [{ position_id: '', solvent_classification_name: 'BUFFER' }], count: 1, error: { code: 0, message: '' } } });
    await t.standin.answer('main', 'GET', `${M}/getautopreparation`, { status: 500, json: { message: 'down' } });
    await t.open('/template/preparation_setting', { session: { extra: STEP } });
    const p = t.page;
    const notices = await watchNotices(p, { fromStart: true });
    await notices('No position IDs found');
    await p.getByText('No system data available').waitFor();
    await p.getByText('ERROR', { exact: true }).waitFor();
    const refreshAll = p.getByRole('button', { name: 'Refresh All' });
    await refreshAll.waitFor();
    assert.equal(await refreshAll.isDisabled(), false, 'nothing went out: nothing to wait for');
    assert.equal((await t.standin.log({ service: 'core', method: 'POST', path: COMMAND })).length, 0);
  });
});

async function openDetails(t: E2E): Promise<Page> {
  await t.open('/template/preparation_setting/solvent_buffer_filling_details', { session: { extra: { ...STEP, PositionID: '2' } } });
  await t.page.getByRole('heading', { name: 'SOLVENT BUFFER FILLING DETAILS' }).waitFor();
  await t.page.getByRole('cell', { name: 'SC00002 - BUFFER' }).waitFor();
  await t.standin.waitForRegistrations(1);
  return t.page;
}

/** Form, a new solvent, "Yes", the lid opened, "Finish", the lid closed. */
async function changeBehindLock(t: E2E, p: Page): Promise<void> {
  // The page's own level check holds the button until it is answered.
  const [check] = await t.standin.waitForLog({ service: 'core', method: 'POST', path: COMMAND });
  assert.deepEqual((check!.body as Record<string, unknown>).position_id, [2]);
  assert.equal(await p.getByRole('button', { name: 'Change or Fill Solvent' }).isDisabled(), true);
  await t.standin.emit(EVENT, { position_id: 2, status: 'FILLED', header_id: header('CHECK_LEVEL') });
  await p.getByText('Level check status updated successfully').waitFor();
  await p.getByRole('button', { name: 'Change or Fill Solvent' }).click();
  const form = p.getByRole('dialog', { name: 'CHANGE OR FILL SOLVENT' });
  await form.getByText('You can fill the solvent without changing it by clicking Next. To change the solvent, choose a new solvent first.').waitFor();
  await form.getByRole('button', { name: 'Choose' }).click();
  const picker = p.getByRole('dialog', { name: 'Choose New Solvent' });
  await picker.getByRole('cell', { name: 'SV00004 - ACETATE BUFFER PH 4.5' }).waitFor();
  await picker.getByRole('row', { name: /ACETATE BUFFER PH 4.5/ }).getByRole('button', { name: 'Choose' }).click();
  await form.getByText('You are changing the solvent and filling it. Choose a new solvent and click Next to proceed.').waitFor();
  await form.getByRole('button', { name: 'Next' }).click();
  const warning = p.getByRole('dialog', { name: 'Warning' });
  await warning.getByText('This action will change the solvent and log the operation in history. Are you sure you want to proceed?').waitFor();
  await warning.getByRole('button', { name: 'Yes' }).click();
  await warning.getByText('Please wait while we verify...').waitFor();
  const sends = await t.standin.waitForLog({ service: 'core', method: 'POST', path: COMMAND }, 2);
  const open = sends[1]!.body as Record<string, unknown>;
  assert.deepEqual([open.purpose, open.position_id], ['OPEN_LOCK', [2]], 'the position goes out as a number');
  // Another position's reply changes nothing.
  await t.standin.emit(EVENT, { position_id: 3, status: 'SUCCESS', header_id: header('OPEN_LOCK') });
  await t.standin.emit(EVENT, { position_id: '2', status: 'FILLED', header_id: header('OPEN_LOCK') });
  const steps = p.getByRole('dialog', { name: 'SOLVENT CHANGE/FILL INSTRUCTIONS' });
  await steps.getByText('Close and secure the lid - Ensure the lid is fully closed and properly secured.').waitFor();
  await steps.getByRole('button', { name: 'Finish' }).click();
  await steps.getByRole('button', { name: 'Verifying...' }).waitFor();
  await t.standin.emit(EVENT, { position_id: 2, status: 'SUCCESS', header_id: header('CLOSE_LOCK') });
  await steps.waitFor({ state: 'detached' });
}

describe('solvent-buffer filling details', () => {
  test('a change behind the lock saves the solvent on its no-break-space path, then the history', async (t) => {
    const p = await openDetails(t);
    const notices = await watchNotices(p);
    await changeBehindLock(t, p);
    await notices('Solvent changed and filling logged successfully');
    const log = await t.standin.log({ service: 'main', method: 'POST' });
    const paths = log.map((e) => e.path).filter((x) => x.includes('preparationsolventbufferfilling'));
    assert.deepEqual(paths, [`${M}/updatepreparationsolventbufferfilling\u00A0`, `${M}/postpreparationsolventbufferfillinghistories`]);
    const solvent = log.find((e) => e.path.startsWith(`${M}/updatepreparationsolventbufferfilling`))!.body as Record<string, unknown>;
    assert.deepEqual(solvent.new_solvent, { solvent_id: 'SV00004', solvent_name: 'ACETATE BUFFER PH 4.5' });
    await p.getByRole('cell', { name: 'SV00004 - ACETATE BUFFER PH 4.5' }).waitFor();
  });

  test('a refused history shows the failure, although the solvent was saved', async (t) => {
    await t.standin.answer('main', 'POST', `${M}/postpreparationsolventbufferfillinghistories`, { json: { data: 'Failed', count: 0, error: { code: 1, message: 'refused' } } });
    const p = await openDetails(t);
    const notices = await watchNotices(p);
    await changeBehindLock(t, p);
    await notices('Failed to process solvent change/fill');
  });

  test('a waste container cannot be changed or filled', async (t) => {
    await t.open('/template/preparation_setting/solvent_buffer_filling_details', { session: { extra: { ...STEP, PositionID: '4' } } });
    const p = t.page;
    await p.getByRole('cell', { name: 'SC00005 - WASTE' }).waitFor();
    assert.equal(await p.getByRole('button', { name: 'Change or Fill Solvent' }).isDisabled(), true);
  });
});
