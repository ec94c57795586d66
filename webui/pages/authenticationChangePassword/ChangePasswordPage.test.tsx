import { describe, expect, it, vi } from 'vitest';
import { fireEvent, render, screen } from '@testing-library/react';
import { MemoryRouter, Route, Routes } from 'react-router-dom';
import { NotificationHost, notices$ } from '../../core/ui/notify.tsx';
import { afterDebounce, usePageTestLifecycle } from '../../core/testing/pageTest.ts';

const account = vi.hoisted(() => ({ changePassword: vi.fn() }));
vi.mock('../../core/services/AccountService.ts', () => ({ AccountService: account }));

const { default: ChangePasswordPage } = await import('./ChangePasswordPage.tsx');

const ok = (data: unknown) => ({ status: 200, headers: {}, data });
const noticeTexts = () => notices$.get().map((n) => String(n.content));
const user = (over: Record<string, string> = {}) =>
  JSON.stringify({
    user_id: 'U00001', username: 'op1', user_role: 'CLIENT_QC_OPERATOR', company_id: 'C001',
    change_password_yn: 'Y', terms_conditions_yn: 'N', ...over,
  });

function seed(over: Record<string, string | null> = {}) {
  const keys: Record<string, string | null> = {
    access_token: 'tok', UserID: 'U00001', Username: 'op1', UserRole: 'CLIENT_QC_OPERATOR',
    CompanyID: 'C001', currentUserData: user(), ...over,
  };
  for (const [k, v] of Object.entries(keys)) if (v !== null) localStorage.setItem(k, v);
}

function renderPage() {
  return render(
    <MemoryRouter initialEntries={['/authenticationChangePassword']}>
      <NotificationHost />
      <Routes>
        <Route path="/authenticationChangePassword" element={<ChangePasswordPage />} />
        <Route path="/termsConditions" element={<p>terms page</p>} />
        <Route path="/homepage" element={<p>home page</p>} />
      </Routes>
    </MemoryRouter>,
  );
}

async function submit(pw: string, confirm: string) {
  fireEvent.change(screen.getByLabelText(/^New Password/), { target: { value: pw } });
  fireEvent.change(screen.getByLabelText(/^Confirm New Password/), { target: { value: confirm } });
  fireEvent.click(screen.getByRole('button', { name: 'Change Password' }));
  await afterDebounce();
}

usePageTestLifecycle();

describe('forced password change', () => {
  it('sends the new password without the old one, marks the step done and hands over to the terms', async () => {
    seed();
    account.changePassword.mockResolvedValue(ok({ data: 'Password changed', error: { code: 0, message: '' } }));
    renderPage();
    expect(screen.getByText('User: op1')).toBeInTheDocument();
    await submit('abc123', 'abc123');
    expect(account.changePassword).toHaveBeenCalledWith(
      { user_id: 'U00001', user_password: 'abc123', updated_by: 'U00001' },
      'tok',
    );
    expect(JSON.parse(localStorage.getItem('currentUserData')!)).toMatchObject({
      change_password_yn: 'N', terms_conditions_yn: 'N',
    });
    expect(noticeTexts()).toContain('Password changed successfully');
    expect(screen.getByText('terms page')).toBeInTheDocument();
  });

  it('goes home when the terms are already accepted', async () => {
    seed({ currentUserData: user({ terms_conditions_yn: 'Y' }) });
    account.changePassword.mockResolvedValue(ok({ error: { code: 0 } }));
    renderPage();
    await submit('abc123', 'abc123');
    expect(screen.getByText('home page')).toBeInTheDocument();
  });

  it.each([
    ['six letters', 'abcdef', 'Password must include both letters and numbers'],
    ['101 characters', 'a1'.repeat(50) + 'b', 'Password must be between 6 and 100 characters'],
  ])('%s is refused on the page', async (_n, pw, notice) => {
    seed();
    renderPage();
    await submit(pw, pw);
    expect(noticeTexts()).toEqual([notice]);
    expect(account.changePassword).not.toHaveBeenCalled();
  });

  it.each([
    ['a refusal', () => account.changePassword.mockResolvedValue(ok({ error: { code: 1, message: 'Password reused' } })), 'Password reused'],
    ['a refusal without text', () => account.changePassword.mockResolvedValue(ok({ error: { code: 1, message: '' } })), 'Server error: Failed to change password'],
    ['a failed call', () => account.changePassword.mockRejectedValue(new Error('down')), 'Server error: Failed to change password'],
  ])('%s keeps the fields and the record', async (_n, arrange, notice) => {
    seed();
    arrange();
    renderPage();
    await submit('abc123', 'abc123');
    expect(noticeTexts()).toEqual([notice]);
    expect(localStorage.getItem('currentUserData')).toBe(user());
    expect(screen.getByLabelText(/^New Password/)).toHaveValue('abc123');
    expect(screen.getByRole('button', { name: 'Change Password' })).toBeEnabled();
  });

  it.each(['access_token', 'UserRole', 'CompanyID'])('shows only its background without %s', (missing) => {
    seed({ [missing]: null });
    renderPage();
    expect(screen.queryByText('Change Password Required')).toBeNull();
  });
});
