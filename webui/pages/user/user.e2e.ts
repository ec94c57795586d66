// The user screens in Chromium against the stand-ins: names of roles past the first ten, the
// status switch, a registration with its rules, a company change that empties the factories and
// lists the new company's, and a user list that fails.
import assert from 'node:assert/strict';
import { describe, eventually, test, type E2E } from '../../../tests/e2e/harness.ts';

const AUTH = '/manufacture/auth';
const M = '/manufacture/master';
const path = (t: E2E) => new URL(t.page.url()).pathname;
const posts = (t: E2E, p: string) => t.standin.log({ service: 'account', method: 'POST', path: p });

async function choose(t: E2E, label: string, typed: string, option: string): Promise<void> {
  const box = t.page.getByRole('combobox', { name: label });
  await box.click();
  await box.fill(typed);
  await t.page.getByRole('option', { name: option }).click();
}

describe('user screens', () => {
  test('the list names companies and every role; the switch turns a user active in place', async (t) => {
    await t.open('/user', { session: {} });
    await t.page.getByText('Showing 10 of 10 users').waitFor();
    const tono = t.page.getByRole('row', { name: /USR00009/ });
    await tono.getByText('CLIENT_SUPERVISOR').waitFor();
    await tono.getByText('PT SEHAT SENTOSA LAB').waitFor();
    const [roles] = await t.standin.log({ service: 'account', path: `${AUTH}/getroles` });
    assert.equal(roles!.query, 'current_role_id=&current_role_name=&keyword=&page=1&limit=0', 'every role, not the first ten');
    const [users] = await t.standin.log({ service: 'account', path: `${AUTH}/getusers` });
    assert.equal(users!.query, 'company_id=&keyword=&page=1&limit=10');

    const rudi = t.page.getByRole('row', { name: /USR00005/ });
    await rudi.getByText('INACTIVE').waitFor();
    await t.standin.clearLog();
    await rudi.getByLabel('Active USR00005').click();
    await t.page.getByRole('dialog').getByText('Are you sure you want to make this user ACTIVE?').waitFor();
    await t.page.getByRole('dialog').getByRole('button', { name: 'Yes' }).click();
    await t.page.getByText('User USR00005 activated successfully').waitFor();
    await rudi.getByText('ACTIVE', { exact: true }).first().waitFor();
    const log = await t.standin.log({ service: 'account' });
    assert.deepEqual(log.map((e) => [e.path, e.body]), [[`${AUTH}/activateusercompany`, { user_id: 'USR00005', updated_by: 'USR00001' }]]);
  });

  test('registration: a 5-character password is refused; the account is registered with a role past the tenth', async (t) => {
    await t.open('/user/add', { session: {} });
    await t.page.getByLabel('Full Name').pressSequentially('eko prasetyo');
    await t.page.getByLabel('Username').pressSequentially(' eko.p');
    await t.page.getByLabel('Email').pressSequentially('eko@velloran.test');
    await t.page.getByLabel('Password', { exact: true }).fill('abcde');
    await choose(t, 'Company', 'sehat', 'CMP00002 - PT SEHAT SENTOSA LAB');
    await choose(t, 'Role', 'analyst', 'CLIENT_ANALYST');
    await t.page.getByRole('button', { name: 'Register User' }).click();
    await t.page.getByText('Password must be at least 6 characters').waitFor();
    assert.equal(await t.page.getByText('Confirm User Registration').count(), 0);

    await t.page.getByRole('button', { name: 'Generate' }).click();
    const generated = t.page.getByRole('dialog').filter({ hasText: 'Generated Password' });
    const password = (await generated.getByTestId('generated-password').innerText()).trim();
    await generated.getByRole('button', { name: 'I Saved It' }).click();
    await t.page.getByRole('button', { name: 'Register User' }).click();
    const confirm = t.page.getByRole('dialog').filter({ hasText: 'Confirm User Registration' });
    await confirm.getByText('CLIENT_ANALYST').waitFor();
    await confirm.getByRole('button', { name: 'Confirm Registration' }).click();
    await t.page.getByText('Success register user USR00011').waitFor();
    await eventually('back on the list', async () => path(t) === '/user');
    const [add] = await posts(t, `${AUTH}/registration`);
    assert.deepEqual(add!.body, {
      company_id: 'CMP00002',
      user_id: 'USR00001',
      user_fullname: 'EKO PRASETYO',
      username: 'eko.p',
      nip: '',
      email: 'eko@velloran.test',
      phone_number: '',
      is_active: 'Y',
      role_id: 'RL00012',
      user_password: password,
    });
  });

  test('another company in edit mode drops the factories; the picker lists the new company\'s; all is saved', async (t) => {
    await t.open('/user', { session: {} });
    await t.page.getByRole('row', { name: /USR00001/ }).getByRole('button', { name: 'View Details' }).click();
    await eventually('detail route', async () => path(t) === '/user/USR00001');
    const factories = t.page.getByRole('table').last();
    await factories.getByText('BEKASI QC LAB').waitFor();
    await t.page.getByRole('button', { name: 'Edit User' }).click();

    await choose(t, 'Company', 'sehat', 'CMP00002 - PT SEHAT SENTOSA LAB');
    await factories.getByText('No factories assigned to this user').waitFor();
    await t.page.getByRole('button', { name: 'Add Factory' }).click();
    const picker = t.page.getByRole('dialog');
    await picker.getByText('Select factories to assign to this user').waitFor();
    await picker.getByRole('row', { name: /FA000000002/ }).waitFor();
    assert.equal(await picker.getByRole('row', { name: /FA000000001/ }).count(), 0, 'the old company\'s factories are not listed');
    const [read] = (await t.standin.log({ service: 'main', path: `${M}/getfactoriesbycompany` })).slice(-1);
    assert.equal(read!.query, 'company_id=CMP00002&keyword=&page=1&limit=5');
    await picker.getByLabel('Select FA000000002').check();
    await picker.getByRole('button', { name: 'Add Selected Factories' }).click();
    await factories.getByText('CIKARANG QC LAB').waitFor();

    await t.page.getByRole('button', { name: 'Save Changes' }).click();
    await t.page.getByRole('dialog').getByText('You are about to update user:').waitFor();
    await t.page.getByRole('dialog').getByRole('button', { name: 'Update' }).click();
    await t.page.getByText('Success edit user USR00001').waitFor();
    const [edit] = await posts(t, `${AUTH}/edituser`);
    assert.deepEqual(edit!.body, {
      user_id: 'USR00001',
      user_fullname: 'DEWI LESTARI',
      username: 'admin',
      nip: 'NIP1001',
      email: 'admin@velloran.test',
      phone_number: '+62 812 5550 1001',
      is_active: 'Y',
      company_id: 'CMP00002',
      role_id: 'RL00001',
      company_name: 'PT SEHAT SENTOSA LAB',
      factory_details: [{ factory_id: 'FA000000002', factory_name: 'CIKARANG QC LAB' }],
      updated_by: 'USR00001',
    });
    for (const e of (await t.standin.log({ service: 'account' })).filter((x) => x.path.startsWith(`${AUTH}/`))) {
      assert.equal(e.headers.authorization, 'e2e-session-token', `${e.method} ${e.path}`);
    }
  });

  test('the user list answered with 500 shows its notice and an empty table', async (t) => {
    await t.standin.answer('account', 'GET', `${AUTH}/getusers`, { status: 500, json: { message: 'Internal Server Error' } });
    await t.open('/user', { session: {} });
    await t.page.getByText('Network error: Failed to get data users').waitFor();
    await t.page.getByText('No Users Found').waitFor();
    await t.page.getByText('Showing 0 of 0 users').waitFor();
  });
});
