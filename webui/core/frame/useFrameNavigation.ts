import { useCallback, useEffect, useRef, useState } from 'react';
import { useLocation, useNavigate } from 'react-router-dom';
import { FactoryKey, SessionKey } from '../session/keys.ts';
import { sessionStore } from '../session/sessionStore.ts';
import { labelForPath, menuForSession, navigationTarget, type MenuEntry } from './menu.ts';
import { NAVIGATION_DELAY_MS } from './timing.ts';

export const LOGOUT_PATH = '/logout';

export interface PendingNavigation {
  target: string;
  label: string;
}

export interface FrameNavigation {
  /** The built menu; empty while the frame logs out for a missing session. */
  menu: MenuEntry[];
  pending: PendingNavigation | null;
  /** Menu entry clicked: the QC rule, the overlay, then the route change. */
  open(path: string): void;
  logout(): void;
}

/**
 * The frame's navigation state: the menu is built once when the frame is shown anew (a load onto a
 * framed route, or the first framed route after an unframed one); a session without a token or an
 * access list is logged out at that moment. `onSettled` runs after every route change.
 */
export function useFrameNavigation(onSettled: () => void = () => {}): FrameNavigation {
  const navigate = useNavigate();
  const location = useLocation();
  const [menu] = useState<MenuEntry[] | null>(() =>
    menuForSession(
      sessionStore.getItem(SessionKey.accessToken),
      sessionStore.getItem(SessionKey.accessList),
      sessionStore.getItem(SessionKey.userRole),
    ),
  );
  const [pending, setPending] = useState<PendingNavigation | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const settled = useRef(onSettled);
  useEffect(() => {
    settled.current = onSettled;
  });

  const logout = useCallback(() => {
    clearTimeout(timer.current);
    setPending({ target: LOGOUT_PATH, label: 'page' });
    timer.current = setTimeout(() => {
      // Session storage is left as it is: only the menu's logout keeps it.
      sessionStore.clear();
      navigate('/login');
    }, NAVIGATION_DELAY_MS);
  }, [navigate]);

  const open = useCallback(
    (path: string) => {
      const target = navigationTarget(
        path,
        sessionStore.getItem(SessionKey.userRole),
        sessionStore.getItem(FactoryKey.factoryId),
      );
      clearTimeout(timer.current);
      setPending({ target, label: labelForPath(menu ?? [], target) });
      timer.current = setTimeout(() => navigate(target), NAVIGATION_DELAY_MS);
    },
    [menu, navigate],
  );

  useEffect(() => {
    if (menu === null) logout();
  }, [menu, logout]);

  // Every route change ends the navigation under way, whoever started it.
  const first = useRef(true);
  useEffect(() => {
    if (first.current) {
      first.current = false;
      return;
    }
    setPending((p) => (p && p.target !== LOGOUT_PATH ? null : p));
    settled.current();
  }, [location.key]);

  useEffect(() => () => clearTimeout(timer.current), []);

  return { menu: menu ?? [], pending, open, logout };
}
