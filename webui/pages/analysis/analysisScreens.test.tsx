// The analysis screens against the services: bad answers give their notice and an empty screen,
// each run order keeps its own peaks, the report is saved only when it is a PDF, and a failed
// equation calculation shows the fixed text.
import { act, fireEvent, render, screen, within } from '@testing-library/react';
import type { AxiosResponse } from 'axios';
import type { ReactElement } from 'react';
import { MemoryRouter, Route, Routes } from 'react-router-dom';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { fakeAnswer } from '../../core/list/fakeAnswer.ts';
import { badAnswers } from '../../core/testing/badAnswers.ts';
import { afterDebounce, usePageTestLifecycle } from '../../core/testing/pageTest.ts';
import { printDocument, saveDocument } from '../../core/ui/documentFile.ts';
import { notices$ } from '../../core/ui/notify.tsx';
import AnalysisDetailPage from './AnalysisDetailPage.tsx';
import AnalysisListPage from './AnalysisListPage.tsx';
import AnalysisSamplePage from './AnalysisSamplePage.tsx';

// Every call by its path; a path without an answer never answers.
const answers = vi.hoisted(() => new Map<string, () => Promise<AxiosResponse<unknown>>>());
const sent = vi.hoisted(() => [] as { url: string; body?: unknown }[]);
vi.mock('../../core/services/clients.ts', () => {
  const reply = (url: string, body?: unknown) => {
    sent.push({ url, body });
    return answers.get(url.split('?')[0]!)?.() ?? new Promise<never>(() => undefined);
  };
  return { serviceClient: () => ({ get: (url: string) => reply(url), post: (url: string, body: unknown) => reply(url, body) }) };
});
vi.mock('../../core/ui/documentFile.ts', () => ({ saveDocument: vi.fn(() => true), printDocument: vi.fn(() => true) }));

const M = '/manufacture/master';
const A = '/manufacture/server/services/autosampling';
const ok = (data: unknown) => () => Promise.resolve(fakeAnswer({ data, count: Array.isArray(data) ? data.length : 1, error: { code: 0, message: '' } }));
const fail = (message: string, data: unknown = null) => () => Promise.resolve(fakeAnswer({ data, count: 0, error: { code: 1, message } }));
const bytes = (text: string) => () => Promise.resolve(fakeAnswer(new TextEncoder().encode(text).buffer));
const lastNotice = () => notices$.get().map((n) => [n.kind, n.content]).at(-1);
const params = (path: string) => sent.filter((s) => s.url.startsWith(path)).map((s) => [...new URLSearchParams(s.url.split('?')[1])]);

const entry = (order: string, solution: string, purpose: string, extra: Record<string, unknown> = {}) => ({
  analysis_id: 'A1',
  group_order_num: order,
  template_id: `TP${order}`,
  sample_id: `SMP${order}`,
  product_id: 'PRD1',
  product_name: 'PARACETAMOL 500 MG',
  analysis_type: 'DISSOLUTION',
  solution_analysis_type: solution,
  purpose_of_injection: purpose,
  total_injection: '2',
  ...extra,
});
const ENTRIES = [entry('3', 'BASELINE', 'CLEANSE CHECKER'), entry('1', 'STANDARD', 'ANALYZE'), entry('2', 'SAMPLE', 'ANALYZE', { equation_result: '1.02', avg_sample_area: 152340.1254 })];
const injection = (name: string) => ({ inject_id: name, file_name: name, peak_data: [{ peak_id: 1, sample_area: 10, peak_status: 'INRANGE', rt_status: 'OK' }] });

function signIn() {
  const ids = ['VIEW_ANALYSIS', 'SETTING_ANALYSIS', 'DOWNLOAD_ANALYSIS', 'PRINT_ANALYSIS', 'CALCULATE_RSD_STANDARD', 'CALCULATE_RSD_SAMPLE'];
  localStorage.setItem('access_list', JSON.stringify(ids));
  const keys = [['CompanyID', 'CO1'], ['FactoryClassificationID', 'C1'], ['FactoryID', 'F1'], ['AnalysisID', 'A1'], ['UserID', 'U1'], ['GroupOrderNum', '2']];
  for (const [k, v] of keys) localStorage.setItem(k!, v!);
}

function show(path: string, route: string, page: ReactElement) {
  render(
    <MemoryRouter initialEntries={[path]}>
      <Routes>
        <Route path={route} element={page} />
        <Route path="/403" element={<p>forbidden</p>} />
      </Routes>
    </MemoryRouter>,
  );
}

const showDetail = () => show('/analysis/A1', '/analysis/:analysisID', <AnalysisDetailPage />);
const showSamples = () => show('/analysis/A1/sample', '/analysis/:analysisID/sample', <AnalysisSamplePage />);
const group = (order: string) => screen.getAllByTestId('run-order').find((g) => g.dataset.order === order)!;

/** The text a read shows for each bad answer: no answer, an odd success, anything else. */
function expected(name: string, texts: { network: string; server: string; success: string }): string {
  if (name === 'service down' || name === 'HTTP 500') return texts.network;
  return name === 'code 0 but data an object' ? texts.success : texts.server;
}

/** After the page lifecycle's own set-up, which empties the storage. */
function useScreenSetUp() {
  usePageTestLifecycle();
  beforeEach(() => {
    answers.clear();
    sent.length = 0;
    signIn();
  });
}

describe('analysis screens answered badly', () => {
  useScreenSetUp();

  it.each(badAnswers.map((b) => [b.name, b] as const))('the history list (%s) shows its notice and the empty row', async (name, bad) => {
    answers.set(`${M}/getanalysis`, bad.call);
    show('/analysis', '/analysis', <AnalysisListPage />);
    await afterDebounce();
    const text = expected(name, { network: 'Network error: Failed to get data analysis', server: 'Server error: Failed to get data analysis', success: 'Success get data analysis' });
    expect(lastNotice()?.[1]).toBe(text);
    expect(screen.getByText('No Analysis Found')).toBeTruthy();
    expect(screen.getByText('Showing 0 of 0 analysis')).toBeTruthy();
  });

  it.each(badAnswers.map((b) => [b.name, b] as const))('the analysis (%s) shows its notice and no groups', async (name, bad) => {
    answers.set(`${M}/getanalysisbyid`, bad.call);
    showDetail();
    await afterDebounce();
    expect(lastNotice()?.[1]).toBe(expected(name, { network: 'Network error: Failed to get analysis details', server: 'Server error: Failed to get analysis details', success: 'Success get analysis details' }));
    expect(screen.getByText('No Template Processes Found')).toBeTruthy();
    expect(screen.getByText('0 templates')).toBeTruthy();
  });

  it.each(badAnswers.map((b) => [b.name, b] as const))('the samples (%s) show their notice, no samples and no RSD button', async (name, bad) => {
    answers.set(`${M}/getanalysisbyid`, bad.call);
    showSamples();
    await afterDebounce();
    expect(lastNotice()?.[1]).toBe(expected(name, { network: 'Network error: Failed to get analysis details', server: 'Server error: Failed to get analysis details', success: 'Success get analysis details' }));
    expect(screen.getByText('0 samples')).toBeTruthy();
    expect(screen.queryByRole('button', { name: 'CALCULATE RSD SAMPLE' })).toBeNull();
  });
});

describe('analysis history', () => {
  useScreenSetUp();

  it('reads newest first, and "Sort" reads page 1 again in the other order', async () => {
    answers.set(`${M}/getanalysis`, ok([entry('1', 'STANDARD', 'ANALYZE', { analysis_status: 'FINISH' })]));
    show('/analysis', '/analysis', <AnalysisListPage />);
    await afterDebounce();
    expect(screen.getByText('FINISH')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Sort', description: 'Sort by Finish Time (DESC)' }));
    await afterDebounce();
    expect(params(`${M}/getanalysis`).map((p) => p.slice(0, 3))).toEqual([
      [['company_id', 'CO1'], ['keyword', ''], ['sort', 'DESC']],
      [['company_id', 'CO1'], ['keyword', ''], ['sort', 'ASC']],
    ]);
    expect(screen.getByRole('button', { name: 'Sort', description: 'Sort by Finish Time (ASC)' })).toBeTruthy();
  });
});

describe('analysis screen', () => {
  useScreenSetUp();

  it('lists the groups by run order and keeps each group\'s own injections', async () => {
    answers.set(`${M}/getanalysisbyid`, ok({ analysises: ENTRIES, equation: null, equation_variable_mappings: [] }));
    answers.set(`${A}/getrsdresultstandard`, ok([]));
    showDetail();
    await afterDebounce();
    expect(screen.getAllByTestId('run-order').map((g) => g.dataset.order)).toEqual(['1', '2', '3']);
    expect(params(`${M}/getanalysisbyid`)).toEqual([[['company_id', 'CO1'], ['analysis_id', 'A1'], ['group_order_num', '']]]);

    answers.set(`${A}/showpeakdata`, ok([injection('G1_INJ01.D')]));
    fireEvent.click(within(group('1')).getByText('Group 1'));
    await afterDebounce();
    expect(params(`${A}/showpeakdata`)).toEqual([
      [['company_id', 'CO1'], ['factory_classification_id', 'C1'], ['factory_id', 'F1'], ['group_order_num', '1'], ['analysis_id', 'A1'], ['purpose_of_injection', 'ANALYZE']],
    ]);
    expect(params(`${A}/getrsdresultstandard`)[0]).toEqual([
      ['company_id', 'CO1'], ['factory_classification_id', 'C1'], ['factory_id', 'F1'], ['analysis_id', 'A1'], ['analysis_type', 'DISSOLUTION'], ['purpose_of_injection', 'ANALYZE'], ['solution_analysis_type', 'STANDARD'],
    ]);
    expect(lastNotice()).toEqual(['error', 'The data has not been calculated yet']);

    answers.set(`${A}/showpeakdata`, ok([injection('G2_INJ01.D'), injection('G2_INJ02.D')]));
    fireEvent.click(within(group('2')).getByText('Group 2'));
    await afterDebounce();
    expect(within(group('1')).getAllByText('G1_INJ01.D').length).toBeGreaterThan(0);
    expect(within(group('1')).queryByText('G2_INJ01.D')).toBeNull();
    expect(within(group('2')).getAllByText('G2_INJ02.D').length).toBeGreaterThan(0);
  });

  it('calculates the standard RSD of a STANDARD / ANALYZE entry, then shows its results', async () => {
    answers.set(`${M}/getanalysisbyid`, ok({ analysises: ENTRIES }));
    answers.set(`${A}/showpeakdata`, ok([]));
    answers.set(`${A}/getrsdresultstandard`, ok([]));
    showDetail();
    await afterDebounce();
    fireEvent.click(within(group('1')).getByText('Group 1'));
    await afterDebounce();
    expect(within(group('1')).queryByText('RSD Standard Results')).toBeNull();
    answers.set(`${A}/calculatestandardrsd`, ok('RSD calculated'));
    answers.set(`${A}/getrsdresultstandard`, ok([{ avg_sample_area: 1234.5, stdev_sample_area: 2, rsd_sample_area: 0.0123, avg_sample_retention: 4.8, stdev_sample_retention: 0.01, rsd_sample_retention: 0.001 }]));
    fireEvent.click(within(group('1')).getByRole('button', { name: 'CALCULATE RSD STANDARD' }));
    await afterDebounce();
    expect(sent.find((s) => s.url === `${A}/calculatestandardrsd`)?.body).toEqual({
      company_id: 'CO1', factory_classification_id: 'C1', factory_id: 'F1', analysis_id: 'A1', analysis_type: 'DISSOLUTION', solution_analysis_type: 'STANDARD', purpose_of_injection: 'ANALYZE', user_id: 'U1',
    });
    expect(within(group('1')).getByText('1.230000%')).toBeTruthy();
    expect(within(group('1')).getByText('1234.500')).toBeTruthy();
    expect(lastNotice()).toEqual(['success', 'Successfully get data result standard RSD.']);
    expect(within(group('3')).queryByRole('button', { name: 'CALCULATE RSD STANDARD' })).toBeNull();
  });

  it.each([
    ['a PDF', bytes('%PDF-1.4 report'), 'success', 'PDF downloaded successfully', 1],
    ['an error envelope', bytes('{"data":null,"count":0,"error":{"code":1,"message":"No report"}}'), 'error', 'Failed to process PDF', 0],
    ['an empty answer', bytes(''), 'error', 'Failed to process PDF', 0],
    ['no answer', () => Promise.reject(new Error('Network Error')), 'error', 'Failed to process PDF', 0],
  ])('"Download PDF" answered with %s', async (_name, call, kind, text, saved) => {
    answers.set(`${M}/getanalysisbyid`, ok({ analysises: ENTRIES }));
    answers.set(`${A}/getfinalpdf`, call);
    showDetail();
    await afterDebounce();
    fireEvent.click(screen.getByRole('button', { name: 'Download PDF' }));
    await afterDebounce();
    expect(lastNotice()).toEqual([kind, text]);
    expect(vi.mocked(saveDocument)).toHaveBeenCalledTimes(saved);
    if (saved) expect(vi.mocked(saveDocument).mock.calls[0]!.slice(1)).toEqual(['REPORT_CO1_C1_F1_A1_DISSOLUTION_CLEANSE CHECKER.pdf', 'application/pdf']);
    expect(params(`${A}/getfinalpdf`)).toEqual([
      [['company_id', 'CO1'], ['factory_classification_id', 'C1'], ['factory_id', 'F1'], ['analysis_id', 'A1'], ['analysis_type', 'DISSOLUTION'], ['purpose_of_injection', 'CLEANSE CHECKER']],
    ]);
  });

  it.each([
    [true, 'success', 'Opening print dialog'],
    [false, 'error', 'Failed to process PDF'],
  ])('"Print PDF" with a window opened %s', async (opened, kind, text) => {
    vi.mocked(printDocument).mockReturnValueOnce(opened);
    answers.set(`${M}/getanalysisbyid`, ok({ analysises: ENTRIES }));
    answers.set(`${A}/getfinalpdf`, bytes('%PDF-1.4'));
    showDetail();
    await afterDebounce();
    fireEvent.click(screen.getByRole('button', { name: 'Print PDF' }));
    await afterDebounce();
    expect(lastNotice()).toEqual([kind, text]);
    expect(vi.mocked(printDocument)).toHaveBeenCalledTimes(1);
  });
});

describe('sample screen', () => {
  useScreenSetUp();

  const detail = { analysises: [ENTRIES[2], entry('2', 'STANDARD', 'ANALYZE')], equation: { equation: '(A / B) * F' }, equation_variable_mappings: [{ variable: 'F', variable_description: 'PERCENT', variable_value: '100', can_edit: true }, { variable: 'A', variable_description: 'AREA', variable_value: '', can_edit: false }] };

  it('reads the stored run order and its samples, then their RSD', async () => {
    answers.set(`${M}/getanalysisbyid`, ok(detail));
    answers.set(`${A}/getrsdresultsample`, ok([{ avg_sample_area: 10, stdev_sample_area: 1, rsd_sample_area: 1.23, avg_sample_retention: 2, stdev_sample_retention: 0, rsd_sample_retention: 0.5 }]));
    showSamples();
    await afterDebounce();
    expect(params(`${M}/getanalysisbyid`)).toEqual([[['company_id', 'CO1'], ['analysis_id', 'A1'], ['group_order_num', '2']]]);
    expect(params(`${A}/getrsdresultsample`)).toEqual([
      [['company_id', 'CO1'], ['factory_classification_id', 'C1'], ['factory_id', 'F1'], ['analysis_id', 'A1'], ['analysis_type', 'DISSOLUTION'], ['solution_analysis_type', 'SAMPLE'], ['purpose_of_injection', 'ANALYZE']],
    ]);
    expect(screen.getByText('1 samples')).toBeTruthy();
    expect(screen.getByText('152340.125')).toBeTruthy();
    expect(screen.getByText('1.230000%')).toBeTruthy();
    expect(screen.getByText(/PERCENT \(CONSTANT VALUE: 100\)/)).toBeTruthy();
    expect(screen.queryByText(/AREA \(CONSTANT VALUE/)).toBeNull();
    expect(screen.getByRole('button', { name: 'CALCULATE RSD SAMPLE' })).toBeTruthy();
  });

  it('a calculation answered with code 1 shows the fixed text and leaves "Calculate" off', async () => {
    answers.set(`${M}/getanalysisbyid`, ok(detail));
    answers.set(`${A}/getrsdresultsample`, ok([]));
    answers.set(`${M}/calculateequation`, fail('Division by zero in AREA_STANDARD'));
    showSamples();
    await afterDebounce();
    const calculate = screen.getByRole('button', { name: 'Calculate' }) as HTMLButtonElement;
    fireEvent.click(calculate);
    expect(calculate.disabled).toBe(true);
    await afterDebounce();
    expect(sent.find((s) => s.url === `${M}/calculateequation`)?.body).toEqual({ company_id: 'CO1', factory_classification_id: 'C1', factory_id: 'F1', analysis_id: 'A1', user_id: 'U1' });
    expect(lastNotice()).toEqual(['error', 'Server error: Calculation failed. Please try again.']);
    expect(calculate.disabled).toBe(true);
    expect(screen.queryByText('Calculating Equation...')).toBeNull();
  });

  it('"View Equation Details" opens at once and shows the run order\'s last calculation', async () => {
    answers.set(`${M}/getanalysisbyid`, ok(detail));
    answers.set(`${A}/getrsdresultsample`, ok([]));
    let release = (): void => undefined;
    answers.set(`${M}/gethistorylastcalculateequation`, () =>
      new Promise((resolve) => {
        release = () =>
          resolve(fakeAnswer({
            data: {
              data: { analysis_id: 'A1', group_order_num: '2', equation: '(A / B) * F', calculated_at: '2024-05-02 10:11:12', result: 98.7 },
              variable_mappings: [{ variable: 'A', variable_label_id: 'EL00002', variable_label_name: 'AREA SAMPLE', variable_value: 3.14159 }],
            },
            count: 1,
            error: { code: 0, message: '' },
          }));
      }),
    );
    showSamples();
    await afterDebounce();
    fireEvent.click(screen.getByRole('button', { name: 'View Equation Details' }));
    const dialog = screen.getByRole('dialog');
    expect(within(dialog).getByText('No Equation Details Available')).toBeTruthy();
    expect(within(dialog).getByText('Group Order 2 • N/A')).toBeTruthy();
    await afterDebounce();
    await act(async () => release());
    expect(params(`${M}/gethistorylastcalculateequation`)).toEqual([[['company_id', 'CO1'], ['factory_classification_id', 'C1'], ['factory_id', 'F1'], ['analysis_id', 'A1'], ['group_order_num', '2']]]);
    expect(within(dialog).getByText('Group Order 2 • 2/5/2024')).toBeTruthy();
    expect(within(dialog).getByText('3.1416')).toBeTruthy();
    expect(within(dialog).getByText('98.7')).toBeTruthy();
  });
});
