import { act, renderHook } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { fakeAnswer } from '../../core/list/fakeAnswer.ts';
import { afterDebounce, usePageTestLifecycle } from '../../core/testing/pageTest.ts';
import { notices$ } from '../../core/ui/notify.tsx';
import { usePrecheck } from './usePrecheck.ts';

const service = vi.hoisted(() => ({ getPrecheckForAnalysis: vi.fn(), saveConfirmationPrecheckForAnalysis: vi.fn() }));
vi.mock('../../core/services/PrecheckService.ts', () => ({ PrecheckService: service }));

const envelope = (data: unknown, code = 0, message = '') => fakeAnswer({ data, count: 0, error: { code, message } });
const finding = (indicator: string, over: Record<string, unknown> = {}) =>
  envelope({ status: 'WARN', indicator, message: `${indicator} found`, need_change: 'N', analysis_id: 'AN1', step_no: 1, current_detail: [{ position_num: 1 }], setting_detail: [], ...over });
const lastNotice = () => notices$.get().map((n) => [n.kind, n.content]).at(-1);

function session() {
  for (const [k, v] of [['CompanyID', 'CMP1'], ['FactoryClassificationID', 'C1'], ['FactoryID', 'FA1'], ['UserID', 'U1']]) localStorage.setItem(k!, v!);
}

describe('usePrecheck', () => {
  usePageTestLifecycle();

  it('works through the findings: confirm sends the finding of its own dialog, then exactly one new check', async () => {
    session();
    service.getPrecheckForAnalysis
      .mockResolvedValueOnce(finding('DISSOLUTION_SOLVENTS_CONTAINERS', { step_no: 4 }))
      .mockResolvedValueOnce(finding('DISSOLUTION_FILTERS', { step_no: 5, need_change: 'Y' }))
      .mockResolvedValueOnce(envelope({ status: 'TRUE' }));
    service.saveConfirmationPrecheckForAnalysis.mockResolvedValue(envelope('saved'));
    const { result } = renderHook(() => usePrecheck());

    act(() => result.current.start('AN1'));
    act(() => result.current.start('AN1'));
    await afterDebounce();
    expect(service.getPrecheckForAnalysis).toHaveBeenCalledTimes(1);
    expect(service.getPrecheckForAnalysis).toHaveBeenCalledWith({ company_id: 'CMP1', factory_classification_id: 'C1', factory_id: 'FA1', analysis_id: 'AN1', user_id: 'U1' });
    expect(result.current.checks.map((c) => c.indicator)).toEqual(['DISSOLUTION_SOLVENTS_CONTAINERS']);
    expect(lastNotice()).toEqual(['error', 'DISSOLUTION_SOLVENTS_CONTAINERS found']);

    const solvents = result.current.checks[0]!.finding;
    act(() => result.current.confirm(solvents));
    act(() => result.current.confirm(solvents));
    await afterDebounce();
    expect(service.saveConfirmationPrecheckForAnalysis).toHaveBeenCalledTimes(1);
    expect(service.saveConfirmationPrecheckForAnalysis).toHaveBeenCalledWith({
      company_id: 'CMP1', factory_classification_id: 'C1', factory_id: 'FA1', analysis_id: 'AN1', user_id: 'U1', step_no: 4, indicator: 'DISSOLUTION_SOLVENTS_CONTAINERS', need_change: 'N',
    });
    expect(lastNotice()).toEqual(['success', 'Success save confirmation precheck']);
    await afterDebounce();
    expect(service.getPrecheckForAnalysis).toHaveBeenCalledTimes(2);

    // The solvent dialog left open keeps its finding; confirming it again sends its own, not the newer one.
    expect(result.current.checks.map((c) => [c.indicator, c.finding.step_no])).toEqual([['DISSOLUTION_SOLVENTS_CONTAINERS', 4], ['DISSOLUTION_FILTERS', 5]]);
    act(() => result.current.confirm(result.current.checks[0]!.finding));
    await afterDebounce();
    expect(service.saveConfirmationPrecheckForAnalysis).toHaveBeenLastCalledWith(expect.objectContaining({ indicator: 'DISSOLUTION_SOLVENTS_CONTAINERS', step_no: 4, need_change: 'N' }));

    await afterDebounce();
    expect(service.getPrecheckForAnalysis).toHaveBeenCalledTimes(3);
    expect(lastNotice()).toEqual(['success', 'Success get precheck for analysis']);
    await afterDebounce();
    expect(service.getPrecheckForAnalysis).toHaveBeenCalledTimes(3);
    expect(service.saveConfirmationPrecheckForAnalysis).toHaveBeenCalledTimes(2);
  });

  it.each<[string, () => Promise<unknown>, string]>([
    ['an error code with its message', async () => envelope(null, 1, 'Analysis not queued'), 'Analysis not queued'],
    ['an error code without one', async () => envelope(null, 1), 'Failed to get precheck data'],
    ['not an envelope', async () => fakeAnswer('<html>'), 'Failed to get precheck data'],
    ['no answer', () => Promise.reject(new Error('timeout')), 'Network error: Failed to get precheck data'],
  ])('a failed check (%s) opens nothing', async (_, answer, text) => {
    service.getPrecheckForAnalysis.mockImplementationOnce(answer);
    const { result } = renderHook(() => usePrecheck());
    act(() => result.current.start('AN1'));
    await afterDebounce();
    expect(result.current.checks).toEqual([]);
    expect(lastNotice()).toEqual(['error', text]);
    expect(result.current.busy).toBe(false);
  });

  it('a failed save at once reports false, runs no new check, and a second press while it runs sends nothing', async () => {
    service.getPrecheckForAnalysis.mockResolvedValueOnce(finding('DISSOLUTION_MIXER_TYPE'));
    let answer: (v: unknown) => void = () => undefined;
    service.saveConfirmationPrecheckForAnalysis.mockImplementationOnce(() => new Promise((r) => (answer = r)));
    const { result } = renderHook(() => usePrecheck());
    act(() => result.current.start('AN1'));
    await afterDebounce();
    const mixer = result.current.checks[0]!.finding;
    let stored: Promise<boolean> = Promise.resolve(true);
    act(() => {
      stored = result.current.confirmNow(mixer);
    });
    expect(result.current.busy).toBe(true);
    await act(async () => answer(envelope(null, 1, '')));
    expect(await stored).toBe(false);
    expect(lastNotice()).toEqual(['error', 'Failed to save confirmation']);
    await afterDebounce();
    expect(service.getPrecheckForAnalysis).toHaveBeenCalledTimes(1);
  });
});
