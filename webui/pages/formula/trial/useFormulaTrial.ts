// The formula trial's own part: the process type it runs, Start, Retrial, Reset Arduino, the
// drying readings, the composition that follows the rows, and its live events.
import { useEffect, useMemo, useState } from 'react';
import type { RunRowUpdateC } from '../../../core/events/types.ts';
import { useEventChannel } from '../../../core/events/useEventChannel.ts';
import { writeResult } from '../../../core/services/envelope.ts';
import { FormulaService } from '../../../core/services/FormulaService.ts';
import { InstructionArduinoService, type TrialParams } from '../../../core/services/InstructionArduinoService.ts';
import { useDebouncedAction } from '../../../core/ui/debounce.ts';
import { notify } from '../../../core/ui/notify.tsx';
import { readTrialComposition, trialDialogProps } from '../../../domain/trial/trialLoads.ts';
import type { TrialRow } from '../../../domain/trial/TrialRowsTable.tsx';
import { applyReadiness, applySensorUpdates, nextDrying, shownRows, type DryingReadings } from '../../../domain/trial/trialRules.ts';
import { isRecord, useTrialScreen } from '../../../domain/trial/useTrialScreen.ts';

export const DRYING_TYPE = 'PT00010';
export const COMPOSITION_TYPE = 'PT00009';

/** Form C: a list of row updates; anything else updates nothing. */
export function readFormC(payload: unknown): RunRowUpdateC[] {
  return Array.isArray(payload) ? (payload.filter(isRecord) as RunRowUpdateC[]) : [];
}

export function useFormulaTrial() {
  const s = useTrialScreen({
    enabled: true,
    texts: {
      trialFailed: 'Failed to get data Trial Formula',
      trialLoaded: 'Success get data Trial Formula',
      cardsLoaded: 'Succes get data compartment sensor',
      syncFailed: 'Failed to sync data to procedure instruction',
    },
    readTrial: (ctx, mode) => FormulaService.getTrialFormula(ctx.factoryId, ctx.formulaId, mode, ctx.userId),
    readCards: (ctx, trialId) => FormulaService.getSensorCompartmentFormula(ctx.factoryId, ctx.formulaId, trialId),
    sync: (ctx, trialId) => FormulaService.syncTrialFormula({ trial_id: trialId, factory_id: ctx.factoryId, formula_id: ctx.formulaId, user_id: ctx.userId }),
    loadParams: (headerId) => FormulaService.getListTrialFormulaByID<TrialParams<unknown>>(headerId),
    saveParams: (ctx, trialId, headerId, entries) =>
      FormulaService.editInstructionParams<TrialRow>({ factory_id: ctx.factoryId, formula_id: ctx.formulaId, trial_id: trialId, header_id: headerId, instruction_params: entries }),
  });
  const { ctx, spin, trialRef, rows, setRows, setComposition, readTrial } = s;
  const [filter, setFilter] = useState<string>('');
  const [drying, setDrying] = useState<DryingReadings>({ title: '', readings: [] });

  const loadComposition = useDebouncedAction(async () => {
    setComposition(await readTrialComposition(FormulaService.getTFormulaComposition(ctx.factoryId, ctx.formulaId, trialRef.current)));
  });

  // The composition follows the rows while its process type is chosen (debounced: live updates come fast).
  useEffect(() => {
    if (filter === COMPOSITION_TYPE) loadComposition();
  }, [filter, rows, loadComposition]);

  const overwrite = () =>
    s.overwrite(
      () => FormulaService.deleteTrialFormula({ trial_id: trialRef.current, factory_id: ctx.factoryId, formula_id: ctx.formulaId, user_id: ctx.userId }),
      { failed: 'Failed to delete data trial formula', deleted: 'Success delete data trial formula', loaded: 'Success get data trial formula' },
    );

  const dialogs = trialDialogProps(s.dialog, s.trial.trialId, s.setDialog, (mode) => void readTrial(mode), () => {
    if (s.dialog === 'newTrial') {
      s.setDialog(null);
      void readTrial('NEW');
    } else {
      void overwrite();
    }
  });

  const start = useDebouncedAction(async () => {
    const r = await spin(() =>
      writeResult(
        FormulaService.startTrial({ factory_id: ctx.factoryId, formula_id: ctx.formulaId, trial_id: trialRef.current, process_type_id: filter, user_id: ctx.userId }),
        // Reported only once the device core has taken it.
        { success: 'Successfully started trial', successFrom: 'none', serverError: 'Failed to start trial', networkError: 'Failed to start trial' },
      ),
    );
    if (r.notice) notify(r.notice.kind, r.notice.text);
  });

  const retrial = useDebouncedAction(async () => {
    setRows([]);
    await s.retrial(() => FormulaService.getRetrialFormula(ctx.factoryId, ctx.formulaId, trialRef.current, ctx.userId), {
      failed: 'Failed to get data Retrial Formula',
      loaded: 'Success get data Retrial Formula',
    });
  });

  const resetArduino = useDebouncedAction(async () => {
    const r = await spin(() =>
      writeResult(InstructionArduinoService.restartArduino(), {
        success: 'Success restart arduino',
        successFrom: 'none',
        serverError: 'Failed to restart arduino',
        networkError: 'Failed to restart arduino',
      }),
    );
    if (r.notice) notify(r.notice.kind, r.notice.text);
  });

  // One connection for the screen's life; every handler works on the state shown now.
  useEventChannel('plain', {
    'updatedata/statusarduino': (payload) => s.setChips((c) => applyReadiness(c, payload)),
    'updatedata/instructionsuccess': (payload) => s.mergeRows(readFormC(payload)),
    'updatedata/sensorupdate': (payload) => s.setCards((c) => applySensorUpdates(c, payload)),
    'updatedata/sensorprocesstypeupdate': (payload) => setDrying(nextDrying(payload)),
  }, { delivery: 'frame' });

  return {
    ctx,
    busy: s.busy,
    trial: s.trial,
    chips: s.chips,
    filter,
    setFilter,
    rows: useMemo(() => shownRows(rows, filter), [rows, filter]),
    dialogs,
    cards: s.cards,
    drying,
    composition: s.composition,
    start,
    retrial,
    resetArduino,
    sync: s.sync,
    setParamsRow: s.setParamsRow,
    paramsEditor: s.paramsEditor,
  };
}
