import { afterEach, describe, expect, it } from 'vitest';
import { act, render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { MemoryRouter, useLocation } from 'react-router-dom';
import { AppRoutes } from './App.tsx';
import { KitProvider } from './core/ui/KitProvider.tsx';

function Probe() {
  const { pathname } = useLocation();
  return <output data-testid="location">{pathname}</output>;
}

function seedSession(role = 'ADMIN', access: string[] | null = ['VIEW_COMPANIES']) {
  localStorage.setItem('access_token', 'token');
  localStorage.setItem('token_expiry', String(Date.now() + 3_600_000));
  localStorage.setItem('UserRole', role);
  localStorage.setItem('UserID', 'U0001');
  localStorage.setItem(
    'currentUserData',
    JSON.stringify({ user_id: 'U0001', user_role: role, change_password_yn: 'N', terms_conditions_yn: 'Y' }),
  );
  if (access) localStorage.setItem('access_list', JSON.stringify(access));
}

function renderAt(path: string) {
  return render(
    <KitProvider>
      <MemoryRouter initialEntries={[path]}>
        <AppRoutes />
        <Probe />
      </MemoryRouter>
    </KitProvider>,
  );
}

const location = () => screen.getByTestId('location').textContent;

afterEach(() => {
  localStorage.clear();
  sessionStorage.clear();
});

describe('routes of the interface', () => {
  it('draws a route whose dynamic segment holds a real id, inside the frame', async () => {
    seedSession('ADMIN', ['VIEW_INSTRUCTIONARDUINO']);
    renderAt('/factory/FA0001/instruction_arduino');
    expect(await screen.findByText('INSTRUCTION ARDUINO', {}, { timeout: 5000 })).toBeInTheDocument();
    expect(screen.getByRole('navigation', { name: 'Side menu' })).toBeInTheDocument();
    expect(location()).toBe('/factory/FA0001/instruction_arduino');
  });

  it('shows the 404 error page for an address that is no route', async () => {
    seedSession();
    renderAt('/factory/FA0001/nothing/here');
    expect(await screen.findByText('This page could not be found')).toBeInTheDocument();
    expect(document.title).toBe('404: This page could not be found');
  });

  it('sends a visitor without a session to sign-in, with storage cleared', async () => {
    localStorage.setItem('FactoryID', 'FA0001');
    renderAt('/factory/FA0001/module');
    await waitFor(() => expect(location()).toBe('/login'));
    expect(localStorage.getItem('FactoryID')).toBeNull();
  });

  it('logs out a session without an access list when the frame is shown', async () => {
    seedSession('ADMIN', null);
    sessionStorage.setItem('kept', 'yes');
    renderAt('/homepage');
    expect(await screen.findByText('Loading page...')).toBeInTheDocument();
    await waitFor(() => expect(location()).toBe('/login'), { timeout: 2000 });
    expect(localStorage.length).toBe(0);
    // Only the gate and the inactivity logout clear session storage.
    expect(sessionStorage.getItem('kept')).toBe('yes');
  });

  it('sends a QC operator without a factory from the QC pages to the factory choice', async () => {
    seedSession('CLIENT_QC_OPERATOR', ['VIEW_QCTEMPLATE', 'VIEWFIRSTSETTING_FACTORYSETTING']);
    renderAt('/403');
    await screen.findByText('Access Forbidden');
    const user = userEvent.setup();
    await user.click(screen.getByRole('button', { name: 'Expand' }));
    await user.click(screen.getByRole('button', { name: 'QC HPLC Templates' }));
    expect(screen.getByText('Loading Machine Set Setting...')).toBeInTheDocument();
    expect(screen.getByText('Please wait while we navigate to Machine Set Setting.')).toBeInTheDocument();
    expect(location()).toBe('/403');
    await waitFor(() => expect(location()).toBe('/factory_setting'), { timeout: 2000 });
    await waitFor(() => expect(screen.queryByText('Loading Machine Set Setting...')).toBeNull());
    expect(await screen.findByText('Machine Set Selection')).toBeInTheDocument();
  });

  it('lists "Homepage" and "Logout" only for an empty access list, with the active entry marked', async () => {
    seedSession('ADMIN', []);
    renderAt('/homepage');
    const nav = await screen.findByRole('navigation', { name: 'Side menu' });
    const paths = [...document.querySelectorAll('[data-path]')].map((e) => e.getAttribute('data-path'));
    expect(paths).toEqual(['/homepage', '/logout']);
    expect(nav.querySelector('[data-path="/homepage"]')).toHaveClass('Mui-selected');
  });

  it("sends a page to the forbidden page when the access list lacks the page's id", async () => {
    seedSession();
    await act(async () => {
      renderAt('/factory_setting');
    });
    await waitFor(() => expect(location()).toBe('/403'));
    expect(await screen.findByText('Access Forbidden')).toBeInTheDocument();
  });
});
