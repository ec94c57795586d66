// What the sign-in page sends, and what it keeps from the answers.

import type { FactoryChoice, SignInAnswer, SignInRequest } from '../../core/services/AuthService.ts';
import type { ListRead } from '../../core/services/envelope.ts';
import { FactoryKey, SessionKey, type StorageKey } from '../../core/session/keys.ts';

export type { FactoryChoice, SignInAnswer };

/** A factory id, the empty list while unknown, or nothing when the backend had no row. */
export type LocalFactoryId = string | [] | undefined;

export function signInBody(
  username: string,
  password: string,
  localFactoryId: LocalFactoryId,
  deviceId: string,
): SignInRequest {
  const body: SignInRequest = { username, password, device_id: deviceId };
  if (localFactoryId !== undefined) body.local_factory_id = localFactoryId;
  return body;
}

/** Local factory id from the read of `getLocalFactory` (an answered read; a failed call is the page's notice). */
export function localFactoryFrom(read: ListRead<{ factory_id?: unknown }>): LocalFactoryId {
  if (read.outcome !== 'ok') return [];
  const row = read.rows[0];
  if (!row || typeof row !== 'object' || row.factory_id === undefined || row.factory_id === null) return undefined;
  return String(row.factory_id);
}

/** The session token travels in the sign-in answer's `token` header. */
export function tokenHeader(headers: unknown): string {
  if (!headers || typeof headers !== 'object') return '';
  const h = headers as { get?: (name: string) => unknown; token?: unknown };
  const value = typeof h.get === 'function' ? h.get('token') : h.token;
  return typeof value === 'string' ? value : value == null ? '' : String(value);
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
export function sessionEntries(answer: SignInAnswer, token: string, username: string): [StorageKey, string][] {
  const expirySeconds = Number(answer.token_expired_at);
  const entries: [StorageKey, string][] = [
    [SessionKey.accessToken, token],
    [SessionKey.tokenExpiry, Number.isFinite(expirySeconds) ? String(Math.round(expirySeconds * 1000)) : '0'],
    [SessionKey.userId, text(answer.userid)],
    [SessionKey.userRole, text(answer.userrole)],
    [SessionKey.companyId, text(answer.company_id)],
    [SessionKey.username, username],
  ];
  if (answer.allowed_factory !== undefined && answer.allowed_factory !== null) {
    entries.push([SessionKey.listFactory, JSON.stringify(answer.allowed_factory)]);
  }
  const assigned = answer.assigned_factory;
  if (assigned !== undefined && assigned !== null) {
    entries.push(
      [FactoryKey.factoryId, text(assigned.factory_id)],
      [FactoryKey.factoryName, text(assigned.factory_name)],
      [FactoryKey.classificationId, text(assigned.classification_id)],
      [FactoryKey.classificationName, text(assigned.classification_name)],
      [SessionKey.assignedFactory, JSON.stringify(assigned)],
    );
  }
  entries.push(
    [SessionKey.loginResponseData, JSON.stringify(answer)],
    [SessionKey.currentUserData, JSON.stringify(currentUserRecord(answer, username))],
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
