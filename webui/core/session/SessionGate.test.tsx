import { afterEach, describe, expect, it } from 'vitest';
import { act, render, screen, waitFor } from '@testing-library/react';
import { MemoryRouter, Route, Routes, useLocation, useNavigate } from 'react-router-dom';
import { SessionGate } from './SessionGate.tsx';

function Page({ name }: { name: string }) {
  const navigate = useNavigate();
  const { pathname } = useLocation();
  return (
    <>
      <p>{name}</p>
      <button type="button" onClick={() => navigate(pathname)}>
        again
      </button>
      <button type="button" onClick={() => navigate(`${pathname}#part`)}>
        hash
      </button>
    </>
  );
}

function renderAt(path: string) {
  return render(
    <MemoryRouter initialEntries={[path]}>
      <SessionGate>
        <Routes>
          <Route path="/homepage" element={<Page name="home" />} />
          <Route path="/login" element={<Page name="sign-in" />} />
        </Routes>
      </SessionGate>
    </MemoryRouter>,
  );
}

function seedSession(expiry: number) {
  localStorage.setItem('access_token', 'token');
  localStorage.setItem('token_expiry', String(expiry));
  localStorage.setItem('currentUserData', JSON.stringify({ change_password_yn: 'N', terms_conditions_yn: 'Y' }));
}

afterEach(() => {
  localStorage.clear();
  sessionStorage.clear();
});

describe('session gate wiring', () => {
  it('does not draw a route it sends away', async () => {
    renderAt('/homepage');
    expect(screen.queryByText('home')).toBeNull();
    expect(await screen.findByText('sign-in')).toBeInTheDocument();
  });

  // The gate runs on path changes only: a session that expires on a page is noticed at the next
  // route, and the page stays drawn meanwhile.
  it.each(['again', 'hash'])('keeps the page when a same-path navigation (%s) follows expiry', async (button) => {
    seedSession(Date.now() + 60_000);
    renderAt('/homepage');
    expect(await screen.findByText('home')).toBeInTheDocument();
    localStorage.setItem('token_expiry', String(Date.now() - 1));
    act(() => screen.getByRole('button', { name: button }).click());
    await waitFor(() => expect(screen.getByText('home')).toBeInTheDocument());
    expect(localStorage.getItem('access_token')).toBe('token');
  });
});
