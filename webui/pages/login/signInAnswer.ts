// What the sign-in page sends, and what it keeps from the answers.

import type { FactoryChoice, SignInAnswer } from '../../core/services/AuthService.ts';

export type { FactoryChoice, SignInAnswer };

/** A factory id, the empty list while unknown, or nothing when the backend had no row. */
export type LocalFactoryId = string | [] | undefined;

export interface SignInBody {
  username: string;
  password: string;
  local_factory_id?: string | [];
  device_id: string;
}

export function signInBody(
  username: string,
  password: string,
  localFactoryId: LocalFactoryId,
  deviceId: string,
): SignInBody {
  const body: SignInBody = { username, password, device_id: deviceId };
  if (localFactoryId !== undefined) body.local_factory_id = localFactoryId;
  return body;
}

/** Local factory id from the `getlocalfactory` answer body. */
export function localFactoryFrom(body: unknown): LocalFactoryId {
  const env = (body ?? {}) as { error?: { code?: unknown }; data?: unknown };
  if (env.error?.code !== 0) return [];
  const row = Array.isArray(env.data) ? (env.data[0] as { factory_id?: unknown } | undefined) : undefined;
  if (!row || row.factory_id === undefined || row.factory_id === null) return undefined;
  return String(row.factory_id);
}

export type ConnectionVerdict = { ok: true } | { ok: false; notice: string };

/** The connectivity check answers in its own envelope; both success forms count. */
export function connectionVerdict(body: unknown): ConnectionVerdict {
  const env = (body ?? {}) as {
    data?: { status?: unknown };
    error_code?: unknown;
    error_message?: unknown;
    message?: { status?: unknown };
  };
  if (env.data?.status === 'success') return { ok: true };
  if (env.error_code === 200 && env.message?.status === 'success') return { ok: true };
  const msg = typeof env.error_message === 'string' && env.error_message !== '' ? env.error_message : '';
  return { ok: false, notice: msg || 'No internet connection' };
}

export function isAccepted(answer: SignInAnswer | undefined): boolean {
  return answer?.status === 'TRUE' || answer?.status === 'NEED_SETTING';
}

export interface CurrentUserRecord {
  user_id: string;
  username: string;
  user_role: string;
  company_id: string;
  change_password_yn: 'Y' | 'N';
  terms_conditions_yn: 'Y' | 'N';
}

function text(v: unknown): string {
  return v === undefined || v === null ? '' : String(v);
}

export function currentUserRecord(answer: SignInAnswer, username: string): CurrentUserRecord {
  return {
    user_id: text(answer.userid),
    username,
    user_role: text(answer.userrole),
    company_id: text(answer.company_id),
    change_password_yn: answer.need_change_password === 'Y' ? 'Y' : 'N',
    terms_conditions_yn: answer.need_terms_conditions === 'N' ? 'N' : 'Y',
  };
}

/** Session keys of an accepted answer, in the order they are written. */
export function sessionEntries(answer: SignInAnswer, token: string, username: string): [string, string][] {
  const expirySeconds = Number(answer.token_expired_at);
  const entries: [string, string][] = [
    ['access_token', token],
    ['token_expiry', Number.isFinite(expirySeconds) ? String(Math.round(expirySeconds * 1000)) : '0'],
    ['UserID', text(answer.userid)],
    ['UserRole', text(answer.userrole)],
    ['CompanyID', text(answer.company_id)],
    ['Username', username],
  ];
  if (answer.allowed_factory !== undefined && answer.allowed_factory !== null) {
    entries.push(['ListFactory', JSON.stringify(answer.allowed_factory)]);
  }
  const assigned = answer.assigned_factory;
  if (assigned !== undefined && assigned !== null) {
    entries.push(
      ['FactoryID', text(assigned.factory_id)],
      ['FactoryName', text(assigned.factory_name)],
      ['FactoryClassificationID', text(assigned.classification_id)],
      ['FactoryClassificationName', text(assigned.classification_name)],
      ['assigned_factory', JSON.stringify(assigned)],
    );
  }
  entries.push(
    ['loginResponseData', JSON.stringify(answer)],
    ['currentUserData', JSON.stringify(currentUserRecord(answer, username))],
  );
  return entries;
}

/** Refusal text: the envelope's error message, then the record's message. */
export function refusalNotice(errorMessage: unknown, answer: SignInAnswer | undefined): string {
  if (typeof errorMessage === 'string' && errorMessage !== '') return errorMessage;
  if (typeof answer?.message === 'string' && answer.message !== '') return answer.message;
  return 'Login failed';
}

export interface RouteAfterSignIn {
  path: '/authenticationChangePassword' | '/termsConditions' | '/homepage';
  /** Shown on the overlay before navigating. */
  firstMessage: string;
  /** Shown while navigating. */
  message: string;
}

export function routeAfterSignIn(answer: SignInAnswer): RouteAfterSignIn {
  if (answer.need_change_password === 'Y') {
    const m = 'Redirecting to password change...';
    return { path: '/authenticationChangePassword', firstMessage: m, message: m };
  }
  if (answer.need_terms_conditions === 'N') {
    const m = 'Loading terms and conditions...';
    return { path: '/termsConditions', firstMessage: m, message: m };
  }
  return { path: '/homepage', firstMessage: 'Loading your dashboard...', message: 'Loading dashboard...' };
}
