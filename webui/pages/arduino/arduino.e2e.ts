// The Arduino screens in Chromium against the stand-in: registration with its address checks,
// the child links of a board, the detail's own address checks, and a list read that fails.
import assert from 'node:assert/strict';
import type { Locator, Page } from 'playwright-core';
import { describe, eventually, test, type E2E } from '../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const path = (t: E2E) => new URL(t.page.url()).pathname;
const dialog = (t: E2E, title: string) => t.page.getByRole('dialog').filter({ hasText: title });

async function choose(scope: Locator | Page, p: Page, label: string, option: string): Promise<void> {
  await scope.getByLabel(label, { exact: true }).click();
  await p.getByRole('option', { name: option, exact: true }).click();
}

async function openBoard(t: E2E, id: string): Promise<void> {
  await t.open('/arduino', { session: {} });
  await t.page.getByRole('row', { name: new RegExp(id) }).getByRole('button', { name: 'View Details' }).click();
  await eventually('detail route', async () => path(t) === `/arduino/${id}`);
  await eventually('board shown', async () => (await t.page.getByLabel('IP Address').inputValue()) !== '');
}

describe('arduino screens', () => {
  test('registration: an invalid MAC is refused once left, then the board is registered upper case', async (t) => {
    await t.open('/arduino/add', { session: {} });
    const p = t.page;
    await p.getByText('Arduino Information').waitFor();
    await choose(p, p, 'Arduino Group', 'DISSOLUTION CONTROLLER');
    await choose(p, p, 'Arduino Type', 'ARDUINO UNO R3');
    const mac = p.getByLabel('MAC Address');
    await mac.pressSequentially('001b44113ab7');
    assert.equal(await p.getByText('Invalid MAC address format (e.g., 00:1B:44:11:3A:B7)').count(), 0, 'no message before leaving');
    await p.getByLabel('IP Address').focus();
    await p.getByText('Invalid MAC address format (e.g., 00:1B:44:11:3A:B7)').waitFor();
    await p.getByRole('button', { name: 'Add Arduino' }).click();
    await p.getByText('IP Address is required').waitFor();
    assert.equal(await p.getByText('Confirm Arduino Registration').count(), 0);

    await mac.fill('00:1b:44:11:3a-b7');
    assert.equal(await mac.inputValue(), '00:1B:44:11:3A-B7');
    await p.getByLabel('IP Address').fill('192.168.001.010');
    await p.getByRole('button', { name: 'Add Arduino' }).click();
    const confirm = dialog(t, 'Confirm Arduino Registration');
    await confirm.getByText('192.168.001.010').waitFor();
    await confirm.getByRole('button', { name: 'Confirm Registration' }).click();
    await p.getByText('Success add arduino AR00019').waitFor();
    await eventually('back on the list', async () => path(t) === '/arduino');
    const [save] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: `${M}/savearduino` });
    assert.deepEqual(save!.body, { arduino_group_id: 'AG00001', arduino_type_id: 'AT00002', mac_address: '00:1B:44:11:3A-B7', ip_address: '192.168.001.010', user_id: 'USR00001' });
  });

  test('child links: equal ports are refused, a link is added, and an edit needs both ports', async (t) => {
    await openBoard(t, 'AR00001');
    const p = t.page;
    assert.equal(await p.getByRole('button', { name: 'Add Child' }).count(), 0, 'only in edit mode');
    await p.getByRole('button', { name: 'Edit Arduino' }).click();
    await t.standin.clearLog();
    await p.getByRole('button', { name: 'Add Child' }).click();
    const add = dialog(t, 'Add Child Device');
    await choose(add, p, 'Arduino Child', 'AR00004 - A4:CF:12:04:3B:14');
    const [boards] = await t.standin.waitForLog({ service: 'main', method: 'GET', path: `${M}/getarduinos` });
    assert.deepEqual(boards!.params.slice(-2), [['page', '1'], ['limit', '0']], 'every board');
    await add.getByLabel('RX Port').fill('RX3');
    await add.getByLabel('TX Port').fill('RX3');
    const addDevice = add.getByRole('button', { name: 'Add Device' });
    assert.equal(await addDevice.isDisabled(), true, 'equal ports');
    await add.getByLabel('TX Port').fill('');
    await addDevice.click();
    await dialog(t, 'Confirm Child Device Addition').getByRole('button', { name: 'Add Child' }).click();
    await p.getByText('Success add arduino child AR00004').waitFor();
    const row = p.getByRole('row', { name: /AR00004/ });
    await row.waitFor();

    await row.getByRole('button', { name: 'Edit Child' }).click();
    const edit = dialog(t, 'Edit Child Device').filter({ hasText: 'Update child device for AR00001' });
    assert.equal(await edit.getByLabel('Arduino Child').isDisabled(), true);
    await edit.getByRole('button', { name: 'Update Device' }).click();
    const confirm = p.getByRole('dialog').filter({ hasText: 'Modify the following child device:' });
    assert.equal(await confirm.getByRole('button', { name: 'Save Changes' }).isDisabled(), true, 'an empty TX port cannot be saved by an edit');
    await confirm.getByRole('button', { name: 'Cancel' }).click();
    await edit.getByLabel('TX Port').fill('TX9');
    await edit.getByRole('button', { name: 'Update Device' }).click();
    await confirm.getByRole('button', { name: 'Save Changes' }).click();
    await p.getByText('Success edit arduino child AR00004').waitFor();
    await row.getByText('TX9').waitFor();
    const saves = await t.standin.log({ service: 'main', method: 'POST', path: `${M}/savearduinochild` });
    assert.deepEqual(saves.map((s) => s.body), [
      { parent_id: 'AR00001', child_id: 'AR00004', rx_child: 'RX3', tx_child: '', action: 'ADD', user_id: 'USR00001' },
      { parent_id: 'AR00001', child_id: 'AR00004', rx_child: 'RX3', tx_child: 'TX9', action: 'EDIT', user_id: 'USR00001' },
    ]);
  });

  test('detail: a changed MAC is checked as on registration before the update', async (t) => {
    await openBoard(t, 'AR00002');
    const p = t.page;
    await p.getByRole('button', { name: 'Edit Arduino' }).click();
    const save = p.getByRole('button', { name: 'Save Changes' });
    assert.equal(await save.isDisabled(), true, 'nothing changed yet');
    await p.getByLabel('MAC Address').fill('a4cf12023b12');
    await save.click();
    await p.getByText('Invalid MAC address format (e.g., 00:1B:44:11:3A:B7)').waitFor();
    assert.equal(await p.getByText('You are about to update arduino:').count(), 0);

    await p.getByLabel('MAC Address').fill('a4:cf:12:02:3b:99');
    await save.click();
    await dialog(t, 'Update Arduino').getByRole('button', { name: 'Update' }).click();
    await p.getByText('Success edit arduino AR00002').waitFor();
    await eventually('back on the list', async () => path(t) === '/arduino');
    const [sent] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: `${M}/savearduino` });
    assert.equal((sent!.body as Record<string, string>).mac_address, 'A4:CF:12:02:3B:99');
    assert.equal((sent!.body as Record<string, string>).arduino_id, 'AR00002');
  });

  test('a list read answered with 500 shows its notice and an empty table', async (t) => {
    await t.standin.answer('main', 'GET', `${M}/getarduinos`, { status: 500, json: { message: 'Internal Server Error' } });
    await t.open('/arduino', { session: {} });
    await t.page.getByText('Network error: Failed to fetch arduinos').waitFor();
    await t.page.getByText('Showing 0 of 0 Arduino devices').waitFor();
  });
});
