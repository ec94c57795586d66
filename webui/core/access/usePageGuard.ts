import { useEffect } from 'react';
import { useNavigate } from 'react-router-dom';
import { SessionKey } from '../session/keys.ts';
import { sessionStore } from '../session/sessionStore.ts';
import { hasAccess } from './hasAccess.ts';
import type { PermissionId } from './permissions.ts';

/**
 * Sends the page to /403 when the user lacks its permission id; checked when the page
 * starts and again whenever `access_list` changes. Returns whether the id is granted.
 */
export function usePageGuard(id: PermissionId): boolean {
  const navigate = useNavigate();
  const accessText = sessionStore.getItem(SessionKey.accessList);
  const granted = hasAccess(id);
  useEffect(() => {
    if (!hasAccess(id)) navigate('/403', { replace: true });
  }, [id, accessText, navigate]);
  return granted;
}
