import { describe, expect, it, vi } from 'vitest';
import { fireEvent, render, screen } from '@testing-library/react';
import { MemoryRouter, Route, Routes } from 'react-router-dom';
import { NotificationHost, notices$ } from '../../core/ui/notify.tsx';
import { afterDebounce, usePageTestLifecycle } from '../../core/testing/pageTest.ts';

const auth = vi.hoisted(() => ({ sendOtp: vi.fn() }));
vi.mock('../../core/services/AuthService.ts', () => ({ AuthService: auth }));

const { default: SendOtpPage } = await import('./SendOtpPage.tsx');

const ok = (data: unknown) => ({ status: 200, headers: {}, data });
const noticeTexts = () => notices$.get().map((n) => String(n.content));

function renderPage() {
  return render(
    <MemoryRouter initialEntries={['/sendOTP']}>
      <NotificationHost />
      <Routes>
        <Route path="/sendOTP" element={<SendOtpPage />} />
        <Route path="/forgotPassword" element={<p>reset page</p>} />
      </Routes>
    </MemoryRouter>,
  );
}

async function sendWith(address: string) {
  fireEvent.change(screen.getByLabelText(/^Email Address/), { target: { value: address } });
  fireEvent.keyDown(screen.getByLabelText(/^Email Address/), { key: 'Enter' });
  await afterDebounce();
}

usePageTestLifecycle();

describe('send code page', () => {
  it('sends the address, keeps it as typed and opens the reset page', async () => {
    auth.sendOtp.mockResolvedValue(ok({ error: { code: 0, message: '' } }));
    renderPage();
    await sendWith('First.Last@Example.com');
    expect(auth.sendOtp).toHaveBeenCalledWith('First.Last@Example.com');
    expect(localStorage.getItem('reset_email')).toBe('First.Last@Example.com');
    expect(noticeTexts()).toContain('OTP sent via notification to your App');
    expect(screen.getByText('reset page')).toBeInTheDocument();
  });

  it.each([
    [' user@example.com', 'Please enter a valid email address'],
    ['user@example', 'Please enter a valid email address'],
  ])('%j is refused on the page', async (address, notice) => {
    renderPage();
    await sendWith(address);
    expect(noticeTexts()).toEqual([notice]);
    expect(auth.sendOtp).not.toHaveBeenCalled();
  });

  it.each([
    ['a refusal', () => auth.sendOtp.mockResolvedValue(ok({ error: { code: 404, message: 'Email not registered' } })), 'Email not registered'],
    ['a refusal without text', () => auth.sendOtp.mockResolvedValue(ok({ error: { code: 1 } })), 'Failed to send OTP'],
    ['a failed call', () => auth.sendOtp.mockRejectedValue(new Error('down')), 'Network error: Failed to send OTP'],
  ])('%s stores nothing and keeps the address', async (_n, arrange, notice) => {
    arrange();
    renderPage();
    await sendWith('user@example.com');
    expect(noticeTexts()).toEqual([notice]);
    expect(localStorage.getItem('reset_email')).toBeNull();
    expect(screen.getByLabelText(/^Email Address/)).toHaveValue('user@example.com');
    expect(screen.getByRole('button', { name: 'Send OTP' })).toBeEnabled();
  });

  it('the button waits for an address', () => {
    renderPage();
    expect(screen.getByRole('button', { name: 'Send OTP' })).toBeDisabled();
  });
});
