import { describe, expect, it, vi } from 'vitest';
import { fireEvent, render, screen } from '@testing-library/react';
import { MemoryRouter, Route, Routes } from 'react-router-dom';
import { NotificationHost, notices$ } from '../../core/ui/notify.tsx';
import { TERMS_SECTIONS } from './termsSections.ts';
import { afterDebounce, usePageTestLifecycle } from '../../core/testing/pageTest.ts';

const auth = vi.hoisted(() => ({ acceptTerms: vi.fn() }));
vi.mock('../../core/services/AuthService.ts', () => ({ AuthService: auth }));

const { default: TermsPage } = await import('./TermsPage.tsx');

const ok = (data: unknown) => ({ status: 200, headers: {}, data });
const noticeTexts = () => notices$.get().map((n) => String(n.content));
const user = (over: Record<string, string> = {}) =>
  JSON.stringify({
    user_id: 'U00001', username: 'op1', user_role: 'ADMIN', company_id: 'C001',
    change_password_yn: 'N', terms_conditions_yn: 'N', ...over,
  });

function seed(userData = user()) {
  const keys = { access_token: 'tok', UserID: 'U00001', UserRole: 'ADMIN', CompanyID: 'C001', currentUserData: userData };
  for (const [k, v] of Object.entries(keys)) localStorage.setItem(k, v);
}

function renderPage() {
  return render(
    <MemoryRouter initialEntries={['/termsConditions']}>
      <NotificationHost />
      <Routes>
        <Route path="/termsConditions" element={<TermsPage />} />
        <Route path="/authenticationChangePassword" element={<p>change page</p>} />
        <Route path="/homepage" element={<p>home page</p>} />
      </Routes>
    </MemoryRouter>,
  );
}

async function agree() {
  fireEvent.click(screen.getByRole('checkbox'));
  fireEvent.click(screen.getByRole('button', { name: 'Agree & Continue' }));
  await afterDebounce();
}

usePageTestLifecycle();

describe('terms acceptance', () => {
  it('shows the ten sections and keeps the button off until the box is ticked', () => {
    seed();
    renderPage();
    for (const s of TERMS_SECTIONS) expect(screen.getByText(s.heading)).toBeInTheDocument();
    expect(TERMS_SECTIONS).toHaveLength(10);
    expect(screen.getByRole('button', { name: 'Agree & Continue' })).toBeDisabled();
  });

  it.each([
    ['nothing else pending goes home', user(), 'home page'],
    ['a pending password change comes next', user({ change_password_yn: 'Y' }), 'change page'],
  ])('%s', async (_n, userData, landing) => {
    seed(userData);
    auth.acceptTerms.mockResolvedValue(ok({ data: 'ok', error: { code: 0, message: '' } }));
    renderPage();
    await agree();
    expect(auth.acceptTerms).toHaveBeenCalledWith({ company_id: 'C001', user_role: 'ADMIN', user_id: 'U00001' }, 'tok');
    expect(JSON.parse(localStorage.getItem('currentUserData')!).terms_conditions_yn).toBe('Y');
    expect(noticeTexts()).toContain('accept terms and conditions successfully');
    expect(screen.getByText(landing)).toBeInTheDocument();
  });

  it.each([
    ['a refusal', () => auth.acceptTerms.mockResolvedValue(ok({ error: { code: 1, message: 'Not allowed' } })), 'Not allowed'],
    ['a refusal without text', () => auth.acceptTerms.mockResolvedValue(ok({ error: { code: 1, message: '' } })), 'Server error: Failed to accept terms and conditions'],
    ['a failed call', () => auth.acceptTerms.mockRejectedValue(new Error('down')), 'Network error: Failed to accept terms and conditions'],
  ])('%s keeps the box ticked and the record unchanged', async (_n, arrange, notice) => {
    seed();
    arrange();
    renderPage();
    await agree();
    expect(noticeTexts()).toEqual([notice]);
    expect(localStorage.getItem('currentUserData')).toBe(user());
    expect(screen.getByRole('checkbox')).toBeChecked();
    expect(screen.getByRole('button', { name: 'Agree & Continue' })).toBeEnabled();
  });
});
