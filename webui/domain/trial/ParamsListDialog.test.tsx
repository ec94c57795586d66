// The step parameter list: an entry's value within its range is written back by key, and the
// whole list goes out only through "UPDATE" and "YES"; a refused save keeps the question open.
import { act, cleanup, fireEvent, render, screen, waitForElementToBeRemoved, within } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { IndicatorEntry } from '../../core/services/indicatorEntry.ts';
import { ParamsListDialog } from './ParamsListDialog.tsx';

const ENTRIES: IndicatorEntry[] = [
  { indicator_key: 'speed', indicator_value: 3, indicator_unit: 'RPM', indicator_min: 2, indicator_max: 5, indicator_default: [] },
  { indicator_key: 'duration', indicator_value: 30, indicator_unit: 'S', indicator_min: 0, indicator_max: 0, indicator_default: [] },
];

function Harness({ save }: { save: (e: readonly IndicatorEntry[]) => Promise<boolean> }) {
  const [entries, setEntries] = useState(ENTRIES);
  return (
    <ParamsListDialog open title="EDIT INSTRUCTION PARAMS - PRC0000001" heading="Instruction Params" entries={entries} onEntries={setEntries} question="You have entered a Instruction Params" save={save} onClose={() => undefined} />
  );
}

afterEach(cleanup);

function editValue(key: string, typed: string) {
  fireEvent.click(screen.getByRole('button', { name: `Edit ${key}` }));
  const field = screen.getByRole('spinbutton');
  fireEvent.change(field, { target: { value: typed } });
  return screen.getByRole('button', { name: 'Submit' });
}

describe('step parameter list', () => {
  // key, typed value, Submit enabled
  it.each<[string, string, boolean]>([
    ['speed', '1', false],
    ['speed', '6', false],
    ['speed', '2', true],
    ['speed', '5', true],
    ['duration', '99999', true],
  ])('%s typed %s: Submit enabled %s', (key, typed, enabled) => {
    render(<Harness save={vi.fn()} />);
    expect(editValue(key, typed).hasAttribute('disabled')).toBe(!enabled);
  });

  it('writes the value back by key and sends the whole list after YES; a refusal keeps the question', async () => {
    const save = vi.fn<(e: readonly IndicatorEntry[]) => Promise<boolean>>().mockResolvedValueOnce(false).mockResolvedValueOnce(true);
    render(<Harness save={save} />);
    fireEvent.click(editValue('speed', '4'));
    await waitForElementToBeRemoved(() => screen.queryByRole('dialog', { name: 'Edit Instruction Params' }));
    expect(within(screen.getByRole('table', { name: 'Instruction Params' })).getByText('4 RPM')).toBeTruthy();
    expect(save).not.toHaveBeenCalled();

    fireEvent.click(screen.getByRole('button', { name: 'UPDATE' }));
    await act(async () => fireEvent.click(screen.getByRole('button', { name: 'YES' })));
    expect(save).toHaveBeenCalledTimes(1);
    expect(save.mock.calls[0]![0].map((e) => [e.indicator_key, e.indicator_value])).toEqual([['speed', '4'], ['duration', 30]]);
    expect(screen.getByText('You have entered a Instruction Params')).toBeTruthy();

    await act(async () => fireEvent.click(screen.getByRole('button', { name: 'YES' })));
    expect(save).toHaveBeenCalledTimes(2);
  });
});
