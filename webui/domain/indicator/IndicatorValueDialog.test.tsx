// The regulation entry editor: what each option lets through to "Submit".
import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { IndicatorEntry } from '../../core/services/indicatorEntry.ts';
import { IndicatorValueDialog, type IndicatorValueDialogProps } from './IndicatorValueDialog.tsx';

afterEach(cleanup);

const entry = (over: Partial<IndicatorEntry> = {}): IndicatorEntry => ({ indicator_key: 'home_position', indicator_value: '5', indicator_unit: 'MM', ...over });

function open(e: IndicatorEntry, options: Partial<IndicatorValueDialogProps> = {}) {
  const onSubmit = vi.fn();
  render(<IndicatorValueDialog entry={e} title="EDIT" valueLabel="Indicator Value" submitLabel="Submit" onSubmit={onSubmit} onCancel={() => undefined} {...options} />);
  return { onSubmit, submit: screen.getByRole('button', { name: 'Submit' }) };
}

describe('regulation entry editor', () => {
  it.each([
    ['a number field refuses a value below its minimum', { numberField: { min: 0 } }, '-1', true],
    ['a number field takes 0', { numberField: { min: 0 } }, '0', false],
    ['a required value may not be empty', { requireValue: true }, '', true],
    ['without the rule an empty value goes', {}, '', false],
    ['the range rule refuses a value above the maximum', { rangeRule: true }, '11', true],
    ['the range rule takes the maximum', { rangeRule: true }, '10', false],
  ] as const)('%s', (_, options, typed, blocked) => {
    const { submit } = open(entry({ indicator_min: 1, indicator_max: 10 }), options);
    fireEvent.change(screen.getByLabelText(/Indicator Value/), { target: { value: typed } });
    expect((submit as HTMLButtonElement).disabled).toBe(blocked);
  });

  it('shows the range after the label and its message; 0/0 shows neither', () => {
    open(entry({ indicator_min: 1, indicator_max: 10 }), { rangeRule: true });
    fireEvent.change(screen.getByLabelText('Indicator Value (between 1 and 10)'), { target: { value: '11' } });
    expect(screen.getByText('Value must be between 1 and 10')).toBeTruthy();
    cleanup();
    open(entry({ indicator_min: 0, indicator_max: 0 }), { rangeRule: true });
    fireEvent.change(screen.getByLabelText('Indicator Value'), { target: { value: '999' } });
    expect(screen.queryByText(/Value must be between/)).toBeNull();
  });

  it('a chosen default outside the range says why "Submit" is disabled', () => {
    const { submit } = open(entry({ indicator_value: '11', indicator_min: 1, indicator_max: 10, indicator_default: [{ indicator_value: '5' }, { indicator_value: '11' }] }), { rangeRule: true });
    expect(screen.getByText('Value must be between 1 and 10')).toBeTruthy();
    expect((submit as HTMLButtonElement).disabled).toBe(true);
  });

  it('hands the typed value and the entry back; nothing is written here', () => {
    const e = entry();
    const { onSubmit, submit } = open(e, { numberField: { min: 0 } });
    fireEvent.change(screen.getByLabelText(/Indicator Value/), { target: { value: '7' } });
    fireEvent.click(submit);
    expect(onSubmit).toHaveBeenCalledWith('7', e);
  });
});
