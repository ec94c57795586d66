// Password recovery with a one-time code, from /sendOTP back to /login and a sign-in with the new password.
import { describe, test } from '../../../tests/e2e/harness.ts';

// The stand-in's development code for every address it sends one to.
const CODE = '123456';

describe('password recovery', () => {
  test('sends a code, resets the password and signs in with it', async ({ page, open, standin }) => {
    await open('/login');
    await page.getByText('Forgot Password?').click();
    await page.waitForURL('**/sendOTP');

    await page.getByLabel('Email Address').fill('operator@velloran');
    await page.getByRole('button', { name: 'Send OTP' }).click();
    await page.getByText('Please enter a valid email address').waitFor();

    await page.getByLabel('Email Address').fill('operator@velloran.test');
    await page.getByLabel('Email Address').press('Enter');
    await page.waitForURL('**/forgotPassword');
    await page.getByText('operator@velloran.test', { exact: true }).waitFor();
    await page.getByText(/^Resend OTP in \d+s$/).waitFor();
    const sent = await standin.log({ service: 'account', method: 'GET', path: '/auth/sendotp' });
    if (sent.length !== 1 || !sent[0]!.query.includes('email=operator%40velloran.test')) {
      throw new Error(`send requests: ${sent.map((e) => e.query).join(' | ')}`);
    }

    await page.getByLabel('OTP Code').fill(`${CODE}9x`);
    if ((await page.getByLabel('OTP Code').inputValue()) !== CODE) throw new Error('code field kept more than six digits');
    await page.getByLabel('OTP Code').press('Enter');
    await page.getByLabel('New Password').fill('Recovered1');
    await page.getByLabel('New Password').press('Enter');
    await page.getByLabel('Confirm Password').fill('Recovered1');
    await page.getByLabel('Confirm Password').press('Enter');
    await page.getByText('Password reset successfully').waitFor();
    await page.waitForURL('**/login');
    const left = await page.evaluate(() => localStorage.getItem('reset_email'));
    if (left !== null) throw new Error('reset_email kept after the reset');

    await page.getByText(/^Device \S+/).waitFor();
    await page.getByLabel('Username', { exact: true }).fill('operator');
    await page.getByLabel('Password', { exact: true }).fill('Recovered1');
    await page.getByRole('button', { name: 'Sign In' }).click();
    await page.getByText('Session Information').waitFor();
  });

  test('a wrong code is refused and the page keeps what was typed', async ({ page, open }) => {
    await open('/sendOTP');
    await page.getByLabel('Email Address').fill('admin@velloran.test');
    await page.getByRole('button', { name: 'Send OTP' }).click();
    await page.waitForURL('**/forgotPassword');
    await page.getByLabel('OTP Code').fill('654321');
    await page.getByLabel('New Password').fill('Another1');
    await page.getByLabel('Confirm Password').fill('Another1');
    await page.getByRole('button', { name: 'Reset Password' }).click();
    await page.getByText('Invalid or expired OTP').waitFor();
    if ((await page.getByLabel('OTP Code').inputValue()) !== '654321') throw new Error('code lost');
    const kept = await page.evaluate(() => localStorage.getItem('reset_email'));
    if (kept !== 'admin@velloran.test') throw new Error(`reset_email: ${kept}`);
  });
});
