// The group and mapping screens against services that answer badly: the read's notice and an
// empty screen that still draws; and the mapping screen's refusal of a regulation left empty.
import { act, fireEvent, render, screen, within } from '@testing-library/react';
import type { ReactElement } from 'react';
import { MemoryRouter, Route, Routes } from 'react-router-dom';
import { describe, expect, it, vi } from 'vitest';
import type { AxiosResponse } from 'axios';
import { fakeAnswer } from '../../../core/list/fakeAnswer.ts';
import { badAnswers } from '../../../core/testing/badAnswers.ts';
import { afterDebounce, usePageTestLifecycle } from '../../../core/testing/pageTest.ts';
import { notices$ } from '../../../core/ui/notify.tsx';
import GroupDetailPage from './GroupDetailPage.tsx';
import GroupListPage from './GroupListPage.tsx';
import MappingDetailPage from './MappingDetailPage.tsx';

// Every call by its path; a path without an answer never answers, so its notice covers no other.
const answers = vi.hoisted(() => new Map<string, () => Promise<AxiosResponse<unknown>>>());
const posts = vi.hoisted(() => [] as [string, unknown][]);
vi.mock('../../../core/services/clients.ts', () => {
  const reply = (url: string) => answers.get(url.split('?')[0]!)?.() ?? new Promise<never>(() => undefined);
  return { serviceClient: () => ({ get: (url: string) => reply(url), post: (url: string, body: unknown) => (posts.push([url, body]), reply(url)) }) };
});

const M = '/manufacture/master';
const ok = (data: unknown) => () => Promise.resolve(fakeAnswer({ data, count: Array.isArray(data) ? data.length : 1, error: { code: 0, message: '' } }));
const lastNotice = () => notices$.get().map((n) => [n.kind, n.content]).at(-1);
const odd = (name: string) => name === 'code 0 but data an object';

function signIn() {
  const ids = ['VIEW_FC_GROUPMODULE', 'SETTING_FC_GROUPMODULE', 'VIEW_FC_GROUPMODULE_MAPPING', 'SETTING_FC_GROUPMODULE_MAPPING', 'VIEW_FC_MODULE_LEVELSETTING'];
  localStorage.setItem('access_list', JSON.stringify(ids));
  for (const [k, v] of [['FactoryClassificationID', 'C00001'], ['FactoryClassificationName', 'QC DISSOLUTION LINE'], ['UserID', 'USR00001'], ['GroupID', 'GRP0B2'], ['MappingID', 'GMP00002']]) localStorage.setItem(k, v!);
}

function show(path: string, route: string, page: ReactElement) {
  render(
    <MemoryRouter initialEntries={[path]}>
      <Routes>
        <Route path={route} element={page} />
        <Route path="*" element={<p>elsewhere</p>} />
      </Routes>
    </MemoryRouter>,
  );
}

const C = '/factory_classification/:factoryClassificationID/module/group';
const screens = [
  {
    name: 'the group list',
    read: `${M}/getgroupinstructionarduinos`,
    open: () => show('/factory_classification/C00001/module/group', C, <GroupListPage />),
    failure: ['Network error: Failed to get data Group Instruction Module', 'Server error: Failed to get data Group Instruction Module'],
    success: 'Success get data Group Instruction Module',
    shown: ['No Group Modules Found', 'Showing 0 of 0 group modules'],
  },
  {
    name: 'the group screen',
    read: `${M}/getgroupinstructionarduinobyid`,
    open: () => show('/factory_classification/C00001/module/group/GRP0B2', `${C}/:groupID`, <GroupDetailPage />),
    failure: ['Network error: Failed to get group instruction details'],
    success: 'Successfully loaded group module details',
    shown: ['No instruction modules configured for this group', 'Group Module Information'],
  },
  {
    name: 'the mapping screen',
    read: `${M}/getgroupinstructionmappinganalysisbyid`,
    open: () => show('/factory_classification/C00001/module/group/mapping/GMP00002', `${C}/mapping/:mappingID`, <MappingDetailPage />),
    failure: ['Network error: Failed to get group mapping details', 'Server error: Failed to get group mapping details'],
    success: 'Success get data group mapping details',
    shown: ['No regulation mappings', '0 regulation entries'],
  },
];

describe('group screens answered badly', () => {
  usePageTestLifecycle();

  it.each(screens.flatMap((s) => badAnswers.map((b) => [s.name, b.name, s, b] as const)))('%s (%s) shows its notice and an empty screen', async (_s, name, s, bad) => {
    answers.clear();
    answers.set(s.read, bad.call);
    signIn();
    s.open();
    await afterDebounce();
    const [kind, text] = lastNotice() ?? [];
    if (odd(name)) expect([kind, text]).toEqual(['success', s.success]);
    else {
      expect(kind).toBe('error');
      expect(s.failure).toContain(text);
    }
    for (const t of s.shown) expect(screen.getByText(t)).toBeTruthy();
  });
});

describe('the mapping screen', () => {
  usePageTestLifecycle();

  it('refuses a save with every row removed, and sends the rows as loaded otherwise', async () => {
    answers.clear();
    posts.length = 0;
    answers.set(`${M}/getgroupinstructionmappinganalysisbyid`, ok({ mapping_id: 'GMP00002', group_id: 'GRP0B2', group_name: 'HPLC CLEANING', regulation: { analysis_purpose: 'BASELINE', purpose_of_injection: 'ANALYZE' } }));
    answers.set(`${M}/editgroupinstructionmappinganalysis`, ok('Saved'));
    signIn();
    show('/factory_classification/C00001/module/group/mapping/GMP00002', `${C}/mapping/:mappingID`, <MappingDetailPage />);
    await afterDebounce();
    expect(screen.getByText('2 regulation entries')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Edit Mapping' }));
    for (let n = 0; n < 2; n++) fireEvent.click(screen.getAllByRole('button', { name: 'Delete row' })[0]!);
    fireEvent.click(screen.getByRole('button', { name: 'Save Changes' }));
    expect(screen.getByText('At least one regulation entry is required')).toBeTruthy();
    expect(screen.queryByRole('dialog')).toBeNull();

    fireEvent.click(screen.getByRole('button', { name: 'Cancel' }));
    await afterDebounce();
    fireEvent.click(screen.getByRole('button', { name: 'Edit Mapping' }));
    fireEvent.click(screen.getByRole('button', { name: 'Save Changes' }));
    const dialog = screen.getByRole('dialog');
    expect(within(dialog).getByText('2 rules')).toBeTruthy();
    await act(async () => fireEvent.click(within(dialog).getByRole('button', { name: 'Yes, Save Changes' })));
    expect(posts.at(-1)).toEqual([
      `${M}/editgroupinstructionmappinganalysis`,
      {
        factory_classification_id: 'C00001',
        mapping_id: 'GMP00002',
        group_id: 'GRP0B2',
        group_name: 'HPLC CLEANING',
        regulation: [{ analysis_purpose: 'BASELINE' }, { purpose_of_injection: 'ANALYZE' }],
        user_id: 'USR00001',
      },
    ]);
    expect(screen.getByText('elsewhere')).toBeTruthy();
  });
});
