import { SessionKey } from '../session/keys.ts';
import { clearAllStorage, sessionStore } from '../session/sessionStore.ts';
import { INACTIVITY_TIMEOUT_MS } from './timing.ts';

export const ACTIVITY_EVENTS = ['mousedown', 'mousemove', 'keypress', 'scroll', 'touchstart'] as const;

function leaveToLogin(): void {
  clearAllStorage();
  window.location.assign('/login');
}

/**
 * Armed once per full start of the interface, and only for a session that is valid then:
 * a sign-in inside the running shell does not arm it. Returns the disarm function.
 */
export function armInactivityLogout(onTimeout: () => void = leaveToLogin, now = Date.now()): () => void {
  const token = sessionStore.getItem(SessionKey.accessToken);
  const expiry = Number.parseInt(sessionStore.getItem(SessionKey.tokenExpiry) ?? '', 10);
  if (!token || !(expiry > now)) return () => {};

  let timer = setTimeout(onTimeout, INACTIVITY_TIMEOUT_MS);
  const restart = () => {
    clearTimeout(timer);
    timer = setTimeout(onTimeout, INACTIVITY_TIMEOUT_MS);
  };
  for (const name of ACTIVITY_EVENTS) window.addEventListener(name, restart, { passive: true });
  return () => {
    clearTimeout(timer);
    for (const name of ACTIVITY_EVENTS) window.removeEventListener(name, restart);
  };
}
