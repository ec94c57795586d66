// "View Details" of a list row: the record's hand-over key is written, then its detail opens.
import { useCallback } from 'react';
import { useNavigate } from 'react-router-dom';
import type { StorageKey } from '../session/keys.ts';
import { sessionStore } from '../session/sessionStore.ts';

/** Opens `base` + "/" + the id, with the id stored under `key` for the detail screen. */
export function useOpenRecord(key: StorageKey, base: string): (id: string) => void {
  const navigate = useNavigate();
  return useCallback(
    (id: string) => {
      sessionStore.setItem(key, id);
      void navigate(`${base}/${encodeURIComponent(id)}`);
    },
    [key, base, navigate],
  );
}
