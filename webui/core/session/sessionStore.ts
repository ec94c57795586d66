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
  setItem(key: StorageKey, value: string): void {
    try {
      storage()?.setItem(key, value);
    } catch {
      /* storage full or disabled: the value is simply not kept */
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
  setJson(key: StorageKey, value: unknown): void {
    sessionStore.setItem(key, JSON.stringify(value));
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
