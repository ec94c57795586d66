// The module screens against services that answer badly: the read's notice, an empty screen that
// does not break, and the reads beside it still filled.
import { act, cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import type { ReactElement } from 'react';
import { MemoryRouter, Route, Routes } from 'react-router-dom';
import { describe, expect, it, vi } from 'vitest';
import type { AxiosResponse } from 'axios';
import { fakeAnswer } from '../../core/list/fakeAnswer.ts';
import { badAnswers } from '../../core/testing/badAnswers.ts';
import { afterDebounce, usePageTestLifecycle } from '../../core/testing/pageTest.ts';
import { notices$ } from '../../core/ui/notify.tsx';
import ModuleDetailPage from './ModuleDetailPage.tsx';
import ModuleListPage from './ModuleListPage.tsx';
import StepDetailPage from './StepDetailPage.tsx';

// Every call by its path; a path without an answer never answers, so its notice covers no other.
const answers = vi.hoisted(() => new Map<string, () => Promise<AxiosResponse<unknown>>>());
vi.mock('../../core/services/clients.ts', () => {
  const reply = (url: string) => answers.get(url.split('?')[0]!)?.() ?? new Promise<never>(() => undefined);
  return { serviceClient: () => ({ get: (url: string) => reply(url), post: (url: string) => reply(url) }) };
});

const M = '/manufacture/master';
const ok = (data: unknown) => () => Promise.resolve(fakeAnswer({ data, count: Array.isArray(data) ? data.length : 1, error: { code: 0, message: '' } }));
const lastNotice = () => notices$.get().map((n) => [n.kind, n.content]).at(-1);
/** An answer held back until the test lets it go. */
function held(body: unknown) {
  let release = () => undefined as void;
  const answer = new Promise<AxiosResponse<unknown>>((resolve) => {
    release = () => resolve(fakeAnswer(body));
  });
  return { call: () => answer, release };
}

function signIn() {
  const ids = ['VIEW_FC_MODULE', 'SETTING_FC_MODULE', 'VIEW_FC_MODULE_DETAIL', 'SETTING_FC_MODULE_DETAIL', 'VIEW_FC_MODULE_DETAIL_RESUMEMAPPING', 'VIEW_FC_MODULE_DETAIL_ERRORHANDLING'];
  localStorage.setItem('access_list', JSON.stringify(ids));
  for (const [k, v] of [['FactoryClassificationID', 'C00001'], ['FactoryClassificationName', 'QC DISSOLUTION LINE'], ['UserID', 'USR00001'], ['InstructionID', '1001'], ['InstructionArduinoDetailID', '100104']]) localStorage.setItem(k, v!);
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

const odd = (name: string) => name === 'code 0 but data an object';

describe('module screens answered badly', () => {
  usePageTestLifecycle();

  it.each(badAnswers.map((b) => [b.name, b] as const))('the module list (%s) shows its notice and no modules', async (name, bad) => {
    answers.clear();
    answers.set(`${M}/getinstructionmodules`, bad.call);
    signIn();
    show('/factory_classification/C00001/module', '/factory_classification/:factoryClassificationID/module', <ModuleListPage />);
    await afterDebounce();
    expect(lastNotice()).toEqual(odd(name) ? ['success', 'Success get data Instruction Module'] : ['error', 'Failed to get data Instruction Module']);
    expect(screen.getByText('No Instruction Modules Found')).toBeTruthy();
    expect(screen.getByText('0 modules found')).toBeTruthy();
  });

  it.each(badAnswers.map((b) => [b.name, b] as const))('a module that cannot be read (%s) leaves its fields empty, and its steps still load', async (name, bad) => {
    answers.clear();
    answers.set(`${M}/getinstructionarduinobyid`, bad.call);
    const steps = held({ data: [{ instruction_arduino_detail_id: '100101', instruction_id: '1001', step_no: 1, instruction_alias: 'PUMP IN' }], count: 1, error: { code: 0, message: '' } });
    answers.set(`${M}/getinstructionarduinodetails`, steps.call);
    signIn();
    show('/factory_classification/C00001/module/1001', '/factory_classification/:factoryClassificationID/module/:moduleID', <ModuleDetailPage />);
    await afterDebounce();
    if (!odd(name)) {
      expect(lastNotice()).toEqual(['error', 'Failed to get data instruction module header details']);
      expect((screen.getByRole('button', { name: 'Edit Module', hidden: true }) as HTMLButtonElement).disabled).toBe(true);
    }
    expect((screen.getByLabelText('Module Description') as HTMLInputElement).value).toBe('');
    await act(async () => steps.release());
    expect(screen.getByRole('cell', { name: 'PUMP IN', hidden: true })).toBeTruthy();
  });

  it.each(badAnswers.map((b) => [b.name, b] as const))('a step that cannot be read (%s) leaves the form empty, and its mappings still load', async (name, bad) => {
    answers.clear();
    answers.set(`${M}/getinstructionarduinodetailbyid`, bad.call);
    const resume = held({ data: [{ instruction_arduino_detail_id: '100101', instruction_id: '1001', step_no: 1, instruction_alias: 'PUMP IN' }], count: 1, error: { code: 0, message: '' } });
    answers.set(`${M}/getinstructionforresume`, resume.call);
    signIn();
    show('/factory_classification/C00001/module/1001/detail/100104', '/factory_classification/:factoryClassificationID/module/:moduleID/detail/:detailID', <StepDetailPage />);
    await afterDebounce();
    if (!odd(name)) expect(lastNotice()).toEqual(['error', 'Failed to get data instruction arduino details']);
    expect(screen.getByText('Detail Function Instruction Module Details')).toBeTruthy();
    expect((screen.getByLabelText('Instruction Alias') as HTMLInputElement).value).toBe('');
    expect(screen.getByText('No instruction parameters configured')).toBeTruthy();
    await act(async () => resume.release());
    expect(screen.getByText('PUMP IN')).toBeTruthy();
  });

  it('parameters sent as a JSON text are listed; an invalid text lists none', async () => {
    for (const [params, shown] of [[JSON.stringify([{ indicator_key: 'speed', indicator_value: 40, indicator_unit: 'RPM' }]), true], ['[{"indicator_key":', false]] as const) {
      answers.clear();
      answers.set(`${M}/getinstructionarduinodetailbyid`, ok({ instruction_arduino_detail_id: '100104', instruction_id: '1001', step_no: 4, instruction_alias: 'PUMP IN', instruction_params: params }));
      signIn();
      show('/factory_classification/C00001/module/1001/detail/100104', '/factory_classification/:factoryClassificationID/module/:moduleID/detail/:detailID', <StepDetailPage />);
      await afterDebounce();
      expect(screen.queryByRole('cell', { name: 'speed' }) !== null).toBe(shown);
      expect(screen.queryByText('No instruction parameters configured') !== null).toBe(!shown);
      cleanup();
    }
  });
});

describe('step mappings', () => {
  usePageTestLifecycle();

  const step = (n: number) => ({ instruction_arduino_detail_id: `10010${n}`, instruction_id: '1001', step_no: n, component_type_name: 'PUMP', sub_component_type_name: 'PUMP 1', instruction_alias: `STEP ${n} ALIAS` });
  const STEP_URL = '/factory_classification/C00001/module/1001/detail/100104';
  const STEP_ROUTE = '/factory_classification/:factoryClassificationID/module/:moduleID/detail/:detailID';
  const grant = () => {
    signIn();
    const ids = JSON.parse(localStorage.getItem('access_list')!) as string[];
    localStorage.setItem('access_list', JSON.stringify([...ids, 'SETTING_FC_MODULE_DETAIL_RESUMEMAPPING', 'SETTING_FC_MODULE_DETAIL_ERRORHANDLING']));
  };

  it('a resume mapping that fails to save is read again, so the unsaved choice does not stay shown', async () => {
    answers.clear();
    answers.set(`${M}/getinstructionarduinodetailbyid`, ok({ ...step(4), instruction_arduino_detail_id: '100104', instruction_params: [] }));
    answers.set(`${M}/getinstructionarduinodetails`, ok([step(1), step(2), step(3), step(4)]));
    answers.set(`${M}/getinstructionforresume`, ok([step(1)]));
    answers.set(`${M}/saveinstructionforresume`, () => Promise.resolve(fakeAnswer({ data: 'Mapping refused', count: 0, error: { code: 1, message: 'refused' } })));
    grant();
    show(STEP_URL, STEP_ROUTE, <StepDetailPage />);
    await afterDebounce();
    fireEvent.click(screen.getByRole('button', { name: 'Add Mapping' }));
    await afterDebounce();
    const dialog = screen.getByRole('dialog');
    expect(within(dialog).getByText('Select instruction modules with step numbers lower than current step (4)')).toBeTruthy();
    fireEvent.click(within(dialog).getByRole('checkbox', { name: 'Select 100102' }));
    fireEvent.click(within(dialog).getByRole('button', { name: 'Add Selected (2)' }));
    // Shown at once, then read again after the refusal.
    const mapping = () => within(screen.getByRole('table', { name: 'Resume Mapping Instruction', hidden: true }));
    expect(mapping().getByText('STEP 2 ALIAS')).toBeTruthy();
    await act(async () => undefined);
    expect(notices$.get().some((n) => n.content === 'Mapping refused')).toBe(true);
    await afterDebounce();
    expect(mapping().queryByText('STEP 2 ALIAS')).toBeNull();
    expect(mapping().getByText('STEP 1 ALIAS')).toBeTruthy();
  });

  it('"Add Error Handling" waits for a component, a sub-component and an alias, and stays open after a send', async () => {
    answers.clear();
    answers.set(`${M}/getinstructionarduinodetailbyid`, ok({ ...step(4), instruction_arduino_detail_id: '100104', instruction_params: [] }));
    answers.set(`${M}/getcomponentarduinos`, ok([{ component_type_id: 'CT00001', component_type_name: 'peristaltic pump' }]));
    answers.set(`${M}/getsubcomponentarduinos`, ok([{ sub_component_type_id: 'SCT00001', sub_component_type_name: 'PUMP 1' }]));
    answers.set(`${M}/saveinstructionforerrorhandling`, ok(''));
    grant();
    show(STEP_URL, STEP_ROUTE, <StepDetailPage />);
    await afterDebounce();
    fireEvent.click(screen.getByRole('tab', { name: 'Error Handling' }));
    fireEvent.click(screen.getByRole('button', { name: 'Add' }));
    const dialog = screen.getByRole('dialog');
    const send = () => within(dialog).getByRole('button', { name: 'Add Error Handling' }) as HTMLButtonElement;
    expect(send().disabled).toBe(true);
    const pick = (label: string, option: string) => {
      fireEvent.mouseDown(within(dialog).getByRole('combobox', { name: label }));
      fireEvent.click(screen.getByRole('option', { name: option }));
    };
    pick('Component', 'PERISTALTIC PUMP');
    await afterDebounce();
    fireEvent.change(within(dialog).getByLabelText('Instruction Alias'), { target: { value: 'flush' } });
    expect(send().disabled).toBe(true);
    pick('Sub Component', 'PUMP 1');
    expect(send().disabled).toBe(false);
    fireEvent.click(send());
    await act(async () => undefined);
    expect(lastNotice()).toEqual(['success', 'Success add error handling mechanism']);
    expect(screen.getByRole('dialog')).toBeTruthy();
    expect((within(screen.getByRole('dialog')).getByLabelText('Instruction Alias') as HTMLInputElement).value).toBe('FLUSH');
  });
});
