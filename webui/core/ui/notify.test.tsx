import { act, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { errorText, notices$, notify, NotificationHost, SYSTEM_ERROR_TEXT } from './notify.tsx';

const shown = () => notices$.get().map((n) => [n.kind, n.content]);

describe('notify', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => {
    notices$.dismissAll();
    vi.useRealTimers();
  });

  it.each([
    ['success', 2000],
    ['error', 4000],
    ['info', 4000],
    ['custom', 4000],
  ])('%s notice stays %i ms', (kind, ms) => {
    notify(kind, 'text');
    vi.advanceTimersByTime(ms - 1);
    expect(notices$.get()).toHaveLength(1);
    vi.advanceTimersByTime(1);
    expect(notices$.get()).toHaveLength(0);
  });

  it('keeps a loading notice until dismissed', () => {
    notify('loading', 'Saving...');
    vi.advanceTimersByTime(60_000);
    expect(shown()).toEqual([['loading', 'Saving...']]);
    notices$.dismissAll();
    expect(notices$.get()).toHaveLength(0);
  });

  it('success, error and info replace every notice; loading and custom stack', () => {
    notify('loading', 'one');
    notify('loading', 'two');
    expect(notices$.get()).toHaveLength(2);
    notify('success', 'done');
    expect(shown()).toEqual([['success', 'done']]);
    notify('warn', 'a', { severity: 'warning' });
    notify('warn', 'b');
    expect(shown()).toEqual([
      ['success', 'done'],
      ['warn', 'a'],
      ['warn', 'b'],
    ]);
  });

  it('a custom notice after a loading notice clears the stack first', () => {
    notify('loading', 'wait');
    notify('custom', 'after', { duration: 1000 });
    expect(shown()).toEqual([['custom', 'after']]);
    vi.advanceTimersByTime(1000);
    expect(notices$.get()).toHaveLength(0);
  });

  it('draws the stack', () => {
    render(<NotificationHost />);
    act(() => notify('error', 'Network error: Failed to get data company'));
    expect(screen.getByText('Network error: Failed to get data company')).toBeInTheDocument();
  });
});

describe('errorText', () => {
  it.each<[string, unknown, string]>([
    ['a text', 'Server error: x', 'Server error: x'],
    ['a failed call with a text body', { response: { data: 'Bad gateway' } }, 'Bad gateway'],
    ['a failed call with an envelope', { response: { data: { error: { code: 1, message: 'Denied' } } } }, 'Denied'],
    ['a plain object', { foo: 1 }, SYSTEM_ERROR_TEXT],
    ['an Error without answer', new Error('boom'), SYSTEM_ERROR_TEXT],
    ['nothing', undefined, SYSTEM_ERROR_TEXT],
    ['a number', 42, SYSTEM_ERROR_TEXT],
  ])('%s', (_, value, text) => {
    expect(errorText(value)).toBe(text);
  });
});
