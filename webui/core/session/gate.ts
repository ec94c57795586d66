import type { CurrentUserData } from './keys.ts';

// The session gate's decision for one run, as a pure function of the route and storage.

export const PRE_SIGN_IN_ROUTES = ['/login', '/forgotPassword', '/sendOTP'] as const;
export const FIRST_LOGIN_ROUTES = ['/authenticationChangePassword', '/termsConditions'] as const;
export const MAX_GATE_RUNS = 5;
export const SESSION_EXPIRED_TEXT = 'Your session has expired. Please login again.';

export type GateRouteClass = 'preSignIn' | 'firstLogin' | 'protected';

export function gateRouteClass(path: string): GateRouteClass {
  if ((PRE_SIGN_IN_ROUTES as readonly string[]).includes(path)) return 'preSignIn';
  if ((FIRST_LOGIN_ROUTES as readonly string[]).includes(path)) return 'firstLogin';
  return 'protected';
}

export interface GateInput {
  path: string;
  token: string | null;
  /** `token_expiry` as read (decimal text or nothing). */
  expiryText: string | null;
  /** `currentUserData` as read (JSON text or nothing). */
  userDataText: string | null;
  now: number;
}

export type GateDecision =
  | { action: 'stay' }
  | { action: 'redirect'; to: string; clearStorage?: boolean; notice?: string };

const stay: GateDecision = { action: 'stay' };

function parseUserData(text: string | null): CurrentUserData | null {
  if (text === null) return null;
  try {
    const value: unknown = JSON.parse(text);
    return value && typeof value === 'object' && !Array.isArray(value) ? (value as CurrentUserData) : null;
  } catch {
    return null;
  }
}

/** Mirrors parseInt: leading digits count, anything else is 0. */
function parseExpiry(text: string | null): number {
  const n = Number.parseInt(text ?? '', 10);
  return Number.isNaN(n) ? 0 : n;
}

export function decideGate({ path, token, expiryText, userDataText, now }: GateInput): GateDecision {
  const expiry = parseExpiry(expiryText);
  const user = parseUserData(userDataText);
  const passwordPending = user?.change_password_yn === 'Y';
  const termsPending = user?.terms_conditions_yn === 'N';
  const routeClass = gateRouteClass(path);

  if (routeClass === 'preSignIn') {
    const valid = !!token && now < expiry && user !== null && !passwordPending && !termsPending;
    return valid ? { action: 'redirect', to: '/homepage' } : stay;
  }
  if (!token) return { action: 'redirect', to: '/login', clearStorage: true };
  if (now > expiry) {
    return { action: 'redirect', to: '/login', clearStorage: true, notice: SESSION_EXPIRED_TEXT };
  }
  if (user === null) return { action: 'redirect', to: '/login', clearStorage: true };
  if (passwordPending && path !== '/authenticationChangePassword') {
    return { action: 'redirect', to: '/authenticationChangePassword' };
  }
  if (!passwordPending && termsPending && path !== '/termsConditions') {
    return { action: 'redirect', to: '/termsConditions' };
  }
  if (routeClass === 'firstLogin' && !passwordPending && !termsPending) {
    return { action: 'redirect', to: '/homepage' };
  }
  if (path === '/' || path === '') return { action: 'redirect', to: '/homepage' };
  return stay;
}

/**
 * The route the gate settles on from `input.path`, following its redirects (storage the gate
 * clears counts as empty for the next step): the page a full load ends up drawing.
 */
export function landingPath(input: GateInput): string {
  let current = input;
  for (let run = 0; run < MAX_GATE_RUNS; run += 1) {
    const decision = decideGate(current);
    if (decision.action === 'stay') break;
    current = decision.clearStorage
      ? { ...current, path: decision.to, token: null, expiryText: null, userDataText: null }
      : { ...current, path: decision.to };
  }
  return current.path;
}

/**
 * Run state of the gate for the current route: the redirect flag and the run counter, both
 * back to (false, 0) whenever the route changes. A route that keeps failing the same test
 * is left alone after MAX_GATE_RUNS runs, so a bad session cannot loop the router.
 */
export class GateRunner {
  private path: string | null = null;
  private runs = 0;
  private redirecting = false;

  /** One run for `input.path`; null when the run does nothing (flag set or limit reached). */
  run(input: GateInput): GateDecision | null {
    if (input.path !== this.path) {
      this.path = input.path;
      this.runs = 0;
      this.redirecting = false;
    }
    if (this.redirecting) return null;
    this.runs += 1;
    if (this.runs > MAX_GATE_RUNS) return null;
    const decision = decideGate(input);
    if (decision.action === 'redirect') this.redirecting = true;
    return decision;
  }

  /** A redirect ended without leaving the route (the navigation failed): allow further runs. */
  settle(): void {
    this.redirecting = false;
  }

  /** Whether the limit has stopped the gate on this route. */
  stoppedOn(path: string): boolean {
    return path === this.path && this.runs > MAX_GATE_RUNS;
  }
}
