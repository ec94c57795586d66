import { SessionKey } from '../session/keys.ts';
import { sessionStore } from '../session/sessionStore.ts';
import type { PermissionId } from './permissions.ts';

/** The granted ids; a missing key, unparsable text or a non-list all grant nothing. */
export function readAccessList(): readonly string[] {
  const value = sessionStore.getJson<unknown>(SessionKey.accessList);
  return Array.isArray(value) ? value.filter((v): v is string => typeof v === 'string') : [];
}

/**
 * Whether the user holds a permission id. With mode "display" the answer is a CSS display
 * value: undefined (leave the control as it is) or "none" (hide it).
 */
export function hasAccess(id: PermissionId, mode: 'display'): 'none' | undefined;
export function hasAccess(id: PermissionId, mode?: string): boolean;
export function hasAccess(id: PermissionId, mode?: string): boolean | 'none' | undefined {
  const granted = readAccessList().includes(id);
  if (mode === 'display') return granted ? undefined : 'none';
  return granted;
}

/** True when the user holds any of the ids. */
export function hasAnyAccess(ids: readonly PermissionId[]): boolean {
  const list = readAccessList();
  return ids.some((id) => list.includes(id));
}
