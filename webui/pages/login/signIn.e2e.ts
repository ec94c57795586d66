// Sign-in against the stand-in account service, from /login to the first page after it.
import type { Page } from 'playwright-core';
import { describe, eventually, test } from '../../../tests/e2e/harness.ts';

async function storage(page: Page): Promise<Record<string, string>> {
  return page.evaluate(() => ({ ...localStorage }));
}

async function signIn(page: Page, username: string, password: string) {
  // The device id arrives half a second after load; sign-in needs it.
  await page.getByText(/^Device \S+/).waitFor();
  await page.getByLabel('Username', { exact: true }).fill(username);
  await page.getByLabel('Password', { exact: true }).fill(password);
  await page.getByLabel('Password', { exact: true }).press('Enter');
}

async function fieldsKept(page: Page, username: string, password: string) {
  const name = await page.getByLabel('Username', { exact: true }).inputValue();
  const pw = await page.getByLabel('Password', { exact: true }).inputValue();
  if (name !== username || pw !== password) throw new Error(`fields changed: ${name} / ${pw}`);
}

describe('sign-in', () => {
  test('a full sign-in writes the session, loads the access list with the bare token and lands home', async ({ page, open, standin }) => {
    await open('/login');
    await page.getByText('Connection Status: CHECKING').waitFor();
    await signIn(page, 'admin', 'Admin123');
    await page.getByText('Session Information').waitFor();
    await page.getByText(/^Session Duration: 7 hours, 59 minutes/).waitFor();

    const s = await storage(page);
    for (const key of ['access_token', 'token_expiry', 'UserID', 'UserRole', 'CompanyID', 'Username', 'ListFactory',
      'FactoryID', 'FactoryName', 'FactoryClassificationID', 'FactoryClassificationName', 'assigned_factory',
      'loginResponseData', 'currentUserData', 'access_list', 'device_id']) {
      if (!(key in s)) throw new Error(`missing ${key}`);
    }
    if (s.UserID !== 'USR00001' || s.Username !== 'admin') throw new Error(`user keys: ${s.UserID} ${s.Username}`);
    if (!JSON.parse(s.access_list!).includes('VIEW_COMPANIES')) throw new Error('access list not stored');
    if (Object.values(s).some((v) => v.includes('Admin123'))) throw new Error('the password reached local storage');

    const [login] = await standin.log({ service: 'account', method: 'POST', path: '/auth/login' });
    const body = login!.body as Record<string, unknown>;
    if (body.local_factory_id !== 'FA000000001' || body.device_id !== s.device_id) {
      throw new Error(`sign-in body: ${JSON.stringify({ ...body, password: undefined })}`);
    }
    const [access] = await standin.log({ service: 'account', method: 'GET', path: '/auth/getuseraccesslist' });
    if (access!.headers.authorization !== s.access_token) throw new Error(`Authorization: ${access!.headers.authorization}`);

    await page.getByRole('button', { name: 'OK' }).click();
    await page.waitForURL('**/homepage');
  });

  test('"NEED_SETTING" signs in like "TRUE"', async ({ page, open }) => {
    await open('/login');
    await signIn(page, 'operator', 'Operator123');
    await page.getByRole('button', { name: 'OK' }).click();
    await page.waitForURL('**/homepage');
    const s = await storage(page);
    if (s.UserRole !== 'CLIENT_QC_OPERATOR' || !s.access_list || !s.ListFactory) throw new Error('session keys missing');
    if ('FactoryID' in s) throw new Error('no assigned factory, yet FactoryID was written');
  });

  test('a refused answer that carries a token writes nothing and keeps the fields', async ({ page, open, standin }) => {
    await standin.answer('account', 'POST', '/auth/login', {
      headers: { token: 'should-not-be-kept' },
      json: { data: { status: 'FALSE', message: 'Account is locked', userid: 'USR00001' }, error: { code: 0, message: '' } },
    });
    await open('/login');
    await signIn(page, 'admin', 'Admin123');
    await page.getByText('Account is locked').waitFor();
    const keys = Object.keys(await storage(page));
    if (keys.join() !== 'device_id') throw new Error(`keys written: ${keys.join()}`);
    if ((await standin.log({ path: '/auth/getuseraccesslist' })).length) throw new Error('access list was asked for');
    await fieldsKept(page, 'admin', 'Admin123');
  });

  test('an unreachable account service shows the connection notices and keeps the fields', async ({ page, open, standin }) => {
    await standin.answer('account', 'GET', '/auth/checkconnection', { fault: 'close' });
    await open('/login');
    await signIn(page, 'admin', 'Admin123');
    await page.getByText('Cannot connect to server. Please check your internet connection.').waitFor();
    await page.getByText('Connection Status: DISCONNECTED').waitFor();
    await fieldsKept(page, 'admin', 'Admin123');
    if ((await standin.log({ path: '/auth/login' })).length) throw new Error('sign-in was sent');
    await eventually('Sign In enabled again', () => page.getByRole('button', { name: 'Sign In' }).isEnabled());
  });

  test('an optional update lets the user sign in after "Update Later"', async ({ page, open, standin }) => {
    const created = new Date(Date.now() - 2 * 86_400_000);
    await standin.answer('account', 'GET', '/auth/getversion', {
      json: { data: [{ version: '1.01.00', force_update: 'N', link: '', created_at: created.toISOString() }], error: { code: 0, message: '' } },
    });
    await open('/login');
    await signIn(page, 'admin', 'Admin123');
    await page.getByText('New Version Available').waitFor();
    if ((await standin.log({ path: '/auth/login' })).length) throw new Error('signed in before the dialog was answered');
    await page.getByRole('button', { name: 'Update Later' }).click();
    await page.getByText('Session Information').waitFor();
  });
});
