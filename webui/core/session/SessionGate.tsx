import { useEffect, useMemo, useRef, type ReactNode } from 'react';
import { useLocation, useNavigate } from 'react-router-dom';
import { notify } from '../ui/notify.tsx';
import { decideGate, GateRunner } from './gate.ts';
import { readGateInput } from './readGateInput.ts';
import { clearAllStorage } from './sessionStore.ts';

/**
 * Runs the session gate on every route change. A route the gate is about to send away is not
 * drawn, so its page never starts calls for a session that is being redirected.
 */
export function SessionGate({ children }: { children: ReactNode }) {
  const { pathname } = useLocation();
  const navigate = useNavigate();
  const runner = useRef(new GateRunner());

  // A passive effect: the router subscribes to history in its own layout effect, which runs
  // after ours on the first mount, so a navigation from a layout effect would be lost.
  useEffect(() => {
    const decision = runner.current.run(readGateInput(pathname));
    if (decision === null || decision.action === 'stay') return;
    if (decision.notice) notify('error', decision.notice);
    if (decision.clearStorage) clearAllStorage();
    navigate(decision.to, { replace: true });
  }, [pathname, navigate]);

  // Decided once per path, as the gate itself runs: a same-path navigation (the current menu
  // entry clicked again) after the session expired must not blank a page the gate will not move.
  const sendsAway = useMemo(() => decideGate(readGateInput(pathname)).action === 'redirect', [pathname]);
  const leaving = sendsAway && !runner.current.stoppedOn(pathname);
  return leaving ? null : <>{children}</>;
}
