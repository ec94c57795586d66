// The Arduino group screens in Chromium against the stand-in: creation from the component
// selection, the detail's boards with their pager and board dialog, and a refused update.
import assert from 'node:assert/strict';
import type { Locator } from 'playwright-core';
import { describe, eventually, test, type E2E } from '../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const path = (t: E2E) => new URL(t.page.url()).pathname;
const dialog = (t: E2E, title: string) => t.page.getByRole('dialog').filter({ hasText: title });
const tick = (picker: Locator, id: string) => picker.getByRole('checkbox', { name: `Select ${id}` });
const listed = async (t: E2E) => (await t.page.getByRole('table', { name: 'Associated Components' }).locator('tbody tr td:first-child .MuiChip-label').allInnerTexts()).map((s) => s.trim());

async function openGroup(t: E2E, id: string): Promise<void> {
  await t.open('/group_arduino', { session: {} });
  await t.page.getByRole('row', { name: new RegExp(id) }).getByRole('button', { name: 'View Details' }).click();
  await eventually('detail route', async () => path(t) === `/group_arduino/${id}`);
  await eventually('group shown', async () => (await t.page.getByLabel('Group Arduino Name *').inputValue()) !== '');
}

describe('group arduino screens', () => {
  test('creation: the selection survives "Cancel", "Add Selected" replaces the list, and the group is created', async (t) => {
    await t.open('/group_arduino/add', { session: {} });
    const p = t.page;
    const create = p.getByRole('button', { name: 'Create Group Arduino' });
    await p.getByLabel('Group Arduino Name *').pressSequentially('mixer controller');
    assert.equal(await create.isDisabled(), true, 'no component yet');

    await p.getByRole('button', { name: 'Add Components' }).first().click();
    const picker = dialog(t, 'Select Components');
    for (const id of ['CT00001', 'CT00002', 'CT00003']) await tick(picker, id).check();
    await picker.getByRole('button', { name: 'Cancel' }).click();
    await picker.waitFor({ state: 'hidden' });
    assert.deepEqual(await listed(t), [], 'Cancel lists nothing');
    await p.getByRole('button', { name: 'Add Components' }).first().click();
    await tick(picker, 'CT00001').waitFor();
    for (const id of ['CT00001', 'CT00002', 'CT00003']) assert.equal(await tick(picker, id).isChecked(), true, `${id} still ticked`);
    await picker.getByRole('button', { name: 'Add Selected (3)' }).click();
    await eventually('three listed', async () => (await listed(t)).length === 3);

    // Unticking a listed type drops it when the selection is added again.
    await p.getByRole('button', { name: 'Add Components' }).first().click();
    await tick(picker, 'CT00002').uncheck();
    await tick(picker, 'CT00004').check();
    await picker.getByRole('button', { name: 'Add Selected (3)' }).click();
    await eventually('the new list', async () => JSON.stringify(await listed(t)) === JSON.stringify(['CT00001', 'CT00003', 'CT00004']));

    // "Remove Component" unticks it too; Escape clears the search text, "Cancel" keeps it.
    await p.getByRole('row', { name: /CT00003/ }).getByRole('button', { name: 'Remove Component' }).click();
    await p.getByRole('button', { name: 'Add Components' }).first().click();
    await tick(picker, 'CT00003').waitFor();
    assert.equal(await tick(picker, 'CT00003').isChecked(), false);
    const search = picker.getByLabel('Search by Component ID or Name...');
    await search.pressSequentially('sensor');
    await search.press('Enter');
    await picker.getByRole('button', { name: 'Cancel' }).click();
    await p.getByRole('button', { name: 'Add Components' }).first().click();
    assert.equal(await search.inputValue(), 'SENSOR');
    await p.keyboard.press('Escape');
    await picker.waitFor({ state: 'hidden' });
    await p.getByRole('button', { name: 'Add Components' }).first().click();
    assert.equal(await search.inputValue(), '');
    await picker.getByRole('button', { name: 'Cancel' }).click();

    await create.click();
    const confirm = dialog(t, 'Confirm Group Arduino Creation');
    await confirm.getByText('2 components selected').waitFor();
    await confirm.getByText('CT00004 - PH SENSOR').waitFor();
    await confirm.getByRole('button', { name: 'Confirm Creation' }).click();
    await p.getByText('Success add group arduino AG00004').waitFor();
    await eventually('back on the list', async () => path(t) === '/group_arduino');
    const [save] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: `${M}/savegrouparduino` });
    assert.deepEqual(save!.body, { arduino_group_name: 'MIXER CONTROLLER', component_type_ids: ['CT00001', 'CT00004'], user_id: 'USR00001' });
  });

  test('boards: twelve boards page by ten, and a board added in the group reloads the first page', async (t) => {
    await openGroup(t, 'AG00003');
    const p = t.page;
    await p.getByRole('tab', { name: 'Arduino' }).click();
    const panel = p.locator('#panel-arduino');
    await panel.getByText('AR00016').waitFor();
    assert.equal(await panel.locator('tbody tr').count(), 10);
    await panel.getByRole('button', { name: 'Go to next page' }).click();
    await panel.getByText('AR00018').waitFor();
    assert.equal(await panel.locator('tbody tr').count(), 2);
    await p.getByRole('tab', { name: 'Components' }).click();
    assert.deepEqual(await listed(t), ['CT00003', 'CT00005'], 'the component table is left as it was');
    await p.getByRole('tab', { name: 'Arduino' }).click();

    await panel.getByRole('button', { name: 'Add Arduino' }).click();
    const add = dialog(t, 'Add Arduino Device');
    await add.getByLabel('Arduino Type *').click();
    await p.getByRole('option', { name: 'ESP32 DEVKIT V1' }).click();
    await add.getByLabel('MAC Address *').fill('a4cf12193b29');
    await add.getByLabel('IP Address *').fill('192.168.10.119');
    await add.getByRole('button', { name: 'Add Arduino' }).click();
    await add.getByText('Invalid MAC address format').waitFor();
    assert.equal(await add.getByText('(e.g., 00:1B:44:11:3A:B7)').count(), 0, 'without the example');
    await add.getByLabel('MAC Address *').fill('a4:cf:12:19:3b:29');
    await t.standin.clearLog();
    await add.getByRole('button', { name: 'Add Arduino' }).click();
    await dialog(t, 'Confirm Arduino Addition').getByRole('button', { name: 'Confirm Addition' }).click();
    await p.getByText('Success add arduino AR00019').waitFor();
    const [save] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: `${M}/savearduino` });
    assert.deepEqual(save!.body, { arduino_group_id: 'AG00003', arduino_type_id: 'AT00003', mac_address: 'A4:CF:12:19:3B:29', ip_address: '192.168.10.119', user_id: 'USR00001' });
    const [read] = await t.standin.waitForLog({ service: 'main', method: 'GET', path: `${M}/getarduinobyarduinogroupid` });
    assert.equal(read!.query, 'arduino_group_id=AG00003&keyword=&page=1&limit=10');
  });

  test('update: "Total Components" keeps the loaded count, and a refusal without text keeps the confirmation', async (t) => {
    await openGroup(t, 'AG00001');
    const p = t.page;
    assert.equal(await p.getByLabel('Total Components').inputValue(), '3');
    await p.getByRole('button', { name: 'Edit Group' }).click();
    await p.getByRole('row', { name: /CT00002/ }).getByRole('button', { name: 'Remove Component' }).click();
    assert.equal(await p.getByLabel('Total Components').inputValue(), '3');
    await t.standin.answer('main', 'POST', `${M}/savegrouparduino`, { times: 1, json: { data: '', count: 0, error: { code: 1, message: '' } } });
    await p.getByRole('button', { name: 'Save Changes' }).click();
    const confirm = dialog(t, 'Update Group Arduino');
    await confirm.getByText('Components: 2 components').waitFor();
    await confirm.getByRole('button', { name: 'Update Group' }).click();
    await p.getByText('Server error: Failed to edit data group arduino').waitFor();
    assert.equal(await confirm.isVisible(), true, 'the confirmation stays');
    await confirm.getByRole('button', { name: 'Update Group' }).click();
    await p.getByText('Success edit group arduino AG00001').waitFor();
    await p.getByText('View Mode').waitFor();
    await eventually('the saved count', async () => (await p.getByLabel('Total Components').inputValue()) === '2');
  });
});
