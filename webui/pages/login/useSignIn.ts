import { useCallback, useEffect, useRef, useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { AccountService } from '../../core/services/AccountService.ts';
import { AuthService } from '../../core/services/AuthService.ts';
import { SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { useDebouncedAction } from '../../core/ui/debounce.ts';
import { useNotify } from '../../core/ui/notify.tsx';
import { durationText } from './sessionDuration.ts';
import {
  connectionVerdict,
  isAccepted,
  localFactoryFrom,
  refusalNotice,
  routeAfterSignIn,
  sessionEntries,
  signInBody,
  type LocalFactoryId,
  type SignInAnswer,
} from './signInAnswer.ts';
import { checkVersionRecord, firstVersionRow, type VersionDialog } from './versionRules.ts';

export type ConnectionStatus = 'checking' | 'connected' | 'disconnected';

export interface SessionDialogState {
  duration: string;
  answer: SignInAnswer;
}

const DEVICE_ID_DELAY_MS = 500;
const ROUTE_DELAY_MS = 500;
const ROUTER_POLL_MS = 100;
const AFTER_CHANGE_PASSWORD_ROUTE_MS = 100;

/** The session token travels in the sign-in answer's `token` header. */
function tokenHeader(headers: unknown): string {
  if (!headers || typeof headers !== 'object') return '';
  const h = headers as { get?: (name: string) => unknown; token?: unknown };
  const value = typeof h.get === 'function' ? h.get('token') : h.token;
  return typeof value === 'string' ? value : value == null ? '' : String(value);
}

function errorMessage(body: unknown): string {
  const message = (body as { error?: { message?: unknown } } | undefined)?.error?.message;
  return typeof message === 'string' ? message : '';
}

/**
 * State and steps of the sign-in page. The typed user name and password live only here (and in
 * the sign-in request); nothing is stored until an accepted answer arrives.
 */
export function useSignIn() {
  const navigate = useNavigate();
  const [notify] = useNotify();
  const [username, setUsername] = useState('');
  const [password, setPassword] = useState('');
  const [deviceId, setDeviceId] = useState<string | undefined>(undefined);
  const [localFactoryId, setLocalFactoryId] = useState<LocalFactoryId>([]);
  const [connection, setConnection] = useState<ConnectionStatus>('checking');
  const [busy, setBusy] = useState(false);
  const [busyMessage, setBusyMessage] = useState('');
  const [routing, setRouting] = useState(false);
  const [routingMessage, setRoutingMessage] = useState('');
  const [versionDialog, setVersionDialog] = useState<VersionDialog | null>(null);
  const [sessionDialog, setSessionDialog] = useState<SessionDialogState | null>(null);

  // Timers of this page; all are dropped when the page is left.
  const timers = useRef(new Set<ReturnType<typeof setTimeout>>());
  const routerReady = useRef(false);
  const later = useCallback((ms: number) => {
    return new Promise<void>((resolve) => {
      const t = setTimeout(() => {
        timers.current.delete(t);
        resolve();
      }, ms);
      timers.current.add(t);
    });
  }, []);
  useEffect(() => {
    const owned = timers.current;
    routerReady.current = true;
    return () => {
      routerReady.current = false;
      for (const t of owned) clearTimeout(t);
      owned.clear();
    };
  }, []);

  const loadDeviceId = useDebouncedAction(async () => {
    try {
      const res = await AccountService.getLocalDeviceId();
      const id = (res.data as { data?: { device_id?: unknown } } | undefined)?.data?.device_id;
      if (id !== undefined && id !== null && id !== '') {
        setDeviceId(String(id));
        sessionStore.setItem(SessionKey.deviceId, String(id));
      }
    } catch {
      notify('error', 'Failed to get device ID');
    }
  }, DEVICE_ID_DELAY_MS);

  useEffect(() => {
    let live = true;
    loadDeviceId();
    AccountService.getLocalFactory().then(
      (res) => {
        if (live) setLocalFactoryId(localFactoryFrom(res.data));
      },
      () => {
        if (live) notify('error', 'Failed to get local factories');
      },
    );
    return () => {
      live = false;
    };
  }, [loadDeviceId, notify]);

  async function connectionCheck(): Promise<boolean> {
    setConnection('checking');
    try {
      const res = await AuthService.checkConnection();
      const verdict = connectionVerdict(res.data);
      if (verdict.ok) {
        setConnection('connected');
        return true;
      }
      setConnection('disconnected');
      notify('error', verdict.notice);
    } catch {
      setConnection('disconnected');
      notify('error', 'Network error: No internet connection');
    }
    return false;
  }

  async function versionCheck(): Promise<VersionDialog | null> {
    let body: unknown;
    try {
      body = (await AuthService.checkVersion()).data;
    } catch {
      return null; // the version service being down never blocks sign-in
    }
    const verdict = checkVersionRecord(firstVersionRow(body), new Date());
    return verdict.kind === 'dialog' ? verdict.dialog : null;
  }

  async function signInWithLocalFactory(): Promise<void> {
    setBusy(true);
    setBusyMessage('Logging in...');
    if (!deviceId) {
      notify('error', 'Device ID not found. Please refresh the page.');
      setBusy(false);
      return;
    }
    const typedName = username;
    try {
      const res = await AuthService.login(signInBody(typedName, password, localFactoryId, deviceId));
      const body = res.data as unknown as { data?: SignInAnswer; error?: { message?: unknown } } | undefined;
      const answer = body?.data;
      if (!answer || typeof answer !== 'object') {
        notify('error', errorMessage(body) || 'Invalid response from server');
        setBusy(false);
        return;
      }
      if (!isAccepted(answer)) {
        notify('error', refusalNotice(errorMessage(body), answer));
        setBusy(false);
        return;
      }
      for (const [key, value] of sessionEntries(answer, tokenHeader(res.headers), typedName)) {
        sessionStore.setItem(key, value);
      }
      const access = await AuthService.getAccessList(sessionStore.getItem(SessionKey.accessToken) ?? '');
      const list = (access.data as { data?: unknown } | undefined)?.data;
      if (list !== undefined) sessionStore.setItem(SessionKey.accessList, JSON.stringify(list));

      notify('success', 'Successfully logged in.');
      const expiry = Number(sessionStore.getItem(SessionKey.tokenExpiry) ?? 0);
      setSessionDialog({ duration: durationText(expiry, Date.now()), answer });
      setBusy(false);
    } catch {
      notify('error', 'Network error: Login failed');
      setBusy(false);
    }
  }

  async function goOnSigningIn() {
    try {
      await signInWithLocalFactory();
    } catch {
      setBusy(false);
      notify('error', 'Login process failed');
    }
  }

  const signIn = useDebouncedAction(async () => {
    if (busy) return;
    if (username === '' || password === '') {
      notify('error', 'Please enter both username and password');
      return;
    }
    try {
      setBusy(true);
      setBusyMessage('Checking connection...');
      if (!(await connectionCheck())) {
        setBusy(false);
        notify('error', 'Cannot connect to server. Please check your internet connection.');
        return;
      }
      setBusyMessage('Checking for updates...');
      const dialog = await versionCheck();
      if (dialog) {
        setVersionDialog(dialog);
        setBusy(false);
        return;
      }
      await signInWithLocalFactory();
    } catch {
      setBusy(false);
      notify('error', 'Login process failed');
    }
  });

  /** Opens the update link; an optional dialog then closes and sign-in goes on. */
  function updateNow() {
    const dialog = versionDialog;
    if (!dialog) return;
    const link = dialog.link.trim();
    if (link === '') {
      notify('warning', 'Update link is not available', { severity: 'warning' });
    } else {
      try {
        // No window handle comes back: with noopener none is given, and the desktop shell hands
        // outside links to the default browser. Only a throw means the link did not open.
        window.open(link, '_blank', 'noopener,noreferrer');
      } catch {
        notify('error', 'Failed to open update link');
      }
    }
    if (!dialog.forced) {
      setVersionDialog(null);
      void goOnSigningIn();
    }
  }

  function updateLater() {
    setVersionDialog(null);
    void goOnSigningIn();
  }

  function exitApp() {
    window.location.assign('/');
  }

  async function routeOn(answer: SignInAnswer) {
    try {
      const route = routeAfterSignIn(answer);
      setRoutingMessage(route.firstMessage);
      while (!routerReady.current) {
        setRoutingMessage('Initializing router...');
        await later(ROUTER_POLL_MS);
      }
      setRoutingMessage(route.message);
      navigate(route.path);
      if (route.path === '/authenticationChangePassword') await later(AFTER_CHANGE_PASSWORD_ROUTE_MS);
      setRouting(false);
    } catch {
      notify('error', 'Navigation failed');
      setRouting(false);
      setBusy(false);
    }
  }

  async function confirmSession() {
    const dialog = sessionDialog;
    setSessionDialog(null);
    if (!dialog) return;
    setRouting(true);
    setRoutingMessage('Preparing your dashboard...');
    await later(ROUTE_DELAY_MS);
    await routeOn(dialog.answer);
  }

  return {
    username,
    setUsername,
    password,
    setPassword,
    deviceId,
    localFactoryId,
    connection,
    busy,
    busyMessage,
    routing,
    routingMessage,
    versionDialog,
    sessionDialog,
    signIn: () => signIn(),
    updateNow,
    updateLater,
    exitApp,
    confirmSession: () => void confirmSession(),
  };
}
