// The vial sampler tray filling page in Chromium against the stand-ins: the tray drawn from the
// auto-sampler setting, a refused and a saved filling, calibration steps on the instrument service
// with their counter and flag, and reads that fail.
import assert from 'node:assert/strict';
import type { Page } from 'playwright-core';
import { describe, test, watchNotices, type E2E } from '../../../../tests/e2e/harness.ts';

const PAGE = '/template/vial_sampler_filling';
const Q = '/manufacture/ostrikqc';
const SAVE = `${Q}/savevialsamplerfillinglogs`;
const CALIBRATE = '/manufacture/server/services/autosampling/calibration';

async function open(t: E2E): Promise<Page> {
  // The page reads the auto-sampler's own process type, whatever the template list stored.
  await t.open(PAGE, { session: { extra: { ProcessTypeID: 'PT00021', ProcessTypeName: 'DISSOLUTION' } } });
  return t.page;
}

async function pick(p: Page, field: string, option: string): Promise<void> {
  await p.getByRole('combobox', { name: field }).click();
  await p.getByRole('option', { name: option, exact: true }).click();
}

const steps = async (t: E2E, count: number) => (await t.standin.waitForLog({ service: 'instrument', method: 'POST', path: CALIBRATE }, count)).map((e) => e.body as Record<string, unknown>);

describe('vial sampler tray filling', () => {
  test('the tray follows the setting; a refused filling keeps the dialog, a saved one is listed', async (t) => {
    const p = await open(t);
    await p.getByRole('cell', { name: 'VSF00004' }).waitFor();
    const [read] = await t.standin.waitForLog({ service: 'main', method: 'GET', path: '/manufacture/master/getautosamplersetting' });
    assert.equal(new URLSearchParams(read!.query).get('process_type_id'), 'PT00024');
    const seen = await watchNotices(p);

    await p.getByRole('button', { name: 'Fill All Tray' }).click();
    const tray = p.getByRole('dialog', { name: 'Vial Sampler Tray Filling' });
    const grid = tray.getByRole('table', { name: 'Vial tray' });
    assert.deepEqual(await grid.locator('tbody td').allInnerTexts(), ['A1', 'A2', 'A3', 'A4', 'A5', 'A6', 'A7', 'A8']);
    assert.equal(await grid.locator('tbody td[data-active="true"]').count(), 6);

    await t.standin.answer('main', 'POST', SAVE, { json: { data: null, count: 0, error: { code: 1, message: 'Tray sensor offline' } } });
    await tray.getByRole('button', { name: 'FILL' }).click();
    await seen('Tray sensor offline');
    await tray.getByText('Please ensure all vials are filled as shown in the tray above before saving.').waitFor();

    await t.standin.answer('main', 'POST', SAVE, null);
    await tray.getByRole('button', { name: 'FILL' }).click();
    await seen('Successfully filled all tray');
    await tray.waitFor({ state: 'detached' });
    await p.getByRole('cell', { name: 'VSF00005' }).waitFor();
    const saved = await t.standin.log({ service: 'main', method: 'POST', path: SAVE });
    assert.deepEqual(saved[1]!.body, { factory_id: 'FA000000001', total_vial_simulation: 8, user_id: 'USR00001' });
  });

  test('calibration: the counter of each answer goes with the next step; "NO" sends no save; "YES" ends it', async (t) => {
    const p = await open(t);
    await p.getByRole('tab', { name: 'Calibration' }).click();
    await p.getByText('2. HOME NEEDLE (axis: X)').waitFor();
    await p.getByRole('button', { name: 'CALIBRATE' }).click();
    const dialog = p.getByRole('dialog', { name: 'Calibrate' });
    assert.equal(await dialog.getByRole('button', { name: 'GO' }).isDisabled(), true, 'nothing picked');
    await pick(p, 'Calibration Position', 'HOME');
    await pick(p, 'Axis', 'Y');
    await p.getByRole('combobox', { name: 'Direction' }).click();
    assert.deepEqual(await p.getByRole('option').allInnerTexts(), ['FORWARD', 'BACKWARD']);
    await p.getByRole('option', { name: 'FORWARD' }).click();
    await pick(p, 'Step', '25');
    const seen = await watchNotices(p);

    await dialog.getByRole('button', { name: 'GO' }).click();
    await seen('Success calibrate');
    await dialog.getByRole('button', { name: 'GO' }).click();
    const sent = await steps(t, 2);
    assert.deepEqual(sent[0], {
      calibration_position: 'HOME', axis: 'Y', direction: 'FORWARD', step: 25, counter: 0, flag_finish: 'FALSE',
      data: [{ factory_id: 'FA000000001', trial_id: 'T00001', header_id: 'FA00023,0,CALIBRATE,1,1', arduino_mac: 'de:ad:be:ef:fe:21', timeout: '30', attribute: 'INSTRUCT' }],
    });
    assert.equal(sent[1]!.counter, 1);

    await dialog.getByRole('button', { name: 'Save as Setting' }).click();
    const confirm = p.getByRole('dialog', { name: 'Are you sure you want to save calibration setting?' });
    await confirm.getByText('* You have to restart the machine auto sampler so that the changes are implemented.').waitFor();
    await confirm.getByRole('button', { name: 'NO' }).click();
    await confirm.waitFor({ state: 'detached' });
    await seen('Success calibrate');
    await dialog.getByRole('button', { name: 'GO' }).click();
    assert.deepEqual([(await steps(t, 3))[2]!.flag_finish, (await steps(t, 3))[2]!.counter], ['FALSE', 2]);

    await dialog.getByRole('button', { name: 'Save as Setting' }).click();
    await confirm.getByRole('button', { name: 'YES' }).click();
    await dialog.waitFor({ state: 'detached' });
    assert.equal((await steps(t, 4))[3]!.flag_finish, 'TRUE');

    // A new opening starts over at 0.
    await p.getByRole('button', { name: 'CALIBRATE' }).click();
    await dialog.getByRole('button', { name: 'GO' }).click();
    assert.equal((await steps(t, 5))[4]!.counter, 0);
  });

  test('failing reads show their notices; with no setting the tray is empty and "FILL" posts 0; a refused step keeps the dialog', async (t) => {
    await t.standin.answer('main', 'GET', '/manufacture/master/getautosamplersetting', { status: 500, json: { message: 'down' } });
    await t.standin.answer('main', 'GET', `${Q}/getvialsamplerfillinglogs`, { text: '<html>proxy error</html>', contentType: 'text/html' });
    await t.standin.answer('instrument', 'POST', CALIBRATE, { json: { data: null, count: 0, error: { code: 1, message: 'Axis locked' } } });
    const p = await open(t);
    const seen = await watchNotices(p, { fromStart: true });
    await seen('Failed to load auto sampler settings');
    await seen('Failed to get data vial sampler tray filling');
    await p.getByText('No Filling History Found').waitFor();

    await p.getByRole('button', { name: 'Fill All Tray' }).click();
    const tray = p.getByRole('dialog', { name: 'Vial Sampler Tray Filling' });
    assert.deepEqual(await tray.getByRole('table', { name: 'Vial tray' }).locator('th, td').allInnerTexts(), ['#', 'A']);
    await tray.getByRole('button', { name: 'FILL' }).click();
    const [saved] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: SAVE });
    assert.equal((saved!.body as Record<string, unknown>).total_vial_simulation, 0);
    await tray.waitFor({ state: 'detached' });

    await p.getByRole('tab', { name: 'Calibration' }).click();
    await p.getByRole('button', { name: 'CALIBRATE' }).click();
    await pick(p, 'Calibration Position', 'INJECTOR');
    await pick(p, 'Axis', 'X');
    await pick(p, 'Direction', 'LEFT');
    await pick(p, 'Step', '100');
    await p.getByRole('dialog', { name: 'Calibrate' }).getByRole('button', { name: 'GO' }).click();
    await seen('Failed to calibrate');
    assert.equal(await p.getByRole('combobox', { name: 'Step' }).innerText(), '100', 'the picks stay');
  });
});
