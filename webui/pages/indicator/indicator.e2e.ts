// The indicator list in Chromium against the stand-in: the naming rules of the add dialog, an edit
// the service refuses, the screen without its setting permission, and a list read that fails.
import assert from 'node:assert/strict';
import { Perm } from '../../core/access/permissions.ts';
import { describe, test, type E2E } from '../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const dialog = (t: E2E, title: string) => t.page.getByRole('dialog').filter({ hasText: title });

describe('indicators', () => {
  test('add: the typed name is upper-cased, COEFF rewrites it, and the save sends name and alias', async (t) => {
    await t.open('/indicator', { session: {} });
    await t.page.getByText('Showing 8 of 8 indicators').waitFor();
    assert.equal(await t.page.getByRole('row', { name: /COEFF_VOLUME/ }).getByText('Coefficient').count(), 1);
    await t.page.getByRole('button', { name: 'Add Indicator', exact: true }).click();
    const add = dialog(t, 'Add New Indicator');
    await add.getByLabel('Indicator Name *').pressSequentially('temp');
    assert.equal(await add.getByLabel('Indicator Alias *').inputValue(), 'temp');
    assert.equal(await add.getByLabel('Indicator Name *').inputValue(), 'TEMP');
    await add.getByLabel('Indicator Type (Optional)').click();
    await t.page.getByRole('option', { name: /COEFF/ }).click();
    assert.equal(await add.getByLabel('Indicator Name *').inputValue(), 'COEFF_TEMP');
    assert.equal(await add.getByLabel('Indicator Alias *').inputValue(), 'coeff_temp');

    await t.standin.clearLog();
    await add.getByRole('button', { name: 'Create Indicator' }).click();
    const confirm = dialog(t, 'Confirm Indicator Creation');
    await confirm.getByText('Coefficient').waitFor();
    await confirm.getByRole('button', { name: 'Confirm' }).click();
    await t.page.getByText('Success add indicator IND00009').waitFor();
    await t.page.getByText('Showing 9 of 9 indicators').waitFor();
    const [save] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: `${M}/saveindicator` });
    assert.deepEqual(save!.body, { indicator_name: 'COEFF_TEMP', indicator_alias: 'coeff_temp', user_id: 'USR00001' });
    const reads = await t.standin.log({ service: 'main', method: 'GET', path: `${M}/getindicators` });
    assert.equal(reads.at(-1)!.query, 'keyword=&page=1&limit=10');
  });

  test('edit: a refused rename keeps both dialogs with the typed name, and sends the id', async (t) => {
    await t.open('/indicator', { session: {} });
    await t.page.getByRole('row', { name: /IND00001/ }).getByRole('button', { name: 'Edit Indicator' }).click();
    const edit = dialog(t, 'Edit Indicator');
    await edit.getByText('Update indicator: IND00001').waitFor();
    const update = edit.getByRole('button', { name: 'Update Indicator' });
    assert.equal(await update.isDisabled(), true, 'nothing changed yet');
    await edit.getByLabel('Indicator Name *').fill('duration');
    await update.click();
    const confirm = dialog(t, 'Confirm Indicator Creation');
    await confirm.getByRole('button', { name: 'Confirm' }).click();
    await t.page.getByText('Indicator DURATION already exists').waitFor();
    assert.equal(await confirm.isVisible(), true, 'the confirmation stays');
    const [save] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: `${M}/saveindicator` });
    assert.equal((save!.body as Record<string, string>).indicator_id, 'IND00001');
    await confirm.getByRole('button', { name: 'Cancel' }).click();
    assert.equal(await edit.getByLabel('Indicator Name *').inputValue(), 'DURATION');
  });

  test('without the setting permission there is no add button and no actions column', async (t) => {
    await t.open('/indicator', { session: { access: Object.values(Perm).filter((p) => p !== Perm.SETTING_INDICATOR) } });
    await t.page.getByText('Showing 8 of 8 indicators').waitFor();
    assert.equal(await t.page.getByRole('button', { name: 'Add Indicator' }).count(), 0);
    assert.equal(await t.page.getByRole('columnheader', { name: 'Actions' }).count(), 0);
  });

  test('a list read answered with 500 empties the table', async (t) => {
    await t.standin.answer('main', 'GET', `${M}/getindicators`, { status: 500, json: { message: 'Internal Server Error' } });
    await t.open('/indicator', { session: {} });
    await t.page.getByText('Network error: Failed to get data indicator').waitFor();
    await t.page.getByText('No Indicators Found').waitFor();
    await t.page.getByText('Showing 0 of 0 indicators').waitFor();
  });
});
