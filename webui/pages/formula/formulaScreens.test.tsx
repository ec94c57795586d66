// The formula and procedure screens against services that answer badly: each screen's first read
// shows its notice and the screen stays drawn; answers of the wrong shape read as nothing.
import { act, fireEvent, render, screen } from '@testing-library/react';
import type { ReactElement } from 'react';
import { MemoryRouter, Route, Routes } from 'react-router-dom';
import { describe, expect, it, vi } from 'vitest';
import type { AxiosResponse } from 'axios';
import { fakeAnswer } from '../../core/list/fakeAnswer.ts';
import { badAnswers } from '../../core/testing/badAnswers.ts';
import { afterDebounce, usePageTestLifecycle } from '../../core/testing/pageTest.ts';
import { notices$ } from '../../core/ui/notify.tsx';
import FormulaAddPage from './FormulaAddPage.tsx';
import FormulaCompositionPage from './FormulaCompositionPage.tsx';
import FormulaDetailPage from './FormulaDetailPage.tsx';
import FormulaGeneratePage from './FormulaGeneratePage.tsx';
import FormulaListPage from './FormulaListPage.tsx';
import DispenserFillingPage from './filling/DispenserFillingPage.tsx';
import FormulaTrialPage from './trial/FormulaTrialPage.tsx';
import ProcedureAddPage from './procedure/ProcedureAddPage.tsx';
import ProcedureDetailPage from './procedure/ProcedureDetailPage.tsx';
import ProcedureListPage from './procedure/ProcedureListPage.tsx';
import ProcedureCompositionAddPage from './procedure/composition/ProcedureCompositionAddPage.tsx';
import ProcedureCompositionPage from './procedure/composition/ProcedureCompositionPage.tsx';

// Every call by its path; a path without an answer never answers, so its notice covers no other.
const answers = vi.hoisted(() => new Map<string, () => Promise<AxiosResponse<unknown>>>());
vi.mock('../../core/services/clients.ts', () => {
  const reply = (url: string) => answers.get(url.split('?')[0]!)?.() ?? new Promise<never>(() => undefined);
  return { serviceClient: () => ({ get: (url: string) => reply(url), post: (url: string) => reply(url) }) };
});

const M = '/manufacture/master';
const ok = (data: unknown, count = 1, code = 0) => () => Promise.resolve(fakeAnswer({ data, count, error: { code, message: '' } }));
const lastNotice = () => notices$.get().map((n) => [n.kind, n.content]).at(-1);

function signIn() {
  const keys: [string, string][] = [
    ['UserID', 'USR00001'],
    ['FactoryID', 'FA000000003'],
    ['FactoryName', 'BEKASI TABLET PLANT'],
    ['FactoryClassificationID', 'C00002'],
    ['FactoryClassificationName', 'TABLET PRODUCTION'],
    ['FormulaID', 'FML00000001'],
    ['ProcedureID', 'PRC0000001'],
    ['IngredientSKU', 'ING00001'],
  ];
  for (const [k, v] of keys) localStorage.setItem(k, v);
}

function show(page: ReactElement) {
  render(
    <MemoryRouter initialEntries={['/factory/FA000000003/formula/FML00000001']}>
      <Routes>
        <Route path="*" element={page} />
      </Routes>
    </MemoryRouter>,
  );
}

const ODD = 'code 0 but data an object';

// screen, its first read, the failure notice, the notice of a code-0 answer with odd data, a text the screen keeps drawn
const SCREENS: [string, () => ReactElement, string, string, string, string][] = [
  ['formula list', () => <FormulaListPage />, 'getformulas', 'Failed to get data Formula', 'Success get data Formula', 'No Formulas Found'],
  ['formula creation', () => <FormulaAddPage />, 'getmunit', 'Failed to get data unit names', 'Success get data unit names', 'ADD FORMULA'],
  ['generator', () => <FormulaGeneratePage />, 'getformulas', 'Failed to get data formula', 'Success get data formula', 'AUTO GENERATE FORMULA'],
  ['formula detail', () => <FormulaDetailPage />, 'getformulabyid', 'Failed to get formula details', 'Success get formula details', 'FORMULA DETAILS'],
  ['composition', () => <FormulaCompositionPage />, 'getingredientforformula', 'Failed to get data factory ingredient', 'Failed to get data factory ingredient', 'No Formula Compositions'],
  ['procedure list', () => <ProcedureListPage />, 'getformulaprocedures', 'Failed to get data Formula Procedure', 'Success get data Formula Procedure', 'No Formula Procedures Found'],
  ['procedure creation', () => <ProcedureAddPage />, 'getprocesstypenewformulaprocedure', 'Failed to get data process type', 'Success get data process type', 'ADD FORMULA PROCEDURE'],
  ['procedure detail', () => <ProcedureDetailPage />, 'getformulaprocedurebyid', 'Failed to get formula procedure details', 'Success get formula procedure details', 'FORMULA PROCEDURE DETAILS - PRC0000001'],
  ['procedure composition', () => <ProcedureCompositionPage />, 'getformulaprocedurecompositions', 'Failed to get data procedure composition details', 'Success get data procedure composition details', 'PROCEDURE COMPOSITION DETAILS - PRC0000001'],
  ['procedure composition creation', () => <ProcedureCompositionAddPage />, 'getformulacompositionsforprocedurecomposition', 'Failed to get data formula composition ingredients', 'Success get data formula composition ingredients', 'ADD PROCEDURE COMPOSITION - PRC0000001'],
];

describe('formula screens answered badly', () => {
  usePageTestLifecycle();

  const cases = SCREENS.flatMap(([name, page, read, failure, odd, kept]) => badAnswers.map((b) => [name, b.name, page, read, b.name === ODD ? odd : failure, kept, b.call] as const));
  it.each(cases)('%s, %s: its notice, and the screen stays', async (_screen, _bad, page, read, notice, kept, call) => {
    answers.clear();
    answers.set(`${M}/${read}`, call);
    signIn();
    show(page());
    await afterDebounce();
    expect(lastNotice()).toEqual([notice.startsWith('Success') ? 'success' : 'error', notice]);
    expect(screen.getAllByText(kept).length).toBeGreaterThan(0);
  });

  // The trial reads its process types first; the filling screen needs its permission.
  const LIVE: [string, () => ReactElement, [string, () => Promise<AxiosResponse<unknown>>][], string, string, string, string][] = [
    ['formula trial', () => <FormulaTrialPage />, [['getprocesstypebyfactoryid', ok([{ process_type_id: 'PT00009', process_type_name: 'DISPENSING' }])]], 'gettrialformula', 'Failed to get data Trial Formula', 'Success get data Trial Formula', 'TRIAL FORMULA - FML00000001'],
    ['dispenser filling', () => <DispenserFillingPage />, [], 'getfactoryingredients', 'Failed to get data factory ingredients', 'Success get data factory ingredients', 'DISPENSER FILLING'],
  ];
  const liveCases = LIVE.flatMap(([name, page, before, read, failure, odd, kept]) => badAnswers.map((b) => [name, b.name, page, before, read, b.name === ODD ? odd : failure, kept, b.call] as const));
  it.each(liveCases)('%s, %s: its notice, and the screen stays', async (_screen, _bad, page, before, read, notice, kept, call) => {
    answers.clear();
    for (const [path, answer] of before) answers.set(`${M}/${path}`, answer);
    answers.set(`${M}/${read}`, call);
    signIn();
    localStorage.setItem('access_list', JSON.stringify(['FILL_FACTORYINGREDIENT']));
    show(page());
    await afterDebounce();
    await act(async () => undefined);
    expect(lastNotice()).toEqual([notice.startsWith('Success') ? 'success' : 'error', notice]);
    expect(screen.getAllByText(kept).length).toBeGreaterThan(0);
  });

  it.each<[string, unknown]>([
    ['lines missing', { weight_per_unit: 600, expected_result: 1 }],
    ['lines not a list', { formula_compositions: 'none', weight_per_unit: 600 }],
    ['a weight that is no number', { formula_compositions: [{ ingredient_sku: 'ING1', weight: 'heavy', substantial_type: 'EXIPIENT' }], weight_per_unit: 600 }],
  ])('a composition answer with %s reads as no lines', async (_name, data) => {
    answers.clear();
    answers.set(`${M}/getingredientforformula`, ok(data));
    signIn();
    show(<FormulaCompositionPage />);
    await afterDebounce();
    expect(lastNotice()).toEqual(['error', 'Failed to get data factory ingredient']);
    expect(screen.getByText('No Formula Compositions')).toBeTruthy();
    expect((screen.getByRole('button', { name: 'Submit' }) as HTMLButtonElement).disabled).toBe(true);
  });

  it('a composition read refused with no lines leaves the list empty without a notice', async () => {
    answers.clear();
    answers.set(`${M}/getingredientforformula`, ok(null, 0, 1));
    signIn();
    show(<FormulaCompositionPage />);
    await afterDebounce();
    expect(lastNotice()).toBeUndefined();
    expect(screen.getByText('No Formula Compositions')).toBeTruthy();
  });

  it('a generation whose rows are not a list shows its notice, no columns and no creation', async () => {
    answers.clear();
    answers.set(`${M}/getformulas`, ok([{ formula_id: 'FML00000001', formula_name: 'PCT 500 TRIAL 1' }]));
    answers.set(`${M}/getformulacompositions`, ok([{ ingredient_sku: 'ING00001', ingredients_name: 'PARACETAMOL', weight: 500, unit_name: 'MG', substantial_type: 'ACTIVE INGREDIENT' }]));
    answers.set(`${M}/getautogenerateformula`, ok({ generate_id: 'GEN00001', by_ingredients: { 'FORMULA-1': 1 } }));
    signIn();
    show(<FormulaGeneratePage />);
    await afterDebounce();
    fireEvent.click(screen.getByRole('button', { name: 'Generate' }));
    await afterDebounce();
    await act(async () => undefined);
    expect(lastNotice()).toEqual(['error', 'Failed to get data auto generate formula']);
    expect(screen.getByText('No Generated Formula')).toBeTruthy();
    expect((screen.getByRole('button', { name: 'Create Formulas' }) as HTMLButtonElement).disabled).toBe(true);
  });
});
