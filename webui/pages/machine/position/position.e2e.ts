// The machine positions page in Chromium against the stand-ins: the reader's events fill the RFID
// form, a scan without an event ends after its wait, moves are saved in their order, and the page
// is guarded.
import assert from 'node:assert/strict';
import { Perm } from '../../../core/access/permissions.ts';
import { describe, eventually, test, type E2E } from '../../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const READER = '/manufacture/server/core/main/rfidreader';
const RFID = 'machineposition/rfiddata';

/** The positions of the dissolution testers (MC00001, MC00007), with the channel open. */
async function ready(t: E2E) {
  await t.open('/machine/position', { session: {} });
  await t.page.getByText('Manage machine positions and RFID configurations for BEKASI QC LAB').waitFor();
  await t.page.getByText('Please select a machine type to view positions').waitFor();
  await t.page.getByRole('combobox', { name: 'Select Machine Type' }).click();
  await t.page.getByRole('option', { name: 'DISSOLUTION TESTER', exact: true }).click();
  await t.page.getByRole('row', { name: /MC00007/ }).waitFor();
  await eventually('channel open', async () => (await t.standin.connectedSockets()) === 1);
}

const rows = (t: E2E) => t.page.getByRole('table', { name: 'Machine Positions' }).getByRole('row');

describe('machine positions', () => {
  test('scan, then the event of another machine fills the form and "Update RFID" saves it for that machine', async (t) => {
    await ready(t);
    const [read] = await t.standin.log({ service: 'main', method: 'GET', path: `${M}/getmachinesposition` });
    assert.equal(read!.query, 'factory_id=FA000000001&machine_type=DISSOLUTION+TESTER');
    await t.page.getByRole('row', { name: /MC00007/ }).getByText('Not Set').waitFor();

    await t.page.getByRole('button', { name: 'Edit Positions' }).click();
    await t.page.getByRole('row', { name: /MC00001/ }).getByRole('button', { name: 'Edit RFID' }).click();
    const dialog = t.page.getByRole('dialog', { name: 'Edit RFID Value' });
    assert.equal(await dialog.getByLabel('Machine ID').inputValue(), 'MC00001');
    await dialog.getByRole('button', { name: 'SCAN' }).click();
    const [scan] = await t.standin.waitForLog({ service: 'core', method: 'POST', path: READER });
    assert.deepEqual(scan!.body, { factory_id: 'FA000000001', machine_id: 'MC00001', user_id: 'USR00001' });
    await t.page.getByText('Success scan data RFID').waitFor();
    await t.page.getByRole('status').getByText('Loading Machine Position...').waitFor();

    // An event that names no machine changes nothing; the spinner still waits.
    await t.standin.emit(RFID, { rfid: 'STRAY' });
    await t.standin.emit(RFID, { machine_id: 'MC00007', rfid: '<i>RF-77</i>' });
    await t.page.getByText('Success get data RFID').waitFor();
    await t.page.getByRole('status').waitFor({ state: 'detached' });
    assert.equal(await dialog.getByLabel('Machine ID').inputValue(), 'MC00007');
    assert.equal(await dialog.getByLabel('RFID Value').inputValue(), '<i>RF-77</i>');

    await dialog.getByRole('button', { name: 'Update RFID' }).click();
    const confirm = t.page.getByRole('dialog', { name: 'Update RFID Value' });
    await confirm.getByText('MC00007').waitFor();
    await confirm.getByRole('button', { name: 'Confirm' }).click();
    await t.page.getByText('Success save RFID <i>RF-77</i> for MC00007').waitFor();
    await dialog.waitFor({ state: 'detached' });
    await t.page.getByRole('row', { name: /MC00007/ }).getByText('<i>RF-77</i>', { exact: true }).waitFor();
    assert.deepEqual((await t.standin.log({ service: 'main', method: 'POST', path: `${M}/updaterfidvalue` }))[0]!.body, {
      factory_id: 'FA000000001',
      machine_id: 'MC00007',
      rf_id_value: '<i>RF-77</i>',
      user_id: 'USR00001',
    });
  });

  test('a scan the reader never answers ends after 20 seconds; a late event still fills the form', async (t) => {
    await t.page.clock.install();
    await ready(t);
    await t.page.getByRole('button', { name: 'Edit Positions' }).click();
    await t.page.getByRole('row', { name: /MC00001/ }).getByRole('button', { name: 'Edit RFID' }).click();
    await t.page.getByRole('button', { name: 'SCAN' }).click();
    await t.standin.waitForLog({ service: 'core', method: 'POST', path: READER });
    await t.page.getByRole('button', { name: 'Cancel' }).first().waitFor();
    await t.page.clock.fastForward(20_000);
    await t.page.getByText('No RFID tag was read within 20 seconds. Please scan again.').waitFor();
    await t.page.getByRole('status').waitFor({ state: 'detached' });
    await t.standin.emit(RFID, { machine_id: 'MC00001', rfid: 'RF-LATE' });
    await eventually('late tag shown', async () => (await t.page.getByRole('textbox', { name: 'RFID Value' }).inputValue()) === 'RF-LATE');
  });

  test('moves renumber at once, "Cancel" keeps them on screen, "Update" sends the order', async (t) => {
    await ready(t);
    await t.page.getByRole('button', { name: 'Edit Positions' }).click();
    await t.page.getByRole('button', { name: 'Reorder Positions' }).click();
    const reorder = t.page.getByRole('dialog', { name: /Reorder Machine Positions/ });
    const first = reorder.getByRole('row', { name: /MC00001/ });
    assert.equal(await first.getByRole('button', { name: 'Move Up' }).isDisabled(), true);
    await first.getByRole('button', { name: 'Move Down' }).click();
    await reorder.getByRole('button', { name: 'Cancel' }).click();
    await eventually('new order shown', async () => (await rows(t).nth(1).textContent())?.startsWith('1MC00007'));
    assert.ok((await rows(t).nth(2).textContent())?.startsWith('2MC00001'));
    assert.equal((await t.standin.log({ service: 'main', method: 'POST', path: `${M}/updatemachinesposition` })).length, 0, 'nothing sent before "Update"');

    await t.page.getByRole('button', { name: 'Save Changes' }).click();
    const confirm = t.page.getByRole('dialog', { name: 'Update Machine Positions' });
    await confirm.getByText('DISSOLUTION TESTER').waitFor();
    await confirm.getByRole('button', { name: 'Update' }).click();
    await t.page.getByText('Success update machine position').waitFor();
    await t.page.getByText('View Mode').waitFor();
    assert.deepEqual((await t.standin.log({ service: 'main', method: 'POST', path: `${M}/updatemachinesposition` }))[0]!.body, {
      factory_id: 'FA000000001',
      machine_type: 'DISSOLUTION TESTER',
      machine_ids: ['MC00007', 'MC00001'],
      position_nos: [1, 2],
      user_id: 'USR00001',
    });
  });

  test('without VIEW_MACHINE the page goes to /403', async (t) => {
    await t.open('/machine/position', { session: { access: [Perm.SETTING_MACHINEPOSITION] } });
    await eventually('forbidden', async () => new URL(t.page.url()).pathname === '/403');
  });
});
