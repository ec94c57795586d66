import { SessionKey } from '../../core/session/keys.ts';

/** Admins land on the company list; everyone else on the home page; "/" when storage cannot be read. */
export function goHomeTarget(storage: () => Storage = () => window.localStorage): string {
  try {
    const role = storage().getItem(SessionKey.userRole);
    return (role ?? '').toUpperCase() === 'ADMIN' ? '/company' : '/homepage';
  } catch {
    return '/';
  }
}
