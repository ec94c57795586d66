// A signed-in session in local storage, under the keys the interface reads.
import type { BrowserContext } from 'playwright-core';
import { Perm } from '../../webui/core/access/permissions.ts';
import { FactoryKey, SessionKey, type CurrentUserData, type FactoryChoice } from '../../webui/core/session/keys.ts';

export interface SessionSeed {
  token: string;
  /** Expiry in ms since the epoch. */
  expiry: number;
  userId: string;
  username: string;
  role: string;
  companyId: string;
  access: string[];
  factories: FactoryChoice[];
  /** The working factory; null leaves the factory keys unset. */
  factory: FactoryChoice | null;
  changePassword: 'Y' | 'N';
  termsAccepted: 'Y' | 'N';
  deviceId: string;
  /** Extra keys (hand-over ids and the like), written last. */
  extra: Record<string, string>;
}

/** The stand-ins' admin account (see standin/fixtures/account.ts), signed in, every permission. */
export function defaultSession(over: Partial<SessionSeed> = {}): SessionSeed {
  const factory: FactoryChoice = { factory_id: 'FA000000001', factory_name: 'BEKASI QC LAB', classification_id: 'C00001', classification_name: 'QC DISSOLUTION LINE' };
  return {
    token: 'e2e-session-token',
    expiry: Date.now() + 2 * 3600_000,
    userId: 'USR00001',
    username: 'admin',
    role: 'ADMIN',
    companyId: 'CMP00001',
    access: Object.values(Perm),
    factories: [factory],
    factory,
    changePassword: 'N',
    termsAccepted: 'Y',
    deviceId: 'DEV7F3A21C9',
    extra: {},
    ...over,
  };
}

export function sessionEntries(s: SessionSeed): [string, string][] {
  const user: CurrentUserData = {
    user_id: s.userId,
    username: s.username,
    user_role: s.role,
    company_id: s.companyId,
    change_password_yn: s.changePassword,
    terms_conditions_yn: s.termsAccepted,
  };
  const out: [string, string][] = [
    [SessionKey.accessToken, s.token],
    [SessionKey.tokenExpiry, String(s.expiry)],
    [SessionKey.userId, s.userId],
    [SessionKey.userRole, s.role],
    [SessionKey.companyId, s.companyId],
    [SessionKey.username, s.username],
    [SessionKey.listFactory, JSON.stringify(s.factories)],
    [SessionKey.currentUserData, JSON.stringify(user)],
    [SessionKey.accessList, JSON.stringify(s.access)],
    [SessionKey.deviceId, s.deviceId],
  ];
  if (s.factory) {
    out.push(
      [FactoryKey.factoryId, s.factory.factory_id],
      [FactoryKey.factoryName, s.factory.factory_name],
      [FactoryKey.classificationId, s.factory.classification_id],
      [FactoryKey.classificationName, s.factory.classification_name],
      [SessionKey.assignedFactory, JSON.stringify(s.factory)],
    );
  }
  out.push(...Object.entries(s.extra));
  return out;
}

/** Writes the session before any script of the first page of each tab runs. */
export async function seedSession(context: BrowserContext, seed: Partial<SessionSeed> = {}): Promise<void> {
  const entries = sessionEntries(defaultSession(seed));
  await context.addInitScript((pairs: [string, string][]) => {
    // Once per tab: later navigations must see what the interface itself wrote (sign-out, say).
    if (sessionStorage.getItem('__e2e_seeded')) return;
    sessionStorage.setItem('__e2e_seeded', '1');
    for (const [k, v] of pairs) localStorage.setItem(k, v);
  }, entries);
}
