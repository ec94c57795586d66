// The two dialogs of the step screen: a parameter's value with its range, and a tick choice of steps.
import { fireEvent, render, screen } from '@testing-library/react';
import { useState } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { TickChooserDialog } from '../../core/list/TickChooserDialog.tsx';
import { useTicks } from '../../core/list/ticks.ts';
import type { IndicatorEntry } from '../../core/services/indicatorEntry.ts';
import { IndicatorEntryDialog } from '../../domain/trial/IndicatorEntryDialog.tsx';

function openParameter(entry: IndicatorEntry, onSubmit = vi.fn()) {
  render(
    <IndicatorEntryDialog
      entry={entry}
      title="Edit Instruction Parameters"
      subtitle="Modify instruction parameters and values"
      submitLabel="Update Parameter"
      freeValue
      rangeWarning
      refuseNonNumber
      onSubmit={onSubmit}
      onCancel={() => undefined}
    />,
  );
  return onSubmit;
}

const WARNING = /The entered value is outside the allowed range/;

describe('"Edit Instruction Parameters"', () => {
  const speed = (min: number, max: number, choices: string[] = []): IndicatorEntry => ({
    indicator_key: 'speed',
    indicator_value: 15,
    indicator_unit: 'RPM',
    indicator_min: min,
    indicator_max: max,
    indicator_default: choices.map((value) => ({ value })),
  });

  // limits, allowed values, typed value: "Update Parameter" enabled, range message shown
  it.each<[string, IndicatorEntry, string, boolean, boolean]>([
    ['0/0 takes any number', speed(0, 0), '99999', true, false],
    ['0/0 takes any text', speed(0, 0), 'abc', true, false],
    ['10/20 takes 20', speed(10, 20), '20', true, false],
    ['10/20 refuses 25 with its message', speed(10, 20), '25', false, true],
    ['10/20 refuses a text, without a range message', speed(10, 20), 'abc', false, false],
    ['10/20 refuses an empty value', speed(10, 20), '', false, false],
    ['with allowed values a typed text passes', speed(10, 20, ['LOW', 'HIGH']), 'MEDIUM', true, false],
  ])('%s', (_name, entry, typed, enabled, message) => {
    openParameter(entry);
    const field = screen.getByRole('combobox', { name: /Indicator Value/ });
    fireEvent.change(field, { target: { value: typed } });
    expect((screen.getByRole('button', { name: 'Update Parameter' }) as HTMLButtonElement).disabled).toBe(!enabled);
    expect(screen.queryByText(`Value must be between ${entry.indicator_min} and ${entry.indicator_max}`) !== null).toBe(message);
    expect(screen.queryByText(WARNING) !== null).toBe(message);
  });

  it('labels the range and hands the typed value back', () => {
    const onSubmit = openParameter(speed(10, 20));
    expect(screen.getByText('Modify instruction parameters and values')).toBeTruthy();
    const field = screen.getByRole('combobox', { name: 'Indicator Value (between 10 and 20)' });
    fireEvent.change(field, { target: { value: '18' } });
    fireEvent.click(screen.getByRole('button', { name: 'Update Parameter' }));
    expect(onSubmit).toHaveBeenCalledWith(expect.objectContaining({ indicator_key: 'speed', indicator_value: '18' }));
  });
});

interface Row {
  id: string;
  name: string;
}
const key = (r: Row) => r.id;

function Chooser({ candidates, stored, onDismiss, onCancel }: { candidates: Row[]; stored: Row[]; onDismiss(): void; onCancel(): void }) {
  const ticks = useTicks<Row>(key, stored);
  const [confirmed, setConfirmed] = useState('');
  return (
    <>
      <TickChooserDialog<Row>
        open
        candidates={candidates}
        columns={[{ id: 'name', label: 'Name', render: (r) => r.name }]}
        rowKey={key}
        ticks={ticks}
        texts={{ title: 'Choose', empty: 'None', count: (n) => `${n} items selected`, confirm: (n) => `Add Selected (${n})` }}
        onConfirm={(rows) => setConfirmed(rows.map(key).join(','))}
        onCancel={onCancel}
        onDismiss={onDismiss}
      />
      <output data-testid="confirmed">{confirmed}</output>
    </>
  );
}

describe('tick chooser', () => {
  const rows = [
    { id: 'a', name: 'A' },
    { id: 'b', name: 'B' },
  ];

  it('"Select All" ticks every candidate after the ticks held; "Deselect All" keeps ticks that are no candidates', () => {
    render(<Chooser candidates={rows} stored={[{ id: 'x', name: 'HIDDEN' }]} onDismiss={() => undefined} onCancel={() => undefined} />);
    expect(screen.getByText('1 items selected')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Select All' }));
    expect(screen.getByText('3 items selected')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Add Selected (3)' }));
    expect(screen.getByTestId('confirmed').textContent).toBe('x,a,b');
    fireEvent.click(screen.getByRole('button', { name: 'Deselect All' }));
    expect(screen.getByText('1 items selected')).toBeTruthy();
  });

  it('"Add Selected" needs a tick; Escape dismisses, "Cancel" cancels', () => {
    const onDismiss = vi.fn();
    const onCancel = vi.fn();
    render(<Chooser candidates={rows} stored={[]} onDismiss={onDismiss} onCancel={onCancel} />);
    expect((screen.getByRole('button', { name: 'Add Selected (0)' }) as HTMLButtonElement).disabled).toBe(true);
    fireEvent.click(screen.getByRole('checkbox', { name: 'Select b' }));
    expect((screen.getByRole('button', { name: 'Add Selected (1)' }) as HTMLButtonElement).disabled).toBe(false);
    fireEvent.keyDown(screen.getByRole('dialog'), { key: 'Escape' });
    expect(onDismiss).toHaveBeenCalledTimes(1);
    fireEvent.click(screen.getByRole('button', { name: 'Cancel' }));
    expect(onCancel).toHaveBeenCalledTimes(1);
  });

  it('without candidates shows its empty text and no count', () => {
    render(<Chooser candidates={[]} stored={[]} onDismiss={() => undefined} onCancel={() => undefined} />);
    expect(screen.getByText('None')).toBeTruthy();
    expect(screen.queryByText('0 items selected')).toBeNull();
  });
});
