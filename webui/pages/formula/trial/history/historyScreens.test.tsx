// The formula trial history screens against services that answer badly: the list's failure notice
// and empty tables, never a broken page; the history forgets the stored trial.
import type { AxiosResponse } from 'axios';
import { describe, expect, vi } from 'vitest';
import { itShowsNoticeAndEmptyTables } from '../../../../core/testing/badAnswerScreens.tsx';
import { usePageTestLifecycle } from '../../../../core/testing/pageTest.ts';
import FormulaTrialHistoryPage from './FormulaTrialHistoryPage.tsx';
import FormulaTrialLogsPage from './FormulaTrialLogsPage.tsx';
import FormulaTrialRowsPage from './FormulaTrialRowsPage.tsx';

const answer = vi.hoisted(() => ({ current: null as null | (() => Promise<AxiosResponse<unknown>>) }));
vi.mock('../../../../core/services/clients.ts', () => {
  const reply = () => answer.current?.() ?? new Promise<never>(() => undefined);
  return { serviceClient: () => ({ get: reply, post: reply }) };
});

describe('formula trial history screens answered badly', () => {
  usePageTestLifecycle();

  itShowsNoticeAndEmptyTables(
    [
      { name: 'trial history', page: () => <FormulaTrialHistoryPage />, failures: ['Failed to get data History Trial Formula'], empties: ['No Trial History Found'] },
      { name: 'trial rows', page: () => <FormulaTrialRowsPage />, failures: ['Failed to get data History Trial Formula'], empties: ['No Trial Rows Found'] },
      {
        name: 'trial logs',
        page: () => <FormulaTrialLogsPage />,
        failures: ['Failed to get data Log Setting Arduino', 'Failed to get data Log Factory Instruction', 'Failed to get data Log Sensor'],
        empties: ['No Log Setting Arduino Found', 'No Log Factory Instructions Found', 'No Log Sensor Found'],
      },
    ],
    {
      answer,
      storage: { FactoryID: 'FA000000003', FactoryName: 'BEKASI TABLET PLANT', FormulaID: 'FML00000001', TrialID: 'TF000000012' },
      route: '/factory/FA000000003/formula/FML00000001/trial/history',
      header: 'FA000000003 - BEKASI TABLET PLANT',
      after: (screenName) => expect(localStorage.getItem('TrialID')).toBe(screenName === 'trial history' ? null : 'TF000000012'),
    },
  );
});
