import type { StorageKey } from './keys.ts';

// Thin wrapper over local storage: one place that tolerates a storage that throws
// (disabled or full), so pages never need their own try/catch.
function storage(): Storage | null {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}

export const sessionStore = {
  getItem(key: StorageKey): string | null {
    try {
      return storage()?.getItem(key) ?? null;
    } catch {
      return null;
    }
  },
  /** False when the value could not be kept (storage full or disabled). */
  setItem(key: StorageKey, value: string): boolean {
    try {
      const store = storage();
      if (!store) return false;
      store.setItem(key, value);
      return true;
    } catch {
      return false;
    }
  },
  removeItem(key: StorageKey): void {
    try {
      storage()?.removeItem(key);
    } catch {
      /* nothing to remove */
    }
  },
  clear(): void {
    try {
      storage()?.clear();
    } catch {
      /* nothing to clear */
    }
  },
  /** Parsed JSON value of a key; undefined when missing or unparsable. */
  getJson<T>(key: StorageKey): T | undefined {
    const text = sessionStore.getItem(key);
    if (text === null) return undefined;
    try {
      return JSON.parse(text) as T;
    } catch {
      return undefined;
    }
  },
  setJson(key: StorageKey, value: unknown): boolean {
    return sessionStore.setItem(key, JSON.stringify(value));
  },
};

/** Clears local and session storage (gate and inactivity logout). */
export function clearAllStorage(): void {
  sessionStore.clear();
  try {
    window.sessionStorage.clear();
  } catch {
    /* session storage unavailable */
  }
}
