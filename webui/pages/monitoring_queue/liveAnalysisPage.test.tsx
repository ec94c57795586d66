// The live analysis view against its read and its events: bad answers give their notice and
// empty tables, an entry shows its settings by the header's kind, events move rows between tabs.
import { act, fireEvent, render, screen, within } from '@testing-library/react';
import type { AxiosResponse } from 'axios';
import { MemoryRouter, Route, Routes } from 'react-router-dom';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { fakeAnswer } from '../../core/list/fakeAnswer.ts';
import { badAnswers } from '../../core/testing/badAnswers.ts';
import { afterDebounce, usePageTestLifecycle } from '../../core/testing/pageTest.ts';
import { notices$ } from '../../core/ui/notify.tsx';
import LiveAnalysisPage from './LiveAnalysisPage.tsx';

const answers = vi.hoisted(() => new Map<string, () => Promise<AxiosResponse<unknown>>>());
const sent = vi.hoisted(() => [] as string[]);
vi.mock('../../core/services/clients.ts', () => ({
  serviceClient: () => ({
    get: (url: string) => {
      sent.push(url);
      return answers.get(url.split('?')[0]!)?.() ?? new Promise<never>(() => undefined);
    },
  }),
}));
// The channel's own behaviour has its tests; here the screen is handed its events directly.
const channel = vi.hoisted(() => ({ handler: null as ((p: unknown) => void) | null }));
vi.mock('./useAnalysisChannel.ts', () => ({
  useAnalysisChannel: (onEvent: (p: unknown) => void) => {
    channel.handler = onEvent;
  },
}));

const PATH = '/manufacture/master/getmonitoringqueuebyid';
const lastNotice = () => notices$.get().map((n) => [n.kind, n.content]).at(-1);
const ok = (data: unknown) => () => Promise.resolve(fakeAnswer({ data, count: 1, error: { code: 0, message: '' } }));
const row = (header_id: string, id: number, instruction_status = 'IDLE') => ({ header_id, id, step_no: 1, sub_step_no: id, text_in_print: `STEP ${id}`, instruction_status, loop: 2, finished_loop: 0, start_at: '0000-00-00 00:00:00', finish_at: '' });

function detail(header: Record<string, unknown>) {
  return {
    header: { analysis_id: 'AN1', product_name: 'PARACETAMOL 500 MG', analysis_type: 'DISSOLUTION', solution_analysis_type: 'SAMPLE', sample_origin: 'TABLET', ...header },
    instruction: [
      { instruction: { instruction_id: 'IM1' }, instruction_details: [row('H1', 1, 'SUCCESS'), row('H2', 2)] },
      { instruction: { instruction_id: 'IM2' }, instruction_details: [row('H3', 3)] },
    ],
    active_substance: { active_substance: 'RM-PCT-01', granule_weight: '512.5' },
    dissolution_setting: { speed: 50, diluent_id: '', diluent_name: '' },
    sampler_setting: { time_min: 12 },
    hplc_setting: { time_min: 15, detector: 254 },
  };
}

function open() {
  localStorage.setItem('access_list', JSON.stringify(['VIEW_QC_MONITORING', 'RUN_QC_MONITORING']));
  for (const [k, v] of [['CompanyID', 'CMP1'], ['AnalysisID', 'AN1'], ['GroupOrderNum', '2'], ['UserRole', 'ADMIN'], ['InstructionID', '1001']]) localStorage.setItem(k!, v!);
  render(
    <MemoryRouter initialEntries={['/monitoring_queue/AN1']}>
      <Routes>
        <Route path="/monitoring_queue/:analysisID" element={<LiveAnalysisPage />} />
      </Routes>
    </MemoryRouter>,
  );
}

const tab = (name: string) => fireEvent.click(screen.getByRole('tab', { name }));
const shownHeaders = () => [...document.querySelectorAll('tr[data-header-id]')].map((tr) => tr.getAttribute('data-header-id'));

describe('live analysis view', () => {
  usePageTestLifecycle();
  beforeEach(() => {
    answers.clear();
    sent.length = 0;
  });

  it.each(badAnswers.map((b) => [b.name, b] as const))('a read answered badly (%s) shows its notice and empty tables', async (name, bad) => {
    answers.set(PATH, bad.call);
    open();
    await afterDebounce();
    const text =
      name === 'service down' || name === 'HTTP 500'
        ? 'Network error: Failed to get monitoring queue details'
        : name === 'code 0 but data an object'
          ? 'Success get monitoring queue details'
          : 'Server error: Failed to get monitoring queue details';
    expect(lastNotice()?.[1]).toBe(text);
    expect(screen.getByText('No instructions are currently being executed')).toBeTruthy();
    // Events without rows change nothing and break nothing.
    act(() => channel.handler?.({ data_instruction: [{ header_id: 'H1', instruction_status: 'ONGOING' }] }));
    expect(shownHeaders()).toEqual([]);
  });

  it('reads the stored entry, drops the stored instruction, and follows the events across the tabs', async () => {
    answers.set(PATH, ok(detail({})));
    open();
    await afterDebounce();
    expect(sent).toEqual([`${PATH}?company_id=CMP1&analysis_id=AN1&group_order_num=2&role=ADMIN`]);
    expect(localStorage.getItem('InstructionID')).toBeNull();
    expect(lastNotice()).toEqual(['success', 'Success get monitoring queue details']);
    expect(shownHeaders()).toEqual(['H1', 'H2', 'H3']);
    expect((screen.getByRole('button', { name: 'START PROCESS' }) as HTMLButtonElement).disabled).toBe(true);

    act(() => channel.handler?.({ data_instruction: [{ header_id: 'H3', instruction_status: 'ONGOING', start_at: '2024-05-01 10:00:00', finish_at: '0000-00-00 00:00:00', finished_loop: 1 }] }));
    tab('ON GOING INSTRUCTION');
    expect(shownHeaders()).toEqual(['H3']);
    const cells = within(document.querySelector('tr[data-header-id="H3"]') as HTMLElement).getAllByRole('cell').map((c) => c.textContent);
    expect(cells.slice(-3)).toEqual(['2', '2024-05-01 10:00:00', '-']);

    act(() => channel.handler?.({ data_instruction: [{ header_id: 'H3', instruction_status: 'SUCCESS' }], data_error_handling: { title: '', body: 'Pump 2 did not answer' } }));
    expect(screen.getByText('There are no instructions currently in progress')).toBeTruthy();
    const popup = screen.getByRole('dialog');
    expect(within(popup).getByText('ERROR HANDLING')).toBeTruthy();
    expect(within(popup).getByText('Pump 2 did not answer')).toBeTruthy();
    fireEvent.click(within(popup).getByRole('button', { name: 'Close' }));
    act(() => vi.advanceTimersByTime(500));
    tab('FINISHED INSTRUCTION');
    expect(shownHeaders()).toEqual(['H1', 'H3']);
  });

  it.each([
    [{ solution_analysis_type: 'SAMPLE', analysis_type: 'DISSOLUTION', sample_origin: 'GRANULE' }, true, true],
    [{ solution_analysis_type: 'STANDARD', analysis_type: 'DISSOLUTION', sample_origin: 'TABLET' }, false, false],
    [{ solution_analysis_type: 'SAMPLE', analysis_type: 'ASSAY', sample_origin: 'TABLET' }, false, false],
  ])('an entry %j shows the dissolution tab: %s, the granule weight: %s', async (header, dissolution, granule) => {
    answers.set(PATH, ok(detail(header)));
    open();
    await afterDebounce();
    fireEvent.click(screen.getByText('Analysis Setting'));
    expect(screen.queryByRole('tab', { name: 'Dissolution Setting' }) !== null).toBe(dissolution);
    expect(screen.queryByLabelText('Actual Weight of Granule / Tablet') !== null).toBe(granule);
    tab('Autosampler HPLC Setting');
    expect((screen.getByLabelText('Purging Time') as HTMLInputElement).value).toBe('AUTO');
    expect((screen.getByLabelText('Run Time') as HTMLInputElement).value).toBe('15');
  });
});
