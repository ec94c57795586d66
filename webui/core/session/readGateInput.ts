import { SessionKey } from './keys.ts';
import { sessionStore } from './sessionStore.ts';
import type { GateInput } from './gate.ts';

export function readGateInput(path: string, now = Date.now()): GateInput {
  return {
    path,
    token: sessionStore.getItem(SessionKey.accessToken),
    expiryText: sessionStore.getItem(SessionKey.tokenExpiry),
    userDataText: sessionStore.getItem(SessionKey.currentUserData),
    now,
  };
}
