import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { armInactivityLogout } from './inactivity.ts';
import { INACTIVITY_TIMEOUT_MS } from './timing.ts';

const NOW = 1_700_000_000_000;

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  vi.useRealTimers();
  localStorage.clear();
});

function session(expiry: number | null) {
  localStorage.setItem('access_token', 't');
  if (expiry !== null) localStorage.setItem('token_expiry', String(expiry));
}

describe('inactivity logout', () => {
  it('fires after thirty minutes without input; each input restarts the wait', () => {
    session(NOW + 1);
    const onTimeout = vi.fn();
    const disarm = armInactivityLogout(onTimeout, NOW);
    vi.advanceTimersByTime(INACTIVITY_TIMEOUT_MS - 1000);
    window.dispatchEvent(new Event('keypress'));
    vi.advanceTimersByTime(INACTIVITY_TIMEOUT_MS - 1000);
    window.dispatchEvent(new Event('mousemove'));
    vi.advanceTimersByTime(INACTIVITY_TIMEOUT_MS - 1);
    expect(onTimeout).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(onTimeout).toHaveBeenCalledOnce();
    disarm();
  });

  it.each([
    ['no token', () => localStorage.setItem('token_expiry', String(NOW + 1))],
    ['expired session', () => session(NOW - 1)],
    ['expiry equal to now', () => session(NOW)],
    ['no expiry', () => session(null)],
  ])('is not armed with %s', (_label, seed) => {
    seed();
    const onTimeout = vi.fn();
    armInactivityLogout(onTimeout, NOW);
    vi.advanceTimersByTime(INACTIVITY_TIMEOUT_MS * 2);
    expect(onTimeout).not.toHaveBeenCalled();
  });

  it('stops listening and waiting once disarmed', () => {
    session(NOW + 1);
    const onTimeout = vi.fn();
    armInactivityLogout(onTimeout, NOW)();
    vi.advanceTimersByTime(INACTIVITY_TIMEOUT_MS * 2);
    expect(onTimeout).not.toHaveBeenCalled();
  });
});
