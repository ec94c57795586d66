// The template editor and the equation test page against services that answer badly: each read
// shows its notice, nothing crashes, and a template that could not be read cannot be edited.
import { act, fireEvent, render, screen } from '@testing-library/react';
import { MemoryRouter } from 'react-router-dom';
import { describe, expect, it, vi } from 'vitest';
import type { AxiosResponse } from 'axios';
import { fakeAnswer } from '../../core/list/fakeAnswer.ts';
import { badAnswers } from '../../core/testing/badAnswers.ts';
import { afterDebounce, usePageTestLifecycle } from '../../core/testing/pageTest.ts';
import { notices$ } from '../../core/ui/notify.tsx';
import { TemplateEditor } from '../../domain/template/TemplateEditor.tsx';
import TestEquationPage from './TestEquationPage.tsx';

// Every service call by its path; a path without an answer never answers, so its notice never
// covers the one under test.
const answers = vi.hoisted(() => new Map<string, () => Promise<AxiosResponse<unknown>>>());
vi.mock('../../core/services/clients.ts', () => {
  const reply = (url: string) => answers.get(url.split('?')[0]!)?.() ?? new Promise<never>(() => undefined);
  return { serviceClient: () => ({ get: (url: string) => reply(url), post: (url: string) => reply(url) }) };
});

const M = '/manufacture/master';
const ok = (data: unknown) => () => Promise.resolve(fakeAnswer({ data, count: 1, error: { code: 0, message: '' } }));
const STORED = {
  header: { product_id: 'PRD00001', product_name: 'PARACETAMOL 500 MG', solution_analysis_type: 'SAMPLE', analysis_type: 'ASSAY', template_status: 'ACTIVE' },
  active_substance: {},
  dissolution_setting: {},
  sampler_setting: {},
  hplc_setting: {},
  hplc_preparation: { details: [] },
  equation: { equation_id: 'EQ00001' },
};

const lastNotice = () => notices$.get().map((n) => [n.kind, n.content]).at(-1);

function signIn() {
  localStorage.setItem('access_list', JSON.stringify(['VIEW_QCTEMPLATE', 'SETTING_QCTEMPLATE']));
  for (const [k, v] of [['CompanyID', 'CMP00001'], ['UserID', 'USR00001'], ['TemplateID', 'TP00001'], ['SampleID', 'SMP00001'], ['EquationID', 'EQ00001']]) localStorage.setItem(k, v!);
}

describe('template editor', () => {
  usePageTestLifecycle();

  it.each(badAnswers.map((b) => [b.name, b] as const))('a template read that fails (%s) shows its notice and stays locked', async (name, bad) => {
    answers.clear();
    answers.set(`${M}/gettemplateprocessbyid`, bad.call);
    signIn();
    render(
      <MemoryRouter>
        <TemplateEditor />
      </MemoryRouter>,
    );
    await afterDebounce();
    const network = name === 'service down' || name === 'HTTP 500';
    expect(lastNotice()).toEqual(['error', network ? 'Network error: Failed to get template details' : 'Server error: Failed to get template details']);
    expect(screen.getByText('QC HPLC TEMPLATE - TP00001')).toBeTruthy();
    const edit = screen.queryByRole('button', { name: 'Edit QC HPLC TEMPLATE' });
    expect(edit === null || (edit as HTMLButtonElement).disabled).toBe(true);
  });

  // The table is emptied by an answer, not by a call that got none.
  it.each<[string, () => Promise<AxiosResponse<unknown>>, string, boolean]>([
    ['variables that are not a list', ok({ variables: 'A,B' }), 'Server error: Failed to check equation syntax', true],
    ['a refusal with suggestions', () => Promise.resolve(fakeAnswer({ data: { suggestions: ['Missing operand', 'Unknown symbol'] }, error: { code: 1, message: 'Invalid' } })), 'Missing operand, Unknown symbol', true],
    ['no answer', () => Promise.reject(new Error('offline')), 'Server error: Failed to check equation syntax', false],
  ])('a syntax check answering %s toasts', async (_, check, text, emptied) => {
    answers.clear();
    answers.set(`${M}/gettemplateprocessbyid`, ok(STORED));
    answers.set(`${M}/getequationbyid`, ok({ equation: { equation_id: 'EQ00001', equation: 'A + B' }, variable_mappings: [{ variable: 'A' }, { variable: 'B' }] }));
    answers.set(`${M}/checkequationsyntax`, check);
    signIn();
    render(
      <MemoryRouter>
        <TemplateEditor />
      </MemoryRouter>,
    );
    await afterDebounce();
    fireEvent.click(screen.getByRole('button', { name: 'Edit QC HPLC TEMPLATE' }));
    fireEvent.click(screen.getByRole('tab', { name: /Equation/ }));
    expect(screen.getByRole('cell', { name: 'B' })).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Check Equation Syntax' }));
    await afterDebounce();
    expect(lastNotice()).toEqual(['error', text]);
    expect(screen.queryByText('No Mapping Variable Found') !== null).toBe(emptied);
  });
});

describe('equation test page', () => {
  usePageTestLifecycle();

  it.each<[string, () => Promise<AxiosResponse<unknown>>, [string, string]]>([
    ['a result', ok({ result: 1234.5678912 }), ['success', 'Success count equation']],
    ['no result', ok({ value: 3 }), ['error', 'Server error: Failed to count equation']],
    ['a refusal', () => Promise.resolve(fakeAnswer({ data: null, error: { code: 1, message: 'Value of A is not a number' } })), ['error', 'Value of A is not a number']],
  ])('a count answering %s', async (name, count, notice) => {
    answers.clear();
    answers.set(`${M}/getequationbyid`, ok({ equation: { equation_id: 'EQ00001', equation: 'A * 2' }, variable_mappings: [{ variable: 'A', variable_description: 'AREA', variable_value: '1' }] }));
    answers.set(`${M}/countequation`, count);
    // The first history page answers; the reload after a count does not, so its notice stays out of the way.
    let historyReads = 0;
    answers.set(`${M}/gethistorycountequation`, () => (historyReads++ === 0 ? ok([])() : new Promise<never>(() => undefined)));
    signIn();
    render(
      <MemoryRouter>
        <TestEquationPage />
      </MemoryRouter>,
    );
    await afterDebounce();
    fireEvent.change(screen.getByLabelText('AREA (A)'), { target: { value: '617.28' } });
    await act(async () => fireEvent.click(screen.getByRole('button', { name: 'Calculate Equation' })));
    await afterDebounce();
    expect(lastNotice()).toEqual(notice);
    expect(screen.queryByTestId('calculation-result')?.textContent ?? null).toBe(name === 'a result' ? '1.234,56789' : null);
  });
});
