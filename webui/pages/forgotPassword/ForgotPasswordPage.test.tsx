import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { MemoryRouter, Route, Routes } from 'react-router-dom';
import { NotificationHost, notices$ } from '../../core/ui/notify.tsx';

const auth = vi.hoisted(() => ({ sendOtp: vi.fn(), resetPassword: vi.fn() }));
vi.mock('../../core/services/AuthService.ts', () => ({ AuthService: auth }));

const { default: ForgotPasswordPage } = await import('./ForgotPasswordPage.tsx');

const ok = (data: unknown) => ({ status: 200, headers: {}, data });
const noticeTexts = () => notices$.get().map((n) => String(n.content));

function renderPage() {
  return render(
    <MemoryRouter initialEntries={['/forgotPassword']}>
      <NotificationHost />
      <Routes>
        <Route path="/forgotPassword" element={<ForgotPasswordPage />} />
        <Route path="/login" element={<p>login page</p>} />
      </Routes>
    </MemoryRouter>,
  );
}

const field = (label: RegExp) => screen.getByLabelText(label);
function fill(otp: string, pw: string, confirm: string) {
  fireEvent.change(field(/^OTP Code/), { target: { value: otp } });
  fireEvent.change(field(/^New Password/), { target: { value: pw } });
  fireEvent.change(field(/^Confirm Password/), { target: { value: confirm } });
}

/** Runs pending timers (debounce, countdown) and lets the answers settle. */
async function advance(ms: number) {
  await act(async () => {
    await vi.advanceTimersByTimeAsync(ms);
  });
}

beforeEach(() => {
  vi.useFakeTimers();
  localStorage.clear();
  notices$.dismissAll();
  localStorage.setItem('reset_email', 'User@Example.com');
});

afterEach(() => {
  cleanup();
  vi.useRealTimers();
  vi.clearAllMocks();
});

describe('reset page', () => {
  it('keeps only the first six digits of what is typed or pasted', () => {
    renderPage();
    fireEvent.change(field(/^OTP Code/), { target: { value: 'abc' } });
    expect(field(/^OTP Code/)).toHaveValue('');
    fireEvent.change(field(/^OTP Code/), { target: { value: '1a2b3c4d5e6f7' } });
    expect(field(/^OTP Code/)).toHaveValue('123456');
  });

  it('resets with the stored address, removes it and returns to sign-in after 2 s', async () => {
    auth.resetPassword.mockResolvedValue(ok({ data: 'ok', error: { code: 0, message: '' } }));
    renderPage();
    expect(screen.getByText('User@Example.com')).toBeInTheDocument();
    fill('123456', 'newpass1', 'newpass1');
    fireEvent.keyDown(field(/^Confirm Password/), { key: 'Enter' });
    await advance(400);
    expect(auth.resetPassword).toHaveBeenCalledWith({ email: 'User@Example.com', otp: '123456', new_password: 'newpass1' });
    expect(noticeTexts()).toContain('Password reset successfully');
    expect(localStorage.getItem('reset_email')).toBeNull();
    await advance(1900);
    expect(screen.queryByText('login page')).toBeNull();
    await advance(100);
    expect(screen.getByText('login page')).toBeInTheDocument();
  });

  it.each([
    ['a refusal', () => auth.resetPassword.mockResolvedValue(ok({ error: { code: 1, message: 'OTP expired' } })), 'OTP expired'],
    ['a refusal without text', () => auth.resetPassword.mockResolvedValue(ok({ error: { code: 1, message: '' } })), 'Failed to reset password'],
    ['a failed call', () => auth.resetPassword.mockRejectedValue(new Error('down')), 'Network error: Failed to reset password'],
  ])('%s keeps the fields and the stored address', async (_n, arrange, notice) => {
    arrange();
    renderPage();
    fill('123456', 'newpass1', 'newpass1');
    fireEvent.click(screen.getByRole('button', { name: 'Reset Password' }));
    await advance(400);
    expect(noticeTexts()).toEqual([notice]);
    expect(field(/^OTP Code/)).toHaveValue('123456');
    expect(field(/^New Password/)).toHaveValue('newpass1');
    expect(localStorage.getItem('reset_email')).toBe('User@Example.com');
    expect(screen.getByRole('button', { name: 'Reset Password' })).toBeEnabled();
  });

  it('refuses a five-character password on the page', async () => {
    renderPage();
    fill('123456', 'abc12', 'abc12');
    fireEvent.click(screen.getByRole('button', { name: 'Reset Password' }));
    await advance(400);
    expect(noticeTexts()).toEqual(['Password must be at least 6 characters']);
    expect(auth.resetPassword).not.toHaveBeenCalled();
  });

  it('offers "Resend OTP" after 30 s and again 30 s after a successful resend, not after a failed one', async () => {
    renderPage();
    expect(screen.getByText('Resend OTP in 30s')).toBeInTheDocument();
    await advance(29_000);
    expect(screen.getByText('Resend OTP in 1s')).toBeInTheDocument();
    await advance(1_000);

    auth.sendOtp.mockRejectedValueOnce(new Error('down'));
    fireEvent.click(screen.getByRole('button', { name: 'Resend OTP' }));
    await advance(400);
    expect(noticeTexts()).toEqual(['Network error: Failed to resend OTP']);
    expect(screen.getByRole('button', { name: 'Resend OTP' })).toBeEnabled();

    auth.sendOtp.mockResolvedValueOnce(ok({ error: { code: 0 } }));
    fireEvent.click(screen.getByRole('button', { name: 'Resend OTP' }));
    await advance(400);
    expect(auth.sendOtp).toHaveBeenLastCalledWith('User@Example.com');
    expect(noticeTexts()).toEqual(['OTP resent via notification to your App']);
    expect(screen.getByText('Resend OTP in 30s')).toBeInTheDocument();
  });

  it('without a stored address sends no email and offers no resend', async () => {
    localStorage.removeItem('reset_email');
    auth.resetPassword.mockResolvedValue(ok({ error: { code: 1, message: 'Email required' } }));
    renderPage();
    expect(screen.queryByText(/Reset password for:/)).toBeNull();
    await advance(30_000);
    expect(screen.getByRole('button', { name: 'Resend OTP' })).toBeDisabled();
    fill('123456', 'newpass1', 'newpass1');
    fireEvent.click(screen.getByRole('button', { name: 'Reset Password' }));
    await advance(400);
    expect(auth.resetPassword).toHaveBeenCalledWith({ otp: '123456', new_password: 'newpass1' });
  });

  it('"Back to Login" removes the stored address', () => {
    renderPage();
    fireEvent.click(screen.getByRole('button', { name: 'Back to Login' }));
    expect(localStorage.getItem('reset_email')).toBeNull();
    expect(screen.getByText('login page')).toBeInTheDocument();
  });
});
