import { SessionKey } from '../session/keys.ts';
import { sessionStore } from '../session/sessionStore.ts';
import { clientTerm } from './clientTerm.ts';

/** `term("Factory")` in the wording of the signed-in role. */
export function useClientTerm(): (text: string) => string {
  const role = sessionStore.getItem(SessionKey.userRole);
  return (text: string) => clientTerm(text, role);
}
