import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { MemoryRouter, Route, Routes } from 'react-router-dom';
import { NotificationHost, notices$ } from '../../core/ui/notify.tsx';

const auth = vi.hoisted(() => ({
  checkConnection: vi.fn(),
  checkVersion: vi.fn(),
  login: vi.fn(),
  getAccessList: vi.fn(),
}));
const account = vi.hoisted(() => ({
  getLocalDeviceId: vi.fn(),
  getLocalFactory: vi.fn(),
}));
vi.mock('../../core/services/AuthService.ts', () => ({ AuthService: auth }));
vi.mock('../../core/services/AccountService.ts', () => ({ AccountService: account }));

const { default: LoginPage } = await import('./LoginPage.tsx');

const ok = <T,>(data: T, headers: Record<string, string> = {}) => ({ status: 200, headers, data });
const expiresIn = (ms: number) => Math.floor((Date.now() + ms) / 1000);

function answer(over: Record<string, unknown> = {}) {
  return {
    token_expired_at: expiresIn(3 * 3_600_000 + 30_000),
    userid: 'U00001',
    userrole: 'ADMIN',
    company_id: 'C001',
    status: 'TRUE',
    need_change_password: 'N',
    need_terms_conditions: 'Y',
    ...over,
  };
}

function renderLogin() {
  return render(
    <MemoryRouter initialEntries={['/login']}>
      <NotificationHost />
      <Routes>
        <Route path="/login" element={<LoginPage />} />
        <Route path="/homepage" element={<p>home page</p>} />
        <Route path="/authenticationChangePassword" element={<p>change page</p>} />
        <Route path="/termsConditions" element={<p>terms page</p>} />
      </Routes>
    </MemoryRouter>,
  );
}

function type(label: RegExp, value: string) {
  fireEvent.change(screen.getByLabelText(label), { target: { value } });
}

async function signInAs(name: string, password: string) {
  // The device id arrives 500 ms after load; sign in only once it is shown.
  await screen.findByText('Device DEV-1', undefined, { timeout: 2000 });
  type(/^Username/, name);
  type(/^Password/, password);
  fireEvent.click(screen.getByRole('button', { name: 'Sign In' }));
}

const noticeTexts = () => notices$.get().map((n) => String(n.content));

beforeEach(() => {
  localStorage.clear();
  notices$.dismissAll();
  account.getLocalDeviceId.mockResolvedValue(ok({ data: { device_id: 'DEV-1' }, error: { code: 0 } }));
  account.getLocalFactory.mockResolvedValue(ok({ data: [{ factory_id: 'F0001' }], error: { code: 0 } }));
  auth.checkConnection.mockResolvedValue(ok({ error_code: 200, message: { status: 'success' } }));
  auth.checkVersion.mockResolvedValue(ok({ data: [{ version: '1.00.00' }], error: { code: 0 } }));
  auth.getAccessList.mockResolvedValue(ok({ data: ['VIEW_COMPANIES', 'VIEW_USER'], error: { code: 0 } }));
});

afterEach(() => {
  cleanup();
  vi.clearAllMocks();
});

describe('sign-in page on load', () => {
  it('shows CHECKING and stores the device id once known', async () => {
    renderLogin();
    expect(screen.getByText('Connection Status: CHECKING')).toBeInTheDocument();
    await screen.findByText('Device DEV-1', undefined, { timeout: 2000 });
    expect(localStorage.getItem('device_id')).toBe('DEV-1');
    expect(account.getLocalDeviceId).toHaveBeenCalledTimes(1);
  });

  it('reports both lookups failing and then refuses to sign in without a device id', async () => {
    account.getLocalDeviceId.mockRejectedValue(new Error('down'));
    account.getLocalFactory.mockRejectedValue(new Error('down'));
    auth.login.mockResolvedValue(ok({ data: answer(), error: { code: 0 } }, { token: 'tok' }));
    renderLogin();
    await waitFor(() => expect(account.getLocalDeviceId).toHaveBeenCalled(), { timeout: 2000 });
    await waitFor(() => expect(noticeTexts()).toContain('Failed to get device ID'));
    type(/^Username/, 'admin');
    type(/^Password/, 'secret1');
    fireEvent.click(screen.getByRole('button', { name: 'Sign In' }));
    await waitFor(() => expect(noticeTexts()).toContain('Device ID not found. Please refresh the page.'), {
      timeout: 2000,
    });
    expect(auth.login).not.toHaveBeenCalled();
  });
});

describe('sign-in', () => {
  it('writes the keys in order, loads the access list with the bare token and routes home', async () => {
    auth.login.mockResolvedValue(
      ok({ data: answer({ assigned_factory: { factory_id: 'F1', factory_name: 'ONE', classification_id: 'K1', classification_name: 'KLS' } }), error: { code: 0 } }, { token: 'tok-123' }),
    );
    const setItem = vi.spyOn(Storage.prototype, 'setItem');
    renderLogin();
    await signInAs('Admin', 'secret1');

    await screen.findByText('Session Information', undefined, { timeout: 3000 });
    const written = setItem.mock.calls.map(([key]) => key);
    setItem.mockRestore();
    expect(auth.login).toHaveBeenCalledWith({
      username: 'Admin',
      password: 'secret1',
      local_factory_id: 'F0001',
      device_id: 'DEV-1',
    });
    expect(auth.getAccessList).toHaveBeenCalledWith('tok-123');
    expect(written.filter((k) => k !== 'device_id')).toEqual([
      'access_token', 'token_expiry', 'UserID', 'UserRole', 'CompanyID', 'Username',
      'FactoryID', 'FactoryName', 'FactoryClassificationID', 'FactoryClassificationName',
      'assigned_factory', 'loginResponseData', 'currentUserData', 'access_list',
    ]);
    expect(localStorage.getItem('access_list')).toBe('["VIEW_COMPANIES","VIEW_USER"]');
    expect(screen.getByText(/^Session Duration: 3 hours, \d+ seconds$/)).toBeInTheDocument();
    expect(noticeTexts()).toContain('Successfully logged in.');
    // The typed password is kept nowhere.
    for (let i = 0; i < localStorage.length; i++) {
      expect(localStorage.getItem(localStorage.key(i)!)).not.toContain('secret1');
    }

    fireEvent.click(screen.getByRole('button', { name: 'OK' }));
    expect(screen.getByText('Preparing your dashboard...')).toBeInTheDocument();
    await screen.findByText('home page', undefined, { timeout: 2000 });
  });

  it.each([
    ['a factory row sends its id', () => account.getLocalFactory.mockResolvedValue(ok({ data: [{ factory_id: 'F0009' }], error: { code: 0 } })), 'F0009'],
    ['no row leaves the field out', () => account.getLocalFactory.mockResolvedValue(ok({ data: [], error: { code: 0 } })), undefined],
    ['an error code sends the empty list', () => account.getLocalFactory.mockResolvedValue(ok({ data: [], error: { code: 1, message: 'x' } })), []],
    ['a failed lookup sends the empty list', () => account.getLocalFactory.mockRejectedValue(new Error('down')), []],
  ])('local factory: %s', async (_name, arrange, sent) => {
    arrange();
    auth.login.mockResolvedValue(ok({ data: answer(), error: { code: 0 } }, { token: 'tok' }));
    renderLogin();
    await signInAs('admin', 'secret1');
    await waitFor(() => expect(auth.login).toHaveBeenCalledTimes(1), { timeout: 2000 });
    const body = auth.login.mock.calls[0]![0] as Record<string, unknown>;
    expect('local_factory_id' in body).toBe(sent !== undefined);
    expect(body.local_factory_id).toEqual(sent);
  });

  it.each([
    ['NEED_SETTING', { status: 'NEED_SETTING' }, 'home page'],
    ['a pending password change', { need_change_password: 'Y', need_terms_conditions: 'N' }, 'change page'],
    ['only the terms pending', { need_terms_conditions: 'N' }, 'terms page'],
  ])('%s routes to the right page', async (_name, over, landing) => {
    auth.login.mockResolvedValue(ok({ data: answer(over), error: { code: 0 } }, { token: 'tok' }));
    renderLogin();
    await signInAs('admin', 'secret1');
    fireEvent.click(await screen.findByRole('button', { name: 'OK' }, { timeout: 3000 }));
    await screen.findByText(landing, undefined, { timeout: 2000 });
    expect(localStorage.getItem('access_token')).toBe('tok');
  });

  it.each([
    ['a refused status with a token', ok({ data: answer({ status: 'FALSE', message: 'User locked' }), error: { code: 0 } }, { token: 'tok' }), 'User locked'],
    ['an error message wins', ok({ data: answer({ status: 'FALSE' }), error: { code: 1, message: 'Wrong password' } }, { token: 'tok' }), 'Wrong password'],
    ['no data', ok({ error: { code: 1, message: '' } }), 'Invalid response from server'],
  ])('%s writes nothing and keeps the fields', async (_name, reply, notice) => {
    auth.login.mockResolvedValue(reply);
    renderLogin();
    await signInAs('admin', 'secret1');
    await waitFor(() => expect(noticeTexts()).toContain(notice), { timeout: 2000 });
    expect(Object.keys(localStorage)).toEqual(['device_id']);
    expect(auth.getAccessList).not.toHaveBeenCalled();
    expect(screen.getByLabelText(/^Username/)).toHaveValue('admin');
    expect(screen.getByLabelText(/^Password/)).toHaveValue('secret1');
    expect(screen.getByRole('button', { name: 'Sign In' })).toBeEnabled();
  });

  it('an unreachable service shows the connection notices and keeps the fields', async () => {
    auth.checkConnection.mockRejectedValue(new Error('Network Error'));
    renderLogin();
    await signInAs('admin', 'secret1');
    await screen.findByText('Connection Status: DISCONNECTED', undefined, { timeout: 2000 });
    expect(noticeTexts()).toEqual(['Cannot connect to server. Please check your internet connection.']);
    expect(auth.login).not.toHaveBeenCalled();
    expect(screen.getByLabelText(/^Username/)).toHaveValue('admin');
    expect(screen.getByLabelText(/^Password/)).toHaveValue('secret1');
  });

  it('a failed access list keeps the written keys and reports a network error', async () => {
    auth.login.mockResolvedValue(ok({ data: answer(), error: { code: 0 } }, { token: 'tok' }));
    auth.getAccessList.mockRejectedValue(new Error('timeout'));
    renderLogin();
    await signInAs('admin', 'secret1');
    await waitFor(() => expect(noticeTexts()).toContain('Network error: Login failed'), { timeout: 2000 });
    expect(localStorage.getItem('access_token')).toBe('tok');
    expect(localStorage.getItem('access_list')).toBeNull();
    expect(screen.queryByText('Session Information')).toBeNull();
  });

  it('empty fields stop before any call', async () => {
    renderLogin();
    await screen.findByText('Device DEV-1', undefined, { timeout: 2000 });
    type(/^Username/, 'admin');
    fireEvent.click(screen.getByRole('button', { name: 'Sign In' }));
    await waitFor(() => expect(noticeTexts()).toContain('Please enter both username and password'), { timeout: 2000 });
    expect(auth.checkConnection).not.toHaveBeenCalled();
  });
});

describe('version dialog', () => {
  const sixDaysAgo = () => {
    const d = new Date();
    d.setDate(d.getDate() - 6);
    return d.toISOString();
  };

  it('optional: "Update Later" signs in with the local factory', async () => {
    auth.checkVersion.mockResolvedValue(ok({ data: [{ version: '0.99.00', created_at: sixDaysAgo() }], error: { code: 0 } }));
    auth.login.mockResolvedValue(ok({ data: answer(), error: { code: 0 } }, { token: 'tok' }));
    renderLogin();
    await signInAs('admin', 'secret1');
    await screen.findByText('New Version Available', undefined, { timeout: 2000 });
    expect(auth.login).not.toHaveBeenCalled();
    fireEvent.click(screen.getByRole('button', { name: 'Update Later' }));
    await screen.findByText('Session Information', undefined, { timeout: 2000 });
    expect(auth.login).toHaveBeenCalledTimes(1);
  });

  // The shell hands outside links to the default browser, so window.open gives no handle back.
  it.each([
    ['opens with no window handle', () => null, []],
    ['throws', () => { throw new Error('blocked'); }, ['Failed to open update link']],
  ])('optional: "Update Now" when window.open %s goes on signing in', async (_name, open, notices) => {
    const openSpy = vi.spyOn(window, 'open').mockImplementation(open);
    auth.checkVersion.mockResolvedValue(
      ok({ data: [{ version: '0.99.00', created_at: sixDaysAgo(), link: 'https://example.test/app' }], error: { code: 0 } }),
    );
    auth.login.mockResolvedValue(ok({ data: answer(), error: { code: 0 } }, { token: 'tok' }));
    renderLogin();
    await signInAs('admin', 'secret1');
    await screen.findByText('New Version Available', undefined, { timeout: 2000 });
    fireEvent.click(screen.getByRole('button', { name: 'Update Now' }));
    expect(openSpy).toHaveBeenCalledWith('https://example.test/app', '_blank', 'noopener,noreferrer');
    expect(noticeTexts()).toEqual(notices);
    await screen.findByText('Session Information', undefined, { timeout: 2000 });
    openSpy.mockRestore();
  });

  it('forced: "Update Now" without a link warns and the dialog stays', async () => {
    auth.checkVersion.mockResolvedValue(ok({ data: [{ version: '1.01.00', force_update: 'y' }], error: { code: 0 } }));
    renderLogin();
    await signInAs('admin', 'secret1');
    await screen.findByText('Update Required', undefined, { timeout: 2000 });
    expect(screen.getByText('⚠️ This update is mandatory. You must update to continue.')).toBeInTheDocument();
    fireEvent.click(screen.getByRole('button', { name: 'Update Now' }));
    expect(noticeTexts()).toContain('Update link is not available');
    expect(screen.getByText('Update Required')).toBeInTheDocument();
    expect(screen.getByRole('button', { name: 'Exit' })).toBeInTheDocument();
    expect(auth.login).not.toHaveBeenCalled();
  });
});
