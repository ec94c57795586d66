import { act, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { MemoryRouter, Route, Routes } from 'react-router-dom';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { KitProvider } from '../../../core/ui/KitProvider.tsx';
import { notices$ } from '../../../core/ui/notify.tsx';
import { QcService } from '../../../core/services/QcService.ts';
import { InstructionModuleService } from '../../../core/services/InstructionModuleService.ts';
import { InstructionArduinoService } from '../../../core/services/InstructionArduinoService.ts';
import ModuleTrialMonitorPage from './ModuleTrialMonitorPage.tsx';
import type { MonitorTree } from './monitorState.ts';

vi.mock('../../../core/events/useEventChannel.ts', () => ({ useEventChannel: () => undefined }));
vi.mock('../../../core/services/QcService.ts', () => ({
  QcService: {
    getInstructionForOnGoingResume: vi.fn(),
    getErrorNotification: vi.fn(),
    startModuleTesting: vi.fn(),
    pauseModuleTesting: vi.fn(),
    checkResumeModuleTesting: vi.fn(),
    resumeModuleTesting: vi.fn(),
    stopModuleTesting: vi.fn(),
  },
}));
vi.mock('../../../core/services/InstructionModuleService.ts', () => ({ InstructionModuleService: { getModuleTestingByID: vi.fn() } }));
vi.mock('../../../core/services/InstructionArduinoService.ts', () => ({ InstructionArduinoService: { getStatusArduino: vi.fn() } }));

const answer = (body: unknown) => Promise.resolve({ data: body });
const ok = (data: unknown, count?: number) => answer({ data, count, error: { code: 0, message: '' } });
const noAnswer = () => Promise.reject(new Error('Network Error'));

const row = (formulaId: string) => ({ header_id: 'H1', id: 1, formula_id: formulaId, instruction_status: 'IDLE', step_no: 1, sub_step_no: 1 });
const trial = (formulaId: string) => [{ instruction: { instruction_id: '101', step_no: 1, description: 'PREP' }, instruction_details: [row(formulaId)] }];
const errorRows = (n: number) =>
  Array.from({ length: n }, (_, i) => ({ id: i, header_id: `E${i}`, machine_name: 'M', error_id: 'ER1', descriptions: `FAULT ${i}` }));

let shown: string[] = [];
let unsubscribe: () => void = () => undefined;

beforeEach(() => {
  vi.useFakeTimers({ shouldAdvanceTime: true });
  localStorage.setItem('access_list', JSON.stringify(['VIEW_FC_MODULE_TRIAL', 'SETTING_FC_MODULE_TRIAL']));
  localStorage.setItem('FactoryClassificationID', 'FC001');
  localStorage.setItem('UserID', 'U1');
  localStorage.setItem('UserRole', 'FA_QC');
  vi.mocked(InstructionModuleService.getModuleTestingByID).mockImplementation(() => ok(trial('D1-M1')) as never);
  vi.mocked(QcService.getInstructionForOnGoingResume).mockImplementation(() => ok([{ header_id: 'R1', instruction_status: 'PAUSED' }]) as never);
  vi.mocked(QcService.getErrorNotification).mockImplementation(() => ok(errorRows(5), 6) as never);
  shown = [];
  const seen = new Set<number>();
  unsubscribe = notices$.subscribe(() => {
    for (const n of notices$.get()) {
      if (!seen.has(n.id)) {
        seen.add(n.id);
        shown.push(String(n.content));
      }
    }
  });
});

afterEach(() => {
  unsubscribe();
  notices$.dismissAll();
  localStorage.clear();
  vi.clearAllMocks();
  vi.useRealTimers();
});

async function renderMonitor(tree: MonitorTree) {
  const path = tree === 'classification' ? '/factory_classification/FC001/module/trial/T1' : '/factory/FA1/module/trial/T1';
  render(
    <KitProvider>
      <MemoryRouter initialEntries={[path]}>
        <Routes>
          <Route path={tree === 'classification' ? '/factory_classification/:factoryClassificationID/module/trial/:trialID' : '/factory/:factoryID/module/trial/:trialID'} element={<ModuleTrialMonitorPage />} />
        </Routes>
      </MemoryRouter>
    </KitProvider>,
  );
  await act(() => vi.advanceTimersByTimeAsync(500));
  return userEvent.setup({ advanceTimers: (ms) => vi.advanceTimersByTime(ms) });
}

describe('module trial monitor: start answers', () => {
  it.each([
    { second: { data: 'Success start', error: { code: 0, message: '' } }, last: 'Success start' },
    { second: { data: 'Machine busy', error: { code: 1, message: '' } }, last: null },
  ])('the notice of an earlier code-0 answer still shows 5 s after it ($second.data)', async ({ second, last }) => {
    vi.mocked(QcService.startModuleTesting)
      .mockImplementationOnce(() => answer({ data: 'Queued for machine', error: { code: 0, message: '' } }) as never)
      .mockImplementationOnce(() => answer(second) as never);
    const user = await renderMonitor('classification');
    const startButton = screen.getByRole('button', { name: 'Start Process' });

    await user.click(startButton);
    await act(() => vi.advanceTimersByTimeAsync(500));
    expect(startButton).toBeEnabled();
    await user.click(startButton);
    await act(() => vi.advanceTimersByTimeAsync(500));
    expect(shown).not.toContain('Queued for machine');

    await act(() => vi.advanceTimersByTimeAsync(5000));
    expect(shown).toContain('Queued for machine');
    if (last) expect(shown).toContain(last);
    else expect(shown).toContain('Machine busy');
    expect(startButton).toBeEnabled();
  });
});

describe('module trial monitor: failures without an answer keep what is shown', () => {
  it('error notifications stay when the next page does not load', async () => {
    const user = await renderMonitor('classification');
    await user.click(screen.getByRole('tab', { name: 'ERROR NOTIFICATIONS' }));
    expect(screen.getByText('ER1 - FAULT 4')).toBeInTheDocument();

    vi.mocked(QcService.getErrorNotification).mockImplementation(noAnswer as never);
    await user.click(screen.getByRole('button', { name: /next page/i }));
    await act(() => vi.advanceTimersByTimeAsync(500));
    expect(shown).toContain('Network error: Failed to get data error notification');
    expect(screen.getByText('ER1 - FAULT 4')).toBeInTheDocument();
  });

  it('the Arduino services stay when a refresh does not load', async () => {
    vi.mocked(InstructionArduinoService.getStatusArduino).mockImplementationOnce(
      () => ok([{ SERVICE: 'CORE-A', arduinos: [{ mac_address: 'AA:BB', status: 'READY' }] }]) as never,
    );
    const user = await renderMonitor('classification');
    await user.click(screen.getByRole('button', { name: 'Check Arduino Status' }));
    await act(() => vi.advanceTimersByTimeAsync(500));
    const dialog = screen.getByRole('dialog');
    expect(within(dialog).getByText('CORE-A')).toBeInTheDocument();

    vi.mocked(InstructionArduinoService.getStatusArduino).mockImplementation(noAnswer as never);
    await user.click(within(dialog).getByRole('button', { name: 'Refresh' }));
    await act(() => vi.advanceTimersByTimeAsync(500));
    expect(shown).toContain('Network error: Failed to get data status arduino');
    expect(within(dialog).getByText('CORE-A')).toBeInTheDocument();
  });
});

describe('module trial monitor: on-going resume rows', () => {
  it('are asked for with the first row run key even when it names no machine', async () => {
    vi.mocked(InstructionModuleService.getModuleTestingByID).mockImplementation(() => ok(trial('D1')) as never);
    const user = await renderMonitor('factory');
    expect(QcService.getInstructionForOnGoingResume).toHaveBeenCalledWith('FC001', 'T1', 'D1');
    expect(screen.getByTestId('no-run-key')).toBeInTheDocument();
    await user.click(screen.getByRole('tab', { name: 'ON GOING RESUME INSTRUCTION' }));
    expect(screen.getByText('R1')).toBeInTheDocument();
  });
});
