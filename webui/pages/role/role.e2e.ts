// The role screens in Chromium against the stand-in account service: a refused creation that
// keeps the typed name, the modules of a role chosen in the picker and saved, a list read that
// fails; every administration request says who asks.
import assert from 'node:assert/strict';
import { describe, eventually, test, type E2E } from '../../../tests/e2e/harness.ts';

const AUTH = '/manufacture/auth';
const path = (t: E2E) => new URL(t.page.url()).pathname;

/** Every request of the administration family went out with the session token, bare. */
async function allAuthorized(t: E2E): Promise<void> {
  const admin = (await t.standin.log({ service: 'account' })).filter((e) => e.path.startsWith(`${AUTH}/`));
  assert.ok(admin.length > 0, 'administration requests were made');
  for (const e of admin) assert.equal(e.headers.authorization, 'e2e-session-token', `${e.method} ${e.path}`);
}

describe('role screens', () => {
  test('a refused creation keeps the typed name; a created role empties the dialog, which stays open', async (t) => {
    await t.open('/role', { session: {} });
    await t.page.getByText('Showing 10 of 12 roles').waitFor();
    await t.page.getByRole('button', { name: 'Add New Role' }).click();
    const dialog = t.page.getByRole('dialog');
    await dialog.getByText('Create a new user role with specific permissions').waitFor();
    const name = dialog.getByLabel('Role Name *');
    await name.pressSequentially('auditor');
    assert.equal(await name.inputValue(), 'AUDITOR');
    await dialog.getByRole('button', { name: 'Create Role' }).click();
    const confirm = t.page.getByRole('dialog').filter({ hasText: 'Confirm Role Creation' });
    await confirm.getByText('Not Required').waitFor();
    await confirm.getByRole('button', { name: 'Confirm' }).click();
    await t.page.getByText('Role AUDITOR already exists').waitFor();
    await confirm.waitFor({ state: 'detached' });
    assert.equal(await name.inputValue(), 'AUDITOR', 'the refused name stays');

    await name.fill('QA LEAD');
    await dialog.getByLabel('Factory Check Required').click();
    await t.page.getByRole('option', { name: 'REQUIRED', exact: true }).click();
    await dialog.getByRole('button', { name: 'Create Role' }).click();
    await t.page.getByRole('dialog').filter({ hasText: 'Confirm Role Creation' }).getByText('Required', { exact: true }).waitFor();
    await t.page.getByRole('dialog').filter({ hasText: 'Confirm Role Creation' }).getByRole('button', { name: 'Confirm' }).click();
    await t.page.getByText('Success add role RL00013').waitFor();
    await eventually('the dialog emptied', async () => (await name.inputValue()) === '');
    await t.page.getByText('Showing 10 of 13 roles').waitFor();
    await dialog.getByText('Create a new user role with specific permissions').waitFor();
    assert.equal(await dialog.getByLabel('Factory Check Required').innerText(), 'NOT REQUIRED', 'the dialog stays open, emptied');
    const saves = await t.standin.log({ service: 'account', method: 'POST', path: `${AUTH}/saverole` });
    assert.deepEqual(saves.map((e) => e.body), [
      { role_name: 'AUDITOR', need_check_factory: 'N', module_details: '', user_id: 'USR00001' },
      { role_name: 'QA LEAD', need_check_factory: 'Y', module_details: '', user_id: 'USR00001' },
    ]);
    await allAuthorized(t);
  });

  test('modules of a role: the picker starts with the role\'s ticked, its choice becomes the list, which is saved whole', async (t) => {
    await t.open('/role', { session: {} });
    await t.page.getByRole('row', { name: /RL00010/ }).getByRole('button', { name: 'View Role Details' }).click();
    await eventually('detail route', async () => path(t) === '/role/RL00010');
    await t.page.getByText('Manage role permissions and access controls for RL00010').waitFor();
    await eventually('role shown', async () => (await t.page.getByLabel('Role Name').inputValue()) === 'CLIENT_VIEWER');
    const assigned = t.page.getByRole('table').last();
    await assigned.getByText('VIEW_ANALYSIS').waitFor();
    assert.equal(await t.page.getByRole('button', { name: 'Add Module' }).count(), 0, 'no picker in view mode');

    await t.page.getByRole('button', { name: 'Edit Role' }).click();
    await t.page.getByRole('button', { name: 'Add Module' }).click();
    const picker = t.page.getByRole('dialog');
    await picker.getByText('Select modules to assign to RL00010').waitFor();
    await picker.getByPlaceholder('Search by module name...').pressSequentially('view_a');
    await picker.getByPlaceholder('Search by module name...').press('Enter');
    await picker.getByRole('row', { name: /VIEW_ANALYSIS/ }).waitFor();
    assert.equal(await picker.getByLabel('Select VIEW_ANALYSIS').isChecked(), true, 'the role\'s module is ticked');
    const [search] = (await t.standin.log({ service: 'account', path: `${AUTH}/getmodules` })).slice(-1);
    assert.equal(search!.query, 'keyword=VIEW_A&page=1&limit=5');
    const other = picker.getByRole('row').nth(1);
    const otherName = (await other.getByRole('cell').first().innerText()).trim();
    assert.notEqual(otherName, 'VIEW_ANALYSIS');
    await picker.getByLabel(`Select ${otherName}`).check();
    await picker.getByRole('button', { name: 'Add Selected Module' }).click();
    await t.page.getByText('Module added successfully').waitFor();
    await assigned.getByText(otherName).waitFor();

    await assigned.getByRole('row', { name: /VIEW_ANALYSIS/ }).getByRole('button', { name: 'Remove Module' }).click();
    await t.page.getByText('Module removed successfully').waitFor();
    await t.page.getByRole('button', { name: 'Save Changes' }).click();
    const update = t.page.getByRole('dialog');
    await update.getByText('You are about to update role:').waitFor();
    await update.getByRole('button', { name: 'Update' }).click();
    await t.page.getByText('Success edit role RL00010').waitFor();
    await t.page.getByText('View Mode').waitFor();
    const [save] = await t.standin.log({ service: 'account', method: 'POST', path: `${AUTH}/saverole` });
    assert.deepEqual(save!.body, { role_id: 'RL00010', role_name: 'CLIENT_VIEWER', need_check_factory: 'N', module_details: [{ module_name: otherName }], user_id: 'USR00001' });
    await allAuthorized(t);
  });

  test('the role list answered with 500 shows its notice and an empty table', async (t) => {
    await t.standin.answer('account', 'GET', `${AUTH}/getroles`, { status: 500, json: { message: 'Internal Server Error' } });
    await t.open('/role', { session: {} });
    await t.page.getByText('Network error: Failed to get data role').waitFor();
    await t.page.getByText('No Roles Found').waitFor();
    await t.page.getByText('Showing 0 of 0 roles').waitFor();
  });
});
