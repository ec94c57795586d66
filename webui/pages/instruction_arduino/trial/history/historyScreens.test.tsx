// The instruction trial history screens against services that answer badly: the list's failure
// notice and empty tables, never a broken page.
import type { AxiosResponse } from 'axios';
import { describe, vi } from 'vitest';
import { itShowsNoticeAndEmptyTables } from '../../../../core/testing/badAnswerScreens.tsx';
import { usePageTestLifecycle } from '../../../../core/testing/pageTest.ts';
import InstructionTrialHistoryPage from './InstructionTrialHistoryPage.tsx';
import PastTrialRowsPage from './PastTrialRowsPage.tsx';
import ProcessNumberLogsPage from './ProcessNumberLogsPage.tsx';
import ProcessNumbersPage from './ProcessNumbersPage.tsx';

// Every call answers with the case's answer.
const answer = vi.hoisted(() => ({ current: null as null | (() => Promise<AxiosResponse<unknown>>) }));
vi.mock('../../../../core/services/clients.ts', () => {
  const reply = () => answer.current?.() ?? new Promise<never>(() => undefined);
  return { serviceClient: () => ({ get: reply, post: reply }) };
});

describe('instruction trial history screens answered badly', () => {
  usePageTestLifecycle();

  itShowsNoticeAndEmptyTables(
    [
      { name: 'trial history', page: () => <InstructionTrialHistoryPage />, failures: ['Failed to get data History Trial Instruction'], empties: ['No Trial History Found'] },
      { name: 'process numbers', page: () => <ProcessNumbersPage />, failures: ['Failed to get data Process Number By Trial ID'], empties: ['No Process Numbers Found'] },
      {
        name: 'process number logs',
        page: () => <ProcessNumberLogsPage />,
        failures: ['Failed to get data Log Setting Arduino', 'Failed to get data Log Factory Instruction', 'Failed to get data Log Sensor'],
        empties: ['No Log Setting Arduino Found', 'No Log Factory Instructions Found', 'No Log Sensor Found'],
      },
      { name: 'earlier detail', page: () => <PastTrialRowsPage />, failures: ['Failed to get data for Trial Instruction'], empties: ['No Trial Rows Found'] },
    ],
    {
      answer,
      storage: { FactoryID: 'FA000000001', FactoryName: 'BEKASI QC LAB', TrialID: 'TI00000012', ProcessNumber: 'PN000000121' },
      route: '/factory/FA000000001/instruction_arduino/trial/history',
      header: 'FA000000001 - BEKASI QC LAB',
    },
  );
});
