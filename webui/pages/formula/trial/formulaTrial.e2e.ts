import assert from 'node:assert/strict';
import type { Page } from 'playwright-core';
import { describe, eventually, test, watchNotices, type E2E } from '../../../../tests/e2e/harness.ts';

const FACTORY = { factory_id: 'FA000000003', factory_name: 'BEKASI TABLET PLANT', classification_id: 'C00002', classification_name: 'TABLET PRODUCTION' };
const FORMULA = 'FML00000001';
const ROUTE = `/factory/${FACTORY.factory_id}/formula/${FORMULA}/trial`;
const M = '/manufacture/master';

async function open(t: E2E): Promise<(text: string) => Promise<void>> {
  await t.open(ROUTE, { session: { factory: FACTORY, factories: [FACTORY], extra: { FormulaID: FORMULA } } });
  const notices = await watchNotices(t.page, { fromStart: true });
  await t.standin.waitForLog({ service: 'main', path: `${M}/gettrialformula` });
  return notices;
}

/** Overwrites the stand-in's unprocessed trial; answers the new trial's id. */
async function overwrite(t: E2E): Promise<string> {
  const p = t.page;
  await p.getByText('has not been processed yet.').waitFor();
  await p.getByRole('button', { name: 'Overwrite' }).click();
  const [del] = await t.standin.waitForLog({ service: 'main', path: `${M}/deletetrialformula` });
  assert.deepEqual(del!.body, { trial_id: 'TRI00000001', factory_id: FACTORY.factory_id, formula_id: FORMULA, user_id: 'USR00001' });
  await p.getByText('has not been processed yet.').waitFor({ state: 'hidden' });
  return (await p.getByTestId('trial-id').innerText()).replace('Trial ID: ', '');
}

const chip = (p: Page, name: string) => p.locator(`[data-process-type="${name}"]`);

async function chooseFilter(p: Page, name: string): Promise<void> {
  await p.getByLabel('Trial by Process Type').click();
  await p.getByRole('option', { name, exact: true }).click();
}

describe('formula trial', () => {
  test('opens on an unprocessed trial, overwrites it, and follows the four live events', async (t) => {
    const notice = await open(t);
    const p = t.page;
    const trialId = await overwrite(t);
    assert.equal(trialId, 'TRI00000002');
    await notice('Success get data trial formula');
    const first = `${FACTORY.factory_id},${FORMULA},${trialId},2`;
    const line = p.locator(`tr[data-header-id="${first}"]`);
    await line.waitFor();
    await p.getByRole('heading', { name: `TRIAL FORMULA - ${FORMULA}` }).waitFor();
    await t.standin.waitForLog({ service: 'main', path: `${M}/gettrialformulasensor` });
    await eventually('channel open', async () => (await t.standin.connectedSockets()) === 1);

    const sent: number[] = [];
    sent.push(await t.standin.emit('updatedata/statusarduino', { DRYING: 'READY', MIXING: 'BUSY' }));
    await eventually('drying ready', async () => (await chip(p, 'DRYING').innerText()) === 'READY');
    assert.equal(await chip(p, 'MIXING').innerText(), 'BUSY');
    assert.equal(await chip(p, 'DISPENSING').innerText(), 'NOT READY');

    sent.push(await t.standin.emit('updatedata/instructionsuccess', [{ header_id: first, start_at: '2024-05-01 10:00:00', finish_at: 'NaT', instruction_status: 'ONGOING' }]));
    await eventually('row ongoing', async () => (await line.locator('td').nth(12).innerText()).trim() === 'ONGOING');
    assert.equal((await line.locator('td').nth(11).innerText()).trim(), 'None');
    // A running row's parameters stay as they are.
    assert.equal(await line.getByRole('button', { name: 'Edit' }).isDisabled(), true);

    const humidity = p.getByTestId('sensor-card').filter({ hasText: 'HUMIDITY' });
    assert.equal(await humidity.getAttribute('data-tone'), 'out');
    sent.push(await t.standin.emit('updatedata/sensorupdate', [{ sub_component_type_name: 'HUMIDITY SENSOR 1', data: [70, 55.5], outlier_data: '2024-05-01 10:01:00' }, { sub_component_type_name: 'NO SUCH SENSOR', data: [1] }]));
    await eventually('humidity back in range', async () => (await humidity.getAttribute('data-tone')) === 'in');
    await humidity.getByText('55.5 %RH').waitFor();
    await humidity.getByText('Last Outlier Time: 2024-05-01 10:01:00').waitFor();
    const magnahelic = p.getByTestId('sensor-card').filter({ hasText: 'MAGNAHELIC' });
    assert.equal(await magnahelic.getAttribute('data-tone'), 'none');
    // No number still takes its unit.
    assert.equal((await magnahelic.getByTestId('sensor-value').innerText()).trim(), '- Pa');

    await chooseFilter(p, 'DRYING');
    await p.getByRole('button', { name: 'Camera' }).waitFor();
    sent.push(await t.standin.emit('updatedata/sensorprocesstypeupdate', { title: 'DRYING CHAMBER 1', data: [{ sub_component_type_name: 'HUMIDITY SENSOR 1', sensor_value: 41.2 }] }));
    await p.getByText('DRYING CHAMBER 1').waitFor();
    await p.getByRole('cell', { name: '41.2' }).waitFor();
    sent.push(await t.standin.emit('updatedata/sensorprocesstypeupdate', { data: [] }));
    await p.getByText('DRYING CHAMBER 1').waitFor({ state: 'hidden' });
    // Other process types' rows are not shown under the filter.
    assert.equal(await line.count(), 0);
    assert.deepEqual(sent, [1, 1, 1, 1, 1]);

    await chooseFilter(p, 'DISPENSING');
    await t.standin.waitForLog({ service: 'main', path: `${M}/gettfpfortformula` });
    await p.getByRole('cell', { name: 'PARACETAMOL' }).waitFor();
    assert.equal(await p.getByRole('button', { name: 'Camera' }).count(), 0);
  });

  test('a refused Start and a refused reset show the service message, not a success', async (t) => {
    const notice = await open(t);
    const p = t.page;
    await overwrite(t);
    await t.standin.answer('core', 'POST', '/manufacture/server/core/main/starttrialwithheaderids', { json: { data: '', count: 0, error: { code: 1, message: 'Arduino DISPENSING is not ready' } } });
    await p.getByRole('button', { name: 'Start', exact: true }).click();
    const [start] = await t.standin.waitForLog({ service: 'core', path: '/manufacture/server/core/main/starttrialwithheaderids' });
    assert.deepEqual(start!.body, { factory_id: FACTORY.factory_id, formula_id: FORMULA, trial_id: 'TRI00000002', process_type_id: '', user_id: 'USR00001' });
    await notice('Arduino DISPENSING is not ready');

    await t.standin.answer('core', 'POST', '/restartthread', { json: { data: '', count: 0, error: { code: 1, message: 'Thread restart refused' } } });
    // Quick clicks collapse into one call.
    for (let k = 0; k < 3; k++) await p.getByRole('button', { name: 'Reset Arduino' }).click();
    await notice('Thread restart refused');
    assert.equal((await t.standin.log({ service: 'core', path: '/restartthread' })).length, 1);
    const shown = await p.evaluate(() => (window as unknown as { __notices?: string[] }).__notices ?? []);
    assert.ok(!shown.some((n) => n.includes('Successfully started trial') || n.includes('Success restart arduino')), shown.join(' | '));

    // Accepted now: the success is shown.
    await t.standin.answer('core', 'POST', '/manufacture/server/core/main/starttrialwithheaderids', null);
    await p.getByRole('button', { name: 'Start', exact: true }).click();
    await notice('Successfully started trial');
  });

  test('Sync to Procedure Instruction confirms with the three ids; a row edit through YES replaces the rows', async (t) => {
    const notice = await open(t);
    const p = t.page;
    const trialId = await overwrite(t);
    await p.getByRole('button', { name: 'Sync to Procedure Instruction' }).click();
    await p.getByText('You are about to sync this data:').waitFor();
    await p.getByText(`${trialId} - ${FACTORY.factory_id} - ${FORMULA}`).waitFor();
    // A refused sync keeps its confirmation.
    await t.standin.answer('main', 'POST', `${M}/synctrialformula`, { json: { data: '', count: 0, error: { code: 1, message: 'Procedure is locked' } } });
    await p.getByRole('button', { name: 'Yes' }).click();
    await notice('Procedure is locked');
    await p.getByText('Are you sure to sync this data?').waitFor();
    await t.standin.answer('main', 'POST', `${M}/synctrialformula`, null);
    await p.getByRole('button', { name: 'Yes' }).click();
    const [, sync] = await t.standin.waitForLog({ service: 'main', path: `${M}/synctrialformula` }, 2);
    assert.deepEqual(sync!.body, { trial_id: trialId, factory_id: FACTORY.factory_id, formula_id: FORMULA, user_id: 'USR00001' });
    await notice('Success sync trial formula to procedure instruction');
    await p.getByText('Are you sure to sync this data?').waitFor({ state: 'hidden' });

    const header = `${FACTORY.factory_id},${FORMULA},${trialId},1`;
    await t.standin.answer('main', 'POST', `${M}/edittrialformula`, {
      json: { status: 'VIEWDATA', trial_id: trialId, date: '2024-05-01', data: [{ header_id: header, process_type_id: 'PT00009', process_type_name: 'DISPENSING', instruction_params: '{"duration":"99"}', instruction_status: 'IDLE', start_at: 'NaT', finish_at: 'NaT' }], count: 1, error: { code: 0, message: '' } },
    });
    await p.locator(`tr[data-header-id="${header}"]`).getByRole('button', { name: 'Edit' }).isDisabled().then((d) => assert.equal(d, true, 'compartment sensor rows are not edited'));
    const second = p.locator(`tr[data-header-id="${FACTORY.factory_id},${FORMULA},${trialId},2"]`);
    await second.getByRole('button', { name: 'Edit' }).click();
    await p.getByText('Instruction Params', { exact: true }).waitFor();
    await p.getByRole('button', { name: 'UPDATE' }).click();
    await p.getByText('You have entered a Instruction Params').waitFor();
    await p.getByRole('button', { name: 'YES' }).click();
    const [save] = await t.standin.waitForLog({ service: 'main', path: `${M}/edittrialformula` });
    assert.deepEqual(Object.keys(save!.body as object).sort(), ['factory_id', 'formula_id', 'header_id', 'instruction_params', 'trial_id']);
    await eventually('rows replaced', async () => (await p.locator('tr[data-header-id]').count()) === 1);
    assert.match(await p.locator(`tr[data-header-id="${header}"]`).innerText(), /"99"/);
  });
});
