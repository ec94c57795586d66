// A company's user screens in Chromium against the stand-ins: a user added with a generated
// password, the edit that keeps a full factory among the choices, the operator's password reset
// refused and then done, and a list read that fails.
import assert from 'node:assert/strict';
import { describe, eventually, test, type E2E } from '../../../../tests/e2e/harness.ts';

const AUTH = '/manufacture/auth';
const path = (t: E2E) => new URL(t.page.url()).pathname;
const posts = (t: E2E, p: string) => t.standin.log({ service: 'account', method: 'POST', path: p });

async function openUser(t: E2E, id: string): Promise<void> {
  await t.open('/company/CMP00001/user', { session: {} });
  await t.page.getByRole('row', { name: new RegExp(id) }).getByRole('button', { name: 'View Details' }).click();
  await eventually('detail route', async () => path(t) === `/company/CMP00001/user/${id}`);
  await t.page.getByText(`Manage user information and permissions for ${id}`).waitFor();
}

describe('company user screens', () => {
  test('a user is added with the generated password; the one factory left is chosen', async (t) => {
    await t.context.grantPermissions(['clipboard-read', 'clipboard-write']);
    await t.open('/company/CMP00001/user/add', { session: {} });
    await t.page.getByText('*Factories with machine sets already assigned to 3 users will not appear in this list.').waitFor();
    await eventually('the company named', async () => (await t.page.getByRole('textbox', { name: 'Company' }).inputValue()) === 'CMP00001 - PT NUSANTARA FARMA');
    await t.page.getByText('FA000000001 - BEKASI QC LAB').waitFor();

    await t.page.getByRole('button', { name: 'Add User' }).click();
    await t.page.getByText('Please correct the errors in the form').waitFor();
    await t.page.getByText('Full name is required').waitFor();
    await t.page.getByText('Password is required').waitFor();
    assert.equal(await t.page.getByText('Confirm User Registration').count(), 0);

    await t.page.getByLabel('Full Name').pressSequentially('dian permata');
    await t.page.getByLabel('Username').pressSequentially('dian.p ');
    await t.page.getByLabel('Employee ID').pressSequentially('nip3001');
    await t.page.getByLabel('Email').pressSequentially('dian@nusantara');
    await t.page.getByLabel('Phone Number').click();
    await t.page.getByText('Invalid email format').waitFor();
    await t.page.getByLabel('Email').press('End');
    await t.page.getByLabel('Email').pressSequentially('farma.test');
    await t.page.getByLabel('Phone Number').pressSequentially('+62 811 000');

    await t.page.getByRole('button', { name: 'Generate' }).click();
    const generated = t.page.getByRole('dialog').filter({ hasText: 'Generated Password' });
    const password = (await generated.getByTestId('generated-password').innerText()).trim();
    assert.equal(password.length, 12);
    await generated.getByRole('button', { name: 'Copy password' }).click();
    await t.page.getByText('Password copied to clipboard').waitFor();
    assert.equal(await t.page.evaluate(() => navigator.clipboard.readText()), password);
    await generated.getByRole('button', { name: 'I Saved It' }).click();
    await t.page.getByText('Password generated and set. Remember to save it securely.').waitFor();
    assert.equal(await t.page.getByLabel('Password', { exact: true }).getAttribute('type'), 'password', 'hidden by default');
    await t.page.getByText('Generated password stored').waitFor();

    await t.page.getByLabel('Role').click();
    await t.page.getByRole('option', { name: 'CLIENT_QC_OPERATOR' }).click();
    await t.page.getByRole('button', { name: 'Add User' }).click();
    const confirm = t.page.getByRole('dialog').filter({ hasText: 'Confirm User Registration' });
    await confirm.getByText('Please review the user details before proceeding:').waitFor();
    await confirm.getByText('BEKASI QC LAB').waitFor();
    await confirm.getByRole('button', { name: 'Confirm Registration' }).click();
    await t.page.getByText('Success add user USR00011').waitFor();
    await eventually('back on the company', async () => path(t) === '/company/CMP00001');
    const [add] = await posts(t, `${AUTH}/addusercompany`);
    assert.deepEqual(add!.body, {
      company_id: 'CMP00001',
      factory_id: 'FA000000001',
      role_id: 'RL00005',
      user_fullname: 'DIAN PERMATA',
      username: 'dian.p',
      nip: 'NIP3001',
      email: 'dian@nusantarafarma.test',
      phone_number: '+62 811 000',
      user_password: password,
      user_id: 'USR00001',
    });
    assert.equal(add!.headers.authorization, 'e2e-session-token');
  });

  test('a user on a full factory keeps it among the choices and saves it', async (t) => {
    await openUser(t, 'USR00002');
    const factory = t.page.getByRole('combobox', { name: 'Factory' });
    await eventually('the factory shown', async () => (await factory.innerText()).includes('FA000000003 - BEKASI TABLET PLANT'));
    await t.page.getByRole('button', { name: 'Edit User' }).click();
    await factory.click();
    assert.deepEqual(await t.page.getByRole('option').allInnerTexts(), ['Select a factory', 'FA000000001 - BEKASI QC LAB', 'FA000000003 - BEKASI TABLET PLANT']);
    await t.page.keyboard.press('Escape');
    await t.page.getByLabel('Phone Number').fill('+62 812 9999');
    await t.page.getByRole('button', { name: 'Save Changes' }).click();
    await t.page.getByRole('dialog').getByText('You are about to update user:').waitFor();
    await t.page.getByRole('dialog').getByRole('button', { name: 'Update' }).click();
    await t.page.getByText('Success edit user USR00002').waitFor();
    const [edit] = await posts(t, `${AUTH}/editusercompany`);
    assert.deepEqual(edit!.body, {
      company_id: 'CMP00001',
      user_id: 'USR00002',
      user_fullname: 'BUDI SANTOSO',
      username: 'operator',
      nip: 'NIP1002',
      email: 'operator@velloran.test',
      phone_number: '+62 812 9999',
      is_active: 'Y',
      role_id: 'RL00005',
      company_name: 'PT NUSANTARA FARMA',
      factory_id: 'FA000000003',
      updated_by: 'USR00001',
    });
  });

  test('the password reset: a wrong operator password shows the service\'s message, the right one the temporary password', async (t) => {
    await openUser(t, 'USR00002');
    await t.page.getByRole('button', { name: 'Reset Password' }).click();
    const dialog = t.page.getByRole('dialog').filter({ hasText: 'Reset User Password' });
    const current = dialog.getByLabel('Current Password');
    await current.fill('Wrong123');
    await current.press('Enter');
    await t.page.getByText('Your current password is incorrect').waitFor();
    assert.equal(await t.page.getByText('Password Reset Successfully').count(), 0);
    assert.equal(await current.inputValue(), 'Wrong123', 'the dialog stays with what was typed');

    await current.fill('Admin123');
    await dialog.getByRole('button', { name: 'Reset Password' }).click();
    const done = t.page.getByRole('dialog').filter({ hasText: 'Password Reset Successfully' });
    const temporary = (await done.getByTestId('temporary-password').innerText()).trim();
    assert.equal(temporary.length, 10);
    await done.getByText('This temporary password will expire after first login. Make sure the user changes it immediately.').waitFor();
    const resets = await posts(t, `${AUTH}/generatepassword`);
    assert.deepEqual(resets.map((e) => e.body), [
      { user_id: 'USR00002', user_password: 'Wrong123', updated_by: 'USR00001' },
      { user_id: 'USR00002', user_password: 'Admin123', updated_by: 'USR00001' },
    ]);
    await done.getByRole('button', { name: 'Understood' }).click();
    await done.waitFor({ state: 'detached' });
  });

  test('the company user list answered with 500 shows its notice and an empty table', async (t) => {
    await t.standin.answer('account', 'GET', `${AUTH}/getusercompany`, { status: 500, json: { message: 'Internal Server Error' } });
    await t.open('/company/CMP00001/user', { session: {} });
    await t.page.getByText('Network error: Failed to get data company users').waitFor();
    await t.page.getByText('No Users Found').waitFor();
  });
});
