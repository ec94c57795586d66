import { act, fireEvent, render } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { WINDOW_FROM } from './RunRowTables.tsx';
import { TrialRowsTable, type TrialRow, type TrialRowActions } from './TrialRowsTable.tsx';

const rows = (n: number): TrialRow[] => Array.from({ length: n }, (_, k) => ({ header_id: `H${k}`, instruction_status: 'IDLE', start_at: 'NaT', finish_at: 'NaT' }));
const drawn = (c: HTMLElement) => [...c.querySelectorAll('tr[data-header-id]')].map((tr) => tr.getAttribute('data-header-id'));
const actions: TrialRowActions = { actionOf: () => ({ kind: 'edit', enabled: true }), onEdit: () => undefined };

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe('trial rows table', () => {
  it.each<[string, 'instruction' | 'formula', number, string[]]>([
    ['instruction rows: times "None" for "NaT", then the status, the box and the action', 'instruction', 15, ['None', 'None', 'IDLE']],
    ['formula rows: no box', 'formula', 14, ['None', 'None', 'IDLE']],
  ])('%s', (_n, variant, cells, tail) => {
    const { container } = render(<TrialRowsTable rows={rows(2)} variant={variant} actions={actions} />);
    const tds = [...container.querySelectorAll('tr[data-header-id="H0"] td')].map((td) => td.textContent);
    expect(tds).toHaveLength(cells);
    expect(tds.slice(10, 13)).toEqual(tail);
  });

  it('a long trial draws the rows near the view only and follows the scroll', () => {
    const { container } = render(<TrialRowsTable rows={rows(1000)} variant="formula" actions={actions} />);
    expect(drawn(container).length).toBeLessThan(60);
    const box = container.querySelector('.MuiTableContainer-root') as HTMLElement;
    box.scrollTop = 41 * 500;
    fireEvent.scroll(box);
    act(() => vi.advanceTimersByTime(20));
    expect(drawn(container)).toContain('H500');
    expect(drawn(container)).not.toContain('H0');
  });

  it('a short trial draws every row', () => {
    const { container } = render(<TrialRowsTable rows={rows(WINDOW_FROM)} variant="instruction" actions={actions} />);
    expect(drawn(container)).toHaveLength(WINDOW_FROM);
  });
});
