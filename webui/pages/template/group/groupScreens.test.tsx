// The group detail screen against services that answer badly: each read shows its notice,
// nothing crashes, and a group that could not be read can be neither edited nor queued.
import { fireEvent, render, screen } from '@testing-library/react';
import { MemoryRouter } from 'react-router-dom';
import { describe, expect, it, vi } from 'vitest';
import type { AxiosResponse } from 'axios';
import { fakeAnswer } from '../../../core/list/fakeAnswer.ts';
import { badAnswers } from '../../../core/testing/badAnswers.ts';
import { afterDebounce, usePageTestLifecycle } from '../../../core/testing/pageTest.ts';
import { notices$ } from '../../../core/ui/notify.tsx';
import GroupDetailPage from './GroupDetailPage.tsx';

// Every service call by its path; a path without an answer never answers, so its notice never
// covers the one under test.
const answers = vi.hoisted(() => new Map<string, () => Promise<AxiosResponse<unknown>>>());
vi.mock('../../../core/services/clients.ts', () => {
  const reply = (url: string) => answers.get(url.split('?')[0]!)?.() ?? new Promise<never>(() => undefined);
  return { serviceClient: () => ({ get: (url: string) => reply(url), post: (url: string) => reply(url) }) };
});

const M = '/manufacture/master';
const GROUP = {
  templates: [
    { template_id: 'TP1', sample_id: 'TP1-1', group_order_num: 1, product_id: 'PRD1', product_name: 'PCT', analysis_type: 'ASSAY', sample_origin_process: 'FINISHED PRODUCT', active_substance: 'RM1', ingredient_name: 'PARACETAMOL' },
    { template_id: 'TP1', sample_id: 'TP1-1', group_order_num: 2 },
  ],
  pre_cleaning_hplc: { details: [] },
  post_cleaning_hplc: { PHASE1: null, PHASE2: [], PHASE3: 'none' },
};
const ok = (data: unknown) => () => Promise.resolve(fakeAnswer({ data, count: 1, error: { code: 0, message: '' } }));
const lastNotice = () => notices$.get().map((n) => [n.kind, n.content]).at(-1);
const network = (name: string) => name === 'service down' || name === 'HTTP 500';
const disabled = (name: string) => (screen.getByRole('button', { name }) as HTMLButtonElement).disabled;

function open() {
  localStorage.setItem('access_list', JSON.stringify(['VIEW_QCGROUPTEMPLATE', 'SETTING_QCGROUPTEMPLATE', 'ADD_ANALYZE_TO_QUEUE']));
  for (const [k, v] of [['CompanyID', 'CMP00001'], ['UserID', 'USR00001'], ['GroupTemplateID', 'GT00001']]) localStorage.setItem(k, v!);
  render(
    <MemoryRouter>
      <GroupDetailPage />
    </MemoryRouter>,
  );
}

describe('group detail screen', () => {
  usePageTestLifecycle();

  it.each(badAnswers.map((b) => [b.name, b] as const))('a group read that fails (%s) shows its notice and leaves nothing to edit or queue', async (name, bad) => {
    answers.clear();
    answers.set(`${M}/getgrouptemplateprocessbyid`, bad.call);
    open();
    await afterDebounce();
    expect(lastNotice()).toEqual(['error', network(name) ? 'Network error: Failed to get group template details' : 'Server error: Failed to get group template details']);
    expect(screen.getByText('No templates added yet')).toBeTruthy();
    expect([disabled('Edit Group'), disabled('Add to Queue')]).toEqual([true, true]);
  });

  it.each(badAnswers.map((b) => [b.name, b] as const))('a factory read that fails (%s) shows its notice and keeps the rows', async (name, bad) => {
    answers.clear();
    answers.set(`${M}/getgrouptemplateprocessbyid`, ok(GROUP));
    answers.set(`${M}/getlistfactoryformonitoringqueue`, bad.call);
    open();
    await afterDebounce();
    fireEvent.click(screen.getByRole('button', { name: 'Add to Queue' }));
    await afterDebounce();
    const expected =
      name === 'code 0 but data an object'
        ? 'There is no factory whose HPLC column specification matches the requirement of this group template'
        : network(name)
          ? 'Network error: Failed to get data factory'
          : 'Server error: Failed to get data factory';
    expect(lastNotice()).toEqual(['error', expected]);
    // The shared pair's second row shows the first row's weight.
    expect(screen.getByLabelText('Actual Weight 1')).toBeTruthy();
    expect(screen.getByText('- MG')).toBeTruthy();
  });
});
