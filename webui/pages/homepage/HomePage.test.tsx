import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { MemoryRouter } from 'react-router-dom';
import { KitProvider } from '../../core/ui/KitProvider.tsx';
import { notices$ } from '../../core/ui/notify.tsx';

const auth = vi.hoisted(() => ({ getDesktopAppsVersion: vi.fn(), getMobileAppsVersion: vi.fn() }));
vi.mock('../../core/services/AuthService.ts', () => ({ AuthService: auth }));

const { default: HomePage } = await import('./HomePage.tsx');

const ok = (data: unknown[]) => Promise.resolve({ data: { data, count: data.length, error: { code: 0, message: '' } } });

function renderHome() {
  return render(
    <KitProvider>
      <MemoryRouter>
        <HomePage />
      </MemoryRouter>
    </KitProvider>,
  );
}

beforeEach(() => {
  auth.getDesktopAppsVersion.mockReset();
  auth.getMobileAppsVersion.mockReset();
});
afterEach(() => {
  localStorage.clear();
  notices$.dismissAll();
});

describe('home page', () => {
  it('greets the user and fills both release cards', async () => {
    localStorage.setItem('UserID', 'U0042');
    localStorage.setItem('UserRole', 'CLIENT_ADMIN');
    localStorage.setItem('CompanyID', 'C0001');
    localStorage.setItem('FactoryName', 'PLANT A');
    localStorage.setItem('access_list', JSON.stringify(['VIEW_FACTORY', 'VIEW_USER']));
    auth.getDesktopAppsVersion.mockReturnValue(ok([{ app_name: 'Ostrik Desktop', version: '2.1.0', link: 'https://dl.example/a.exe' }]));
    auth.getMobileAppsVersion.mockReturnValue(ok([{ version: '3.0.1', link: 'https://dl.example/a.apk' }]));
    renderHome();

    const welcome = screen.getByTestId('welcome-card');
    expect(within(welcome).getByText('U0042')).toBeInTheDocument();
    expect(within(welcome).getByText('CLIENT_ADMIN')).toBeInTheDocument();
    expect(within(welcome).getByText('Company: C0001')).toBeInTheDocument();
    expect(within(welcome).getByText('Machine Set: PLANT A')).toBeInTheDocument();
    expect(within(welcome).queryByText(/Classification:/)).toBeNull();

    expect(await screen.findByText('v2.1.0', {}, { timeout: 2000 })).toBeInTheDocument();
    expect(await screen.findByText('v3.0.1')).toBeInTheDocument();
    expect(screen.getByText('Monitoring Apps')).toBeInTheDocument();
    expect(screen.getByText('Ostrik Desktop')).toBeInTheDocument();
    expect(auth.getDesktopAppsVersion).toHaveBeenCalledOnce();
    expect(auth.getMobileAppsVersion).toHaveBeenCalledOnce();
    expect(screen.getAllByTestId('feature-card').map((c) => within(c).getByRole('heading').textContent)).toEqual([
      'Machine Set Management',
      'User Management',
    ]);
    expect(screen.getByText('Web App Version: v1.00.00')).toBeInTheDocument();
  });

  it('reports a failed call and keeps the download buttons disabled', async () => {
    auth.getDesktopAppsVersion.mockRejectedValue(new Error('offline'));
    auth.getMobileAppsVersion.mockReturnValue(ok([]));
    renderHome();
    await waitFor(() => expect(auth.getMobileAppsVersion).toHaveBeenCalled(), { timeout: 2000 });
    await waitFor(() =>
      expect(notices$.get().map((n) => n.content)).toEqual(
        expect.arrayContaining([expect.stringMatching(/^(Network error: Failed to get desktop info|No mobile apps info found)$/)]),
      ),
    );
    expect(screen.getByRole('button', { name: 'Download EXE' })).toBeDisabled();
    expect(screen.getByRole('button', { name: 'Download Apk' })).toBeDisabled();
    expect(screen.getByRole('button', { name: 'Show QR Code' })).toBeDisabled();
    expect(screen.getByText('Guest')).toBeInTheDocument();
  });

  it('shows the QR overlay with the record picture and closes it', async () => {
    auth.getDesktopAppsVersion.mockReturnValue(ok([]));
    auth.getMobileAppsVersion.mockReturnValue(
      ok([{ version: '3.0.1', link: 'https://dl.example/a.apk', qr_code_base64: 'data:image/png;base64,AAAA' }]),
    );
    const open = vi.spyOn(window, 'open').mockReturnValue(null);
    renderHome();
    await screen.findByText('v3.0.1', {}, { timeout: 2000 });
    const user = userEvent.setup();
    await user.click(screen.getByRole('button', { name: 'Download Apk' }));
    expect(open).toHaveBeenCalledWith('https://dl.example/a.apk', '_blank', 'noopener,noreferrer');
    await user.click(screen.getByRole('button', { name: 'Show QR Code' }));
    const dialog = screen.getByRole('dialog', { name: 'Scan to Download' });
    expect(within(dialog).getByRole('img', { name: 'QR code' })).toHaveAttribute('src', 'data:image/png;base64,AAAA');
    expect(within(dialog).getByText('Scan this QR code with your mobile device to download the app')).toBeInTheDocument();
    await user.click(within(dialog).getByRole('button', { name: 'Close' }));
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
    open.mockRestore();
  });
});
