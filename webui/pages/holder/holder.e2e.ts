// The holder screen in Chromium against the stand-in: the capacity rule, an edit that must change
// something, the unit list read whole, and a list read answered with 500.
import assert from 'node:assert/strict';
import { describe, test } from '../../../tests/e2e/harness.ts';

const M = '/manufacture/master';

describe('holder screen', () => {
  test('edit: "UPDATE" waits for a change within the size, then the holder is saved', async (t) => {
    await t.open('/holder', { session: {} });
    const row = t.page.getByRole('row', { name: /HD00001/ });
    await row.getByText('48 PCS').waitFor();
    await row.getByRole('button', { name: 'Edit' }).click();
    const dialog = t.page.getByRole('dialog', { name: 'EDIT HOLDER - HD00001' });
    const update = dialog.getByRole('button', { name: 'UPDATE' });
    assert.equal(await update.isDisabled(), true, 'nothing changed');
    const [units] = await t.standin.waitForLog({ service: 'main', method: 'GET', path: `${M}/getholdersunit` });
    assert.equal(units!.query, 'keyword=&page=1&limit=0', 'every unit');

    const capacity = dialog.getByLabel('Maximum Capacity');
    await capacity.fill('49');
    assert.equal(await update.isDisabled(), true, 'capacity above the size');
    await capacity.pressSequentially('-');
    assert.equal(await capacity.inputValue(), '49', '"-" is ignored');
    await capacity.fill('48');
    await dialog.getByRole('combobox', { name: 'Holder Unit' }).click();
    await t.page.getByRole('option', { name: 'PLATE', exact: true }).click();
    await update.click();
    const confirm = t.page.getByRole('dialog', { name: 'You are about to update HD00001' });
    await confirm.getByText('Max Capacity: 48 PLATE').waitFor();
    await confirm.getByRole('button', { name: 'YES' }).click();
    await t.page.getByText('Success edit holder HD00001').waitFor();
    await row.getByText('48 PLATE').first().waitFor();
    assert.deepEqual((await t.standin.log({ service: 'main', method: 'POST', path: `${M}/saveholder` }))[0]!.body, {
      holder_name: 'VIAL RACK 1',
      holder_size: 48,
      maximum_capacity: 48,
      holder_size_unit: 'PLATE',
      user_id: 'USR00001',
      holder_id: 'HD00001',
    });
  });

  test('add: a capacity of 12 in a size of 10 keeps "Submit" off; 10 and 10 are accepted', async (t) => {
    await t.open('/holder', { session: {} });
    await t.page.getByText('VIAL RACK 4').waitFor();
    await t.page.getByRole('button', { name: 'Add', exact: true }).click();
    const dialog = t.page.getByRole('dialog', { name: 'ADD HOLDER' });
    await dialog.getByLabel('Holder Name').pressSequentially('tube rack');
    await dialog.getByLabel('Holder Size').fill('10');
    await dialog.getByLabel('Maximum Capacity').fill('12');
    await dialog.getByRole('combobox', { name: 'Holder Unit' }).click();
    await t.page.getByRole('option', { name: 'TUBE', exact: true }).click();
    assert.equal(await dialog.getByRole('button', { name: 'Submit' }).isDisabled(), true);
    await dialog.getByLabel('Maximum Capacity').fill('10');
    await dialog.getByRole('button', { name: 'Submit' }).click();
    const confirm = t.page.getByRole('dialog', { name: 'You have entered a new Holder' });
    await confirm.getByText('Holder Name: TUBE RACK').waitFor();
    await confirm.getByRole('button', { name: 'YES' }).click();
    await t.page.getByText('Success add holder HD00005').waitFor();
    await t.page.getByRole('row', { name: /HD00005/ }).getByText('TUBE RACK').waitFor();
  });

  test('a list read answered with 500 shows its notice and an empty table', async (t) => {
    await t.standin.answer('main', 'GET', `${M}/getholders`, { status: 500, json: { message: 'Internal Server Error' } });
    await t.open('/holder', { session: {} });
    await t.page.getByText('Network error: Failed to get data holder').waitFor();
    await t.page.getByText('No Data Available').waitFor();
  });
});
