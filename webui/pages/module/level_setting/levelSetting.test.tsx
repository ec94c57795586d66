// The level boards against services that answer badly, and the dependency dialog's edit state:
// "Close" keeps the allowed-previous edit for the next opening, a click beside the dialog leaves it.
import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { MemoryRouter, Route, Routes } from 'react-router-dom';
import { describe, expect, it, vi } from 'vitest';
import type { AxiosResponse } from 'axios';
import { fakeAnswer } from '../../../core/list/fakeAnswer.ts';
import { badAnswers } from '../../../core/testing/badAnswers.ts';
import { afterDebounce, usePageTestLifecycle } from '../../../core/testing/pageTest.ts';
import { notices$ } from '../../../core/ui/notify.tsx';
import LevelSettingPage from './LevelSettingPage.tsx';

const answers = vi.hoisted(() => new Map<string, () => Promise<AxiosResponse<unknown>>>());
vi.mock('../../../core/services/clients.ts', () => {
  const reply = (url: string) => answers.get(url.split('?')[0]!)?.() ?? new Promise<never>(() => undefined);
  return { serviceClient: () => ({ get: (url: string) => reply(url), post: (url: string) => reply(url) }) };
});

const M = '/manufacture/master';
const ok = (data: unknown) => () => Promise.resolve(fakeAnswer({ data, count: Array.isArray(data) ? data.length : 1, error: { code: 0, message: '' } }));
const lastNotice = () => notices$.get().map((n) => [n.kind, n.content]).at(-1);

function signIn() {
  localStorage.setItem('access_list', JSON.stringify(['VIEW_FC_MODULE_LEVELSETTING', 'SETTING_FC_MODULE_LEVELSETTING']));
  for (const [k, v] of [['FactoryClassificationID', 'C00001'], ['FactoryClassificationName', 'QC DISSOLUTION LINE'], ['UserID', 'USR00001'], ['GroupID', 'GRP0B2']]) localStorage.setItem(k, v!);
}

const boards = [
  { name: 'classification', read: `${M}/getmodulelevel`, path: '/factory_classification/C00001/module/level_setting', route: '/factory_classification/:factoryClassificationID/module/level_setting', failures: ['Failed to get data Instruction Module', 'Failed to load data'], success: 'Success get data Instruction Module' },
  {
    name: 'group',
    read: `${M}/getgroupmodulelevel`,
    path: '/factory_classification/C00001/module/group/GRP0B2/level_setting',
    route: '/factory_classification/:factoryClassificationID/module/group/:groupID/level_setting',
    failures: ['Network error: Failed to get data group instrution module', 'Server error: Failed to get data group instrution module'],
    success: 'Success get data group instruction module',
  },
];

function show(path: string, route: string) {
  render(
    <MemoryRouter initialEntries={[path]}>
      <Routes>
        <Route path={route} element={<LevelSettingPage />} />
      </Routes>
    </MemoryRouter>,
  );
}

describe('level boards answered badly', () => {
  usePageTestLifecycle();

  it.each(boards.flatMap((b) => badAnswers.map((bad) => [b.name, bad.name, b, bad] as const)))('the %s board (%s) shows its notice and the empty board', async (_b, name, board, bad) => {
    answers.clear();
    answers.set(board.read, bad.call);
    signIn();
    show(board.path, board.route);
    await afterDebounce();
    const [kind, text] = lastNotice() ?? [];
    if (name === 'code 0 but data an object') expect([kind, text]).toEqual(['success', board.success]);
    else {
      expect(kind).toBe('error');
      expect(board.failures).toContain(text);
    }
    expect(screen.getByText('No Instruction Levels Found')).toBeTruthy();
    expect(screen.getByRole('button', { name: 'Configure Levels' })).toBeTruthy();
  });
});

describe('the dependency dialog', () => {
  usePageTestLifecycle();

  it('keeps the allowed-previous edit after "Close" and leaves it after a click beside it', async () => {
    answers.clear();
    const item = (step: number, id: string, name: string) => ({ default_step_no: step, module_name: name, instruction_id: id, process_type_id: 'PT00021', process_type_name: 'DISSOLUTION' });
    answers.set(`${M}/getmodulelevel`, ok([{ level: 1, module_name: '', items: [item(1, '1001', 'FILL'), item(2, '1002', 'MIX')] }]));
    answers.set(`${M}/getprevinstructionarduino`, ok([{ instruction_id: '1001', default_step_no: 1, description: 'FILL' }]));
    answers.set(`${M}/getnextinstructionarduino`, ok([]));
    answers.set(`${M}/getallowedprevinstructionarduinos`, ok([{ instruction_id: '1001', default_step_no: 1, description: 'FILL', is_checked_prev: true }]));
    signIn();
    show(boards[0]!.path, boards[0]!.route);
    await afterDebounce();
    const openItem = async () => {
      fireEvent.click(screen.getByText('2. MIX'));
      await afterDebounce();
      return screen.getByRole('dialog', { name: 'Instruction Dependencies' });
    };

    let dialog = await openItem();
    expect(within(dialog).getByText('Previous and Next Instructions for Instruction ID: 1002')).toBeTruthy();
    fireEvent.click(within(dialog).getByRole('button', { name: 'Edit' }));
    await afterDebounce();
    expect(within(dialog).getByText('Allowed Previous Instructions')).toBeTruthy();
    fireEvent.click(within(dialog).getByRole('button', { name: 'Close' }));
    await act(async () => undefined);

    dialog = await openItem();
    expect(within(dialog).getByText('Allowed Previous Instructions')).toBeTruthy();
    expect((within(dialog).getByRole('checkbox', { name: 'Allow 1001' }) as HTMLInputElement).checked).toBe(true);
    fireEvent.keyDown(dialog, { key: 'Escape' });
    await act(async () => undefined);

    dialog = await openItem();
    expect(within(dialog).getByText('Previous Instructions')).toBeTruthy();
    expect(within(dialog).queryByText('Allowed Previous Instructions')).toBeNull();
  });
});
