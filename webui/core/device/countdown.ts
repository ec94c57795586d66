// Countdowns keyed by wait key, on one timer: every key keeps its own 1-second phase, and keys
// that tick within a tenth of a second of each other are counted down together, so a page with
// many outstanding commands redraws a few times a second rather than once per key.

/** Names one outstanding command of a page ("filter", a position id, "status_3", ...). */
export type WaitKey = string | number;

export const DEFAULT_COUNTDOWN_SECONDS = 20;
const TICK_MS = 1000;
/**
 * Keys due this close together tick in one pass (a key may tick this much early, never drifting:
 * its next tick stays on its own phase). The 20-second timers of the waits are exact.
 */
const TOGETHER_MS = 100;

/** The key as the tables hold it; "" and a missing key name nothing, while 0 is a key. */
export function waitKeyOf(key: WaitKey | null | undefined): string | null {
  if (key === null || key === undefined) return null;
  const text = String(key);
  return text === '' ? null : text;
}

export type SecondsMap = Readonly<Record<string, number>>;

export interface Countdowns {
  /** Sets the key's seconds and restarts its tick; an empty key does nothing. */
  start(key: WaitKey | null | undefined, seconds?: number): void;
  /** Stops the key's tick and removes it; without a key nothing happens. */
  stop(key?: WaitKey | null): void;
  /** Seconds left of the key; 0 when it is not counting. */
  seconds(key: WaitKey | null | undefined): number;
  snapshot(): SecondsMap;
  /** Called after every change; the returned function stops it. */
  subscribe(listener: () => void): () => void;
  /** Stops every tick (the page closes). */
  dispose(): void;
}

interface Entry {
  seconds: number;
  due: number;
}

/** `onChange` gets a new map after every change. */
export function createCountdowns(onChange?: (map: SecondsMap) => void, now: () => number = () => Date.now()): Countdowns {
  const entries = new Map<string, Entry>();
  const listeners = new Set<() => void>();
  let timer: ReturnType<typeof setTimeout> | undefined;
  // Made when asked for: a tick of many keys costs no map unless someone reads it.
  let snapshot: SecondsMap | null = {};
  const current = (): SecondsMap => {
    if (snapshot === null) {
      const next: Record<string, number> = {};
      for (const [key, entry] of entries) next[key] = entry.seconds;
      snapshot = next;
    }
    return snapshot;
  };

  const publish = () => {
    snapshot = null;
    if (onChange) onChange(current());
    for (const listener of listeners) listener();
  };
  const arm = () => {
    if (timer !== undefined) clearTimeout(timer);
    timer = undefined;
    let next = Infinity;
    for (const entry of entries.values()) next = Math.min(next, entry.due);
    if (next !== Infinity) timer = setTimeout(tick, Math.max(0, next - now()));
  };
  function tick() {
    timer = undefined;
    const at = now();
    let changed = false;
    for (const [key, entry] of entries) {
      if (entry.due > at + TOGETHER_MS) continue;
      changed = true;
      if (entry.seconds <= 1) entries.delete(key);
      else {
        entry.seconds -= 1;
        entry.due += TICK_MS;
      }
    }
    if (changed) publish();
    arm();
  }

  return {
    start(key, seconds = DEFAULT_COUNTDOWN_SECONDS) {
      const k = waitKeyOf(key);
      if (k === null) return;
      const n = Number(seconds);
      entries.set(k, { seconds: Number.isFinite(n) ? n : 0, due: now() + TICK_MS });
      publish();
      arm();
    },
    stop(key) {
      const k = waitKeyOf(key);
      if (k === null || !entries.delete(k)) return;
      publish();
      arm();
    },
    seconds(key) {
      const k = waitKeyOf(key);
      return k === null ? 0 : (entries.get(k)?.seconds ?? 0);
    },
    snapshot: current,
    subscribe(listener) {
      listeners.add(listener);
      return () => {
        listeners.delete(listener);
      };
    },
    dispose() {
      if (timer !== undefined) clearTimeout(timer);
      timer = undefined;
      entries.clear();
    },
  };
}
