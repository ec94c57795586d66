// The permission module list in Chromium against the stand-in account service: a module typed in
// lower case is sent in upper case (a refusal keeps it typed), a new one empties the dialog that
// stays open, a delete, and a list read that fails.
import assert from 'node:assert/strict';
import { describe, test } from '../../../tests/e2e/harness.ts';

const AUTH = '/manufacture/auth';

describe('permission module list', () => {
  test('creates in upper case, keeps a refused name, deletes', async (t) => {
    await t.open('/module', { session: {} });
    await t.page.getByText(/^Showing 10 of \d+ modules$/).waitFor();
    await t.page.getByRole('button', { name: 'Add New Module' }).click();
    const dialog = t.page.getByRole('dialog');
    const name = dialog.getByLabel('Module Name *');
    await name.pressSequentially('view_user');
    assert.equal(await name.inputValue(), 'VIEW_USER');
    await dialog.getByRole('button', { name: 'Create Module' }).click();
    const confirm = () => t.page.getByRole('dialog').filter({ hasText: 'Confirm Module Creation' });
    await confirm().getByText('VIEW_USER').waitFor();
    await confirm().getByRole('button', { name: 'Confirm' }).click();
    await t.page.getByText('Module VIEW_USER already exists').waitFor();
    await confirm().waitFor({ state: 'detached' });
    assert.equal(await name.inputValue(), 'VIEW_USER', 'a refusal keeps what was typed');

    await name.fill('');
    await name.pressSequentially('view_reports');
    await dialog.getByRole('button', { name: 'Create Module' }).click();
    await confirm().getByRole('button', { name: 'Confirm' }).click();
    await t.page.getByText('Success add module').waitFor();
    assert.equal(await name.inputValue(), '', 'a success empties the dialog');
    const saves = await t.standin.log({ service: 'account', method: 'POST', path: `${AUTH}/savemodule` });
    assert.deepEqual(saves.map((e) => e.body), [
      { module_name: 'VIEW_USER', user_id: 'USR00001' },
      { module_name: 'VIEW_REPORTS', user_id: 'USR00001' },
    ]);
    await dialog.getByRole('button', { name: 'Cancel' }).click();

    await t.page.getByPlaceholder('Search by Module Name...').fill('VIEW_REPORTS');
    await t.page.getByRole('button', { name: 'SEARCH', exact: true }).click();
    await t.page.getByRole('row', { name: /VIEW_REPORTS/ }).getByRole('button', { name: 'Delete Module' }).click();
    const del = t.page.getByRole('dialog');
    await del.getByText('You are about to delete the following module:').waitFor();
    await del.getByRole('button', { name: 'Delete Module' }).click();
    await t.page.getByText('Success delete module').waitFor();
    const [gone] = await t.standin.log({ service: 'account', method: 'POST', path: `${AUTH}/deletemodule` });
    assert.deepEqual(gone!.body, { module_name: 'VIEW_REPORTS' });
  });

  test('a module list answered with non-JSON shows its notice and an empty table', async (t) => {
    await t.standin.answer('account', 'GET', `${AUTH}/getmodules`, { text: '<html>Bad Gateway</html>', contentType: 'text/html' });
    await t.open('/module', { session: {} });
    await t.page.getByText('Server error: Failed to get data modules').waitFor();
    await t.page.getByText('No Modules Found').waitFor();
  });
});
