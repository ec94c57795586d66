import { act, fireEvent, render } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { RunRow } from '../../core/events/types.ts';
import { RunTable, WINDOW_FROM } from './RunRowTables.tsx';

const rows = (n: number): RunRow[] =>
  Array.from({ length: n }, (_, k) => ({ header_id: `H${k}`, id: k, instruction_status: 'IDLE', instruction_params: '{"volume":"900","speed":"120"}', loop: 2 }));
const drawn = (c: HTMLElement) => [...c.querySelectorAll('tr[data-header-id]')].map((tr) => tr.getAttribute('data-header-id'));

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe('windowed run table', () => {
  it('draws every row of a short list, with its parameters on lines of their own', () => {
    const { container } = render(<RunTable rows={rows(WINDOW_FROM)} kind="analysis" empty={{ title: 'none' }} windowed />);
    expect(drawn(container)).toHaveLength(WINDOW_FROM);
    expect(container.querySelector('tr[data-header-id="H0"] td:nth-child(6)')?.innerHTML).toContain('<div>');
  });

  it('draws a long list\'s rows near the view only, follows the scroll, and keeps the whole height', () => {
    const { container } = render(<RunTable rows={rows(2000)} kind="analysis" label="INSTRUCTIONS" empty={{ title: 'none' }} windowed />);
    const table = container.querySelector('table')!;
    expect(table.getAttribute('aria-rowcount')).toBe('2001');
    const first = drawn(container);
    expect(first[0]).toBe('H0');
    expect(first.length).toBeLessThan(60);
    // One line per row: the parameters side by side.
    expect(container.querySelector('tr[data-header-id="H0"] td:nth-child(6)')?.textContent).toBe('volume: 900, speed: 120');

    const box = container.querySelector('.MuiTableContainer-root') as HTMLElement;
    box.scrollTop = 41 * 1000;
    fireEvent.scroll(box);
    act(() => vi.advanceTimersByTime(20));
    const later = drawn(container);
    expect(later).toContain('H1000');
    expect(later).not.toContain('H0');
    const spacers = [...table.querySelectorAll('tbody > tr[aria-hidden]')].map((tr) => parseFloat((tr as HTMLElement).style.height));
    expect(spacers.reduce((a, b) => a + b, 0) + later.length * 41).toBe(2000 * 41);
  });
});
