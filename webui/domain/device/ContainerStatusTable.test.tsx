import { render, screen } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { renderHook } from '@testing-library/react';
import { useCommandWait } from '../../core/device/useCommandWait.ts';
import type { Column } from '../../core/ui/PagedTable.tsx';
import { ContainerStatusTable } from './ContainerStatusTable.tsx';

interface Row {
  position_id: number;
}

describe('container status table', () => {
  it('a new level or new flags redraw no record cell, a new record its own; a row\'s flags reach its refresh button', () => {
    const drawn = vi.fn((r: Row) => String(r.position_id));
    const columns: Column<Row>[] = [{ id: 'p', label: 'Position ID', render: drawn }];
    let rows: Row[] = Array.from({ length: 5 }, (_, k) => ({ position_id: k + 1 }));
    const { result } = renderHook(() => useCommandWait());
    const wait = result.current;
    const table = (levels: Record<number, string>, loading: number | null) => (
      <ContainerStatusTable
        columns={columns}
        rows={rows}
        rowKey={(r) => String(r.position_id)}
        statusOf={(r) => levels[r.position_id] ?? ''}
        rowRefresh={{ wait, waitKey: (r) => String(r.position_id), onRefresh: () => undefined, disabled: () => false, loading: (r) => r.position_id === loading, error: () => false }}
        empty={{ title: 'No solvent containers found' }}
      />
    );
    const { rerender } = render(table({ 1: 'FULL' }, null));
    expect(drawn).toHaveBeenCalledTimes(5);
    expect(screen.getAllByText('ERROR')).toHaveLength(4);
    drawn.mockClear();
    rerender(table({ 1: 'FULL', 3: 'EMPTY' }, null));
    expect(drawn).not.toHaveBeenCalled();
    screen.getByText('EMPTY');
    rerender(table({ 1: 'FULL', 3: 'EMPTY' }, 2));
    expect(drawn).not.toHaveBeenCalled();
    expect(screen.getByRole('button', { name: 'Refresh Status 2' }).querySelector('[role="progressbar"]')).not.toBeNull();
    rows = rows.map((r) => (r.position_id === 4 ? { ...r } : r));
    rerender(table({ 1: 'FULL', 3: 'EMPTY' }, 2));
    expect(drawn.mock.calls.map(([r]) => r.position_id)).toEqual([4]);
  });
});
