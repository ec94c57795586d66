import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { fakeAnswer } from '../../core/list/fakeAnswer.ts';
import { ProcessTypeService } from '../../core/services/ProcessTypeService.ts';
import { afterDebounce, usePageTestLifecycle } from '../../core/testing/pageTest.ts';
import { notices$ } from '../../core/ui/notify.tsx';
import { ProcessSpecificationCard } from './ProcessSpecificationCard.tsx';

const lastNotice = () => notices$.get().map((n) => [n.kind, n.content]).at(-1);
const rows = (spec?: string) => fakeAnswer({ data: null, count: spec ? 1 : 0, error: { code: 0, message: spec ? [{ general_specification: spec }] : [] } });

async function card(spec?: string) {
  const read = vi.spyOn(ProcessTypeService, 'getFactoryClassificationDetail').mockResolvedValue(rows(spec) as never);
  const save = vi.spyOn(ProcessTypeService, 'saveGeneralSpecificationPerProcessType').mockResolvedValue(fakeAnswer({ data: '', error: { code: 0, message: '' } }) as never);
  render(<ProcessSpecificationCard classificationId="C00001" processTypeId="PT00021" processTypeName="DISSOLUTION" userId="USR00001" ready />);
  await afterDebounce();
  return { read, save };
}

describe('the "Process Specifications" card', () => {
  usePageTestLifecycle();

  it('shows the first row, or its placeholder with the information notice', async () => {
    await card();
    expect(screen.getByDisplayValue('No specification available')).toBeTruthy();
    expect(lastNotice()).toEqual(['info', 'Specification data not found']);
  });

  it('saves what is typed in capitals, then reads again', async () => {
    const { read, save } = await card('PADDLE 50 RPM');
    fireEvent.click(screen.getByText('Edit Specification'));
    const editor = screen.getByPlaceholderText('Enter process specifications...');
    expect((editor as HTMLTextAreaElement).value).toBe('PADDLE 50 RPM');
    fireEvent.change(editor, { target: { value: 'basket 100 rpm' } });
    fireEvent.click(screen.getByText('Save Specification'));
    await afterDebounce();
    expect(save).toHaveBeenCalledWith({ classification_id: 'C00001', process_type_id: 'PT00021', general_specification: 'BASKET 100 RPM', user_id: 'USR00001' });
    await afterDebounce();
    expect(read).toHaveBeenCalledTimes(2);
    expect(screen.queryByText('Save Specification')).toBeNull();
  });

  it('refuses a text of spaces before any call, and keeps the editor after a refused save', async () => {
    const { save } = await card('X');
    fireEvent.click(screen.getByText('Edit Specification'));
    const editor = screen.getByPlaceholderText('Enter process specifications...');
    fireEvent.change(editor, { target: { value: '   ' } });
    fireEvent.click(screen.getByText('Save Specification'));
    await afterDebounce();
    expect(save).not.toHaveBeenCalled();
    expect(lastNotice()).toEqual(['error', 'Specification cannot be empty']);

    save.mockResolvedValue(fakeAnswer({ data: '', error: { code: 1, message: '' } }) as never);
    fireEvent.change(editor, { target: { value: 'y' } });
    fireEvent.click(screen.getByText('Save Specification'));
    await afterDebounce();
    expect(lastNotice()).toEqual(['error', 'Server error: Failed to save general specification']);
    expect((screen.getByPlaceholderText('Enter process specifications...') as HTMLTextAreaElement).value).toBe('Y');
  });
});
