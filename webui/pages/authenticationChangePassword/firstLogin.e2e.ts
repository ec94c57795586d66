// The first-login steps after sign-in: password change, then terms, then home.
import type { Page } from 'playwright-core';
import { describe, test } from '../../../tests/e2e/harness.ts';

async function signIn(page: Page, username: string, password: string) {
  await page.getByText(/^Device \S+/).waitFor();
  await page.getByLabel('Username', { exact: true }).fill(username);
  await page.getByLabel('Password', { exact: true }).fill(password);
  await page.getByRole('button', { name: 'Sign In' }).click();
  await page.getByRole('button', { name: 'OK' }).click();
}

async function userData(page: Page): Promise<Record<string, string>> {
  return page.evaluate(() => JSON.parse(localStorage.getItem('currentUserData') ?? '{}') as Record<string, string>);
}

async function acceptTerms(page: Page) {
  await page.getByText('1. Acceptance of Terms').waitFor();
  await page.getByRole('checkbox').check();
  await page.getByRole('button', { name: 'Agree & Continue' }).click();
  await page.waitForURL('**/homepage');
}

describe('first login', () => {
  test('both steps pending: change page, then terms, then home', async ({ page, open, standin }) => {
    await open('/login');
    await signIn(page, 'newuser', 'Temp1234');
    await page.waitForURL('**/authenticationChangePassword');
    await page.getByText('Change Password Required').waitFor();

    // The page's own rules first: six letters are refused without a request.
    await page.getByLabel('New Password', { exact: true }).fill('abcdef');
    await page.getByLabel('Confirm New Password', { exact: true }).fill('abcdef');
    await page.getByRole('button', { name: 'Change Password' }).click();
    await page.getByText('Password must include both letters and numbers').waitFor();

    await page.getByLabel('New Password', { exact: true }).fill('Fresh2025');
    await page.getByLabel('Confirm New Password', { exact: true }).fill('Fresh2025');
    await page.getByLabel('Confirm New Password', { exact: true }).press('Enter');
    await page.waitForURL('**/termsConditions');
    const afterChange = await userData(page);
    if (afterChange.change_password_yn !== 'N' || afterChange.terms_conditions_yn !== 'N') {
      throw new Error(`after change: ${JSON.stringify(afterChange)}`);
    }
    const changes = await standin.log({ service: 'account', method: 'POST', path: '/manufacture/auth/changepassword' });
    if (changes.length !== 1) throw new Error(`${changes.length} change requests`);
    const body = changes[0]!.body as Record<string, unknown>;
    if (body.user_id !== 'USR00003' || body.updated_by !== 'USR00003' || Object.keys(body).length !== 3) {
      throw new Error(`change body keys: ${Object.keys(body).join()}`);
    }

    await acceptTerms(page);
    const done = await userData(page);
    if (done.terms_conditions_yn !== 'Y') throw new Error(`after terms: ${JSON.stringify(done)}`);
  });

  test('only the terms pending: terms, then home', async ({ page, open }) => {
    await open('/login');
    await signIn(page, 'terms', 'Terms1234');
    await page.waitForURL('**/termsConditions');
    await acceptTerms(page);
  });

  test('a refused terms acceptance keeps the box ticked and stays', async ({ page, open, standin }) => {
    await standin.answer('account', 'POST', '/auth/acceptterms', { json: { data: null, error: { code: 1, message: 'Terms service busy' } } });
    await open('/login');
    await signIn(page, 'terms', 'Terms1234');
    await page.waitForURL('**/termsConditions');
    await page.getByRole('checkbox').check();
    await page.getByRole('button', { name: 'Agree & Continue' }).click();
    await page.getByText('Terms service busy').waitFor();
    if (!(await page.getByRole('checkbox').isChecked())) throw new Error('box unticked');
    if ((await userData(page)).terms_conditions_yn !== 'N') throw new Error('record changed');
    if (!page.url().endsWith('/termsConditions')) throw new Error(`left to ${page.url()}`);
  });
});
