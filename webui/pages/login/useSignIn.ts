import { useCallback, useEffect, useRef, useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { AuthService } from '../../core/services/AuthService.ts';
import { SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { useDebouncedAction } from '../../core/ui/debounce.ts';
import { useNotify } from '../../core/ui/notify.tsx';
import { durationText } from './sessionDuration.ts';
import { routeAfterSignIn, tokenHeader, type SignInAnswer } from './signInAnswer.ts';
import { checkBeforeSignIn, signInWithFactory, type ConnectionStatus, type SignInCalls } from './signInSteps.ts';
import { useSignInSources } from './useSignInSources.ts';
import type { VersionDialog } from './versionRules.ts';

export type { ConnectionStatus };

export interface SessionDialogState {
  duration: string;
  answer: SignInAnswer;
}

const ROUTE_DELAY_MS = 500;
const ROUTER_POLL_MS = 100;
const AFTER_CHANGE_PASSWORD_ROUTE_MS = 100;

const CALLS: SignInCalls = {
  checkConnection: () => AuthService.checkConnection(),
  checkVersion: () => AuthService.checkVersion(),
  login: (body) => AuthService.login(body),
  getAccessList: (token) => AuthService.getAccessList(token),
};

/**
 * State and steps of the sign-in page. The typed user name and password live only here (and in
 * the sign-in request); nothing is stored until an accepted answer arrives.
 */
export function useSignIn() {
  const navigate = useNavigate();
  const [notify] = useNotify();
  const { deviceId, localFactoryId } = useSignInSources();
  const [username, setUsername] = useState('');
  const [password, setPassword] = useState('');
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

  async function signInWithLocalFactory(): Promise<void> {
    setBusy(true);
    setBusyMessage('Logging in...');
    const outcome = await signInWithFactory({ username, password, deviceId, localFactoryId }, CALLS, sessionStore, (res) => tokenHeader(res.headers));
    if (outcome.kind === 'failed') {
      notify('error', outcome.notice);
      setBusy(false);
      return;
    }
    notify('success', 'Successfully logged in.');
    const expiry = Number(sessionStore.getItem(SessionKey.tokenExpiry) ?? 0);
    setSessionDialog({ duration: durationText(expiry, Date.now()), answer: outcome.answer });
    setBusy(false);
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
      const check = await checkBeforeSignIn(CALLS, new Date(), { connection: setConnection, message: setBusyMessage });
      if (check.kind === 'offline') {
        setBusy(false);
        for (const text of check.notices) notify('error', text);
        return;
      }
      if (check.kind === 'update') {
        setVersionDialog(check.dialog);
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
