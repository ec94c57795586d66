// The dissolution calibration page in Chromium against the stand-ins: the settings chain with its
// tabs, an auto-filter save that edits the stored record (an all-zero one too), a revolver save
// refused and a revolver reset that reruns the chain, and a settings read answering 500.
import assert from 'node:assert/strict';
import { describe, eventually, test, watchNotices, type E2E } from '../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const PAGE = '/factory/FA000000001/dissolution_calibration';
const STEP = { ProcessTypeID: 'PT00021', ProcessTypeName: 'DISSOLUTION' };

async function open(t: E2E) {
  await t.open(PAGE, { session: { extra: STEP } });
  for (const read of ['dissolutioncontainerposition', 'getmdissolutionfiltersettingcalibration']) await t.standin.waitForLog({ service: 'main', method: 'GET', path: `${M}/${read}` });
  await t.page.getByRole('status').waitFor({ state: 'hidden' });
  return t.page;
}

describe('dissolution calibration', () => {
  test('the setting, its containers and an auto-filter save that edits the stored record', async (t) => {
    const p = await open(t);
    await p.getByRole('heading', { name: 'DISSOLUTION CALIBRATION' }).waitFor();
    const settings = p.getByRole('table', { name: 'Dissolution settings' });
    assert.equal(await settings.locator('tbody tr td').nth(5).innerText(), '45');
    assert.equal(await p.evaluate(() => localStorage.getItem('MasterID')), 'MS00101');

    await p.getByRole('tab', { name: 'Dissolution Container Position' }).click();
    const containers = p.getByRole('table', { name: 'Container positions' });
    await eventually('four containers', async () => (await containers.locator('tbody tr').count()) === 4);
    // "Y" on the first container, true on the third: both read as "Yes".
    assert.deepEqual(await containers.locator('tbody tr td:nth-child(3)').allInnerTexts(), ['Yes', 'No', 'Yes', 'No']);

    await p.getByRole('tab', { name: 'Auto Filter Settings' }).click();
    await p.getByRole('button', { name: 'EDIT' }).first().click();
    await p.getByText('Please fill all fields before saving. All fields are required.').waitFor();
    const capacity = p.getByLabel('Total Capacity');
    await capacity.fill('15');
    await capacity.pressSequentially('-.');
    assert.equal(await capacity.inputValue(), '15');
    await p.getByRole('button', { name: 'SAVE', exact: true }).click();
    await p.getByText('Auto filter settings saved successfully').waitFor();
    const [edit] = await t.standin.log({ service: 'main', method: 'POST', path: `${M}/editmdissolutionfiltersettingcalibration` });
    assert.deepEqual(edit!.body, {
      factory_id: 'FA000000001', total_capacity: '15', top_sensor_position: '145', bottom_sensor_position: '25',
      start_female_filter_position: '1020', end_female_filter_position: '1810', start_male_filter_position: '2030', end_male_filter_position: '2790', user_id: 'USR00001',
    });
    assert.equal((await t.standin.log({ service: 'main', method: 'POST', path: `${M}/insertmdissolutionfiltersettingcalibration` })).length, 0);
  });

  test('a revolver hole at 0 blocks the save; a reset reruns the settings chain', async (t) => {
    const p = await open(t);
    await p.getByRole('tab', { name: 'Dissolution Revolver Position' }).click();
    await p.getByText('Configure revolver hole positions and coordinates (12 positions loaded)').waitFor();
    const holes = p.getByRole('table', { name: 'Revolver positions' });
    assert.equal(await holes.locator('tbody tr').nth(11).locator('td').nth(1).innerText(), 'Not set');
    await p.getByRole('button', { name: 'EDIT', exact: true }).click();
    await p.getByRole('button', { name: 'SAVE', exact: true }).click();
    await p.getByText('Please fill all coordinate positions', { exact: true }).waitFor();
    assert.equal((await t.standin.log({ service: 'main', method: 'POST', path: `${M}/saverevolverdissolutionfactoryclassification` })).length, 0);
    await p.getByRole('button', { name: 'CANCEL' }).click();

    await t.standin.clearLog();
    await p.getByRole('button', { name: 'RESET', exact: true }).click();
    await p.getByRole('button', { name: 'Reset Now' }).click();
    await (await watchNotices(p, { fromStart: true }))('Dissolution Revolver Position settings reset successfully');
    await t.standin.waitForLog({ service: 'main', method: 'GET', path: `${M}/getdissolutionsetting` });
    await t.standin.waitForLog({ service: 'main', method: 'GET', path: `${M}/getrevolverdissolutionfactory` });
    await p.getByRole('status').waitFor({ state: 'hidden' });
    // No stored holes now: the setting's twelve holes, unset.
    await eventually('twelve unset holes', async () => (await holes.getByText('Not set').count()) === 12);
    await p.getByText('Configure revolver hole positions and coordinates', { exact: true }).waitFor();
  });

  test('a stored auto-filter record of zeros shows empty fields and is edited, not inserted again', async (t) => {
    const zeros = { factory_id: 'FA000000001', total_capacity: 0, top_sensor_position: 0, bottom_sensor_position: 0, start_female_filter_position: 0, end_female_filter_position: 0, start_male_filter_position: 0, end_male_filter_position: 0 };
    await t.standin.answer('main', 'GET', `${M}/getmdissolutionfiltersettingcalibration`, { json: { data: [zeros], count: 1, error: { code: 0, message: '' } } });
    const p = await open(t);
    await p.getByRole('button', { name: 'EDIT' }).first().click();
    assert.equal(await p.getByLabel('Total Capacity').inputValue(), '');
    await p.getByLabel('Total Capacity').fill('20');
    await p.getByRole('button', { name: 'SAVE', exact: true }).click();
    await p.getByText('Auto filter settings saved successfully').waitFor();
    assert.equal((await t.standin.log({ service: 'main', method: 'POST', path: `${M}/editmdissolutionfiltersettingcalibration` })).length, 1);
    assert.equal((await t.standin.log({ service: 'main', method: 'POST', path: `${M}/insertmdissolutionfiltersettingcalibration` })).length, 0);
  });

  test('a settings read answering 500: its notice, no settings, the auto-filter EDIT disabled', async (t) => {
    await t.standin.answer('main', 'GET', `${M}/getdissolutionsetting`, { status: 500 });
    await t.open(PAGE, { session: { extra: STEP } });
    await (await watchNotices(t.page, { fromStart: true }))('Failed to load dissolution settings');
    await t.page.getByText('No dissolution settings data available').waitFor();
    await t.page.getByRole('status').waitFor({ state: 'hidden' });
    assert.equal(await t.page.getByRole('button', { name: 'EDIT', exact: true }).first().isDisabled(), true);
  });
});
