// What the formula and the instruction trial screens share: the trial read and its state dialogs,
// the run rows, the chips, the sensor cards, the composition, the sync and the row parameters.
// Each screen hands in its own calls and texts and keeps what only it does.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import type { AxiosResponse } from 'axios';
import { mergeRunRowsBC } from '../../core/events/runRows.ts';
import type { RunRowUpdateB, RunRowUpdateC } from '../../core/events/types.ts';
import { writeResult, type Envelope, type WriteTexts } from '../../core/services/envelope.ts';
import type { IndicatorEntry } from '../../core/services/indicatorEntry.ts';
import type { SensorCompartmentCard, TrialCompositionLine, TrialParams, TrialRequestMode } from '../../core/services/InstructionArduinoService.ts';
import { notify } from '../../core/ui/notify.tsx';
import type { ParamsRow, RunRowParamsEditorProps } from './RunRowParamsEditor.tsx';
import { readTrialAnswer, useSpinner, type TrialAnswer } from './trialCalls.ts';
import { readProcessTypeChips, readSensorCards, settleOverwrite, settleRetrial, settleTrialRead, type TrialSetters } from './trialLoads.ts';
import { trialContext, type TrialContext, type TrialDialogKind } from './TrialControls.tsx';
import type { TrialRow } from './TrialRowsTable.tsx';
import type { ProcessTypeChip } from './trialRules.ts';

type Call = Promise<AxiosResponse<unknown>>;

export function isRecord(v: unknown): v is Record<string, unknown> {
  return typeof v === 'object' && v !== null && !Array.isArray(v);
}

export interface TrialScreenOptions {
  /** False until the screen may be shown: nothing is read before. */
  enabled: boolean;
  texts: { trialFailed: string; trialLoaded: string; cardsLoaded: string; syncFailed: string };
  /** The trial state read ("N", "Y", "NEW"); `groupId` is empty where the screen has no groups. */
  readTrial(ctx: TrialContext, mode: TrialRequestMode, groupId: string): Call;
  readCards(ctx: TrialContext, trialId: string): Call;
  /** Runs on every answered trial read, before its answer lands. */
  onAnswered?(answer: Extract<TrialAnswer<TrialRow>, { answered: true }>): void;
  sync(ctx: TrialContext, trialId: string): Call;
  /** Where the sync's failure text is read from (the screens' services differ). */
  syncFailureFrom?: WriteTexts['failureFrom'];
  loadParams(headerId: string): Promise<AxiosResponse<Envelope<TrialParams<unknown>>>>;
  saveParams: (ctx: TrialContext, trialId: string, headerId: string, entries: IndicatorEntry[]) => ReturnType<RunRowParamsEditorProps<TrialRow>['save']>;
}

export function useTrialScreen(options: TrialScreenOptions) {
  // The calls are read when they run: a screen's options object is new on every render.
  const opts = useRef(options);
  opts.current = options;
  const ctx = useMemo(trialContext, []);
  const { busy, spin } = useSpinner();
  const [chips, setChips] = useState<ProcessTypeChip[]>([]);
  const [trial, setTrial] = useState({ trialId: '', date: '' });
  const [rows, setRows] = useState<TrialRow[]>([]);
  const [dialog, setDialog] = useState<TrialDialogKind | null>(null);
  const [cards, setCards] = useState<readonly SensorCompartmentCard[]>([]);
  const [composition, setComposition] = useState<TrialCompositionLine[]>([]);
  const [paramsRow, setParamsRow] = useState<ParamsRow | null>(null);
  const trialRef = useRef('');
  trialRef.current = trial.trialId;

  const loadCards = useCallback(async (trialId: string) => {
    setCards(await spin(() => readSensorCards(opts.current.readCards(ctx, trialId), opts.current.texts.cardsLoaded)));
  }, [ctx, spin]);

  const set = useMemo<TrialSetters<TrialRow>>(() => ({ trial: setTrial, rows: setRows, dialog: setDialog }), []);

  /** The opening, "Open Last Trial" and "New Trial" read. */
  const readTrial = useCallback(async (mode: TrialRequestMode, groupId = '') => {
    const { texts } = opts.current;
    const a = await spin(() => readTrialAnswer<TrialRow>(opts.current.readTrial(ctx, mode, groupId), texts.trialFailed));
    if (a.answered) opts.current.onAnswered?.(a);
    const shown = settleTrialRead(a, texts.trialFailed, set);
    if (!shown) return;
    void loadCards(shown.trialId);
    notify('success', texts.trialLoaded);
  }, [ctx, loadCards, set, spin]);

  const { enabled } = options;
  useEffect(() => {
    if (!enabled) return;
    void (async () => {
      setChips(await spin(() => readProcessTypeChips(ctx.factoryId)));
      await readTrial('N');
    })();
    // Once, when the screen may open.
  }, [enabled]);

  /** An overwrite: the new trial's rows and cards, or its refusal. */
  const overwrite = async (call: () => Call, texts: { failed: string; deleted: string; loaded: string }) => {
    const a = await spin(() => readTrialAnswer<TrialRow>(call(), texts.failed));
    const shown = settleOverwrite(a, texts, set);
    if (shown) void loadCards(shown.trialId);
  };

  /** A retrial of the trial shown: its rows and cards; true when they are shown. */
  const retrial = async (call: () => Call, texts: { failed: string; loaded: string }): Promise<boolean> => {
    const a = await spin(() => readTrialAnswer<TrialRow>(call(), texts.failed));
    const ok = settleRetrial(a, texts, setRows);
    if (ok) void loadCards(trialRef.current);
    return ok;
  };

  /** Live row updates land on the rows shown now. */
  const mergeRows = useCallback((updates: readonly (RunRowUpdateB | RunRowUpdateC)[]) => {
    if (updates.length > 0) setRows((r) => mergeRunRowsBC(r, updates));
  }, []);

  /** False keeps the confirmation open: only a done sync closes it. */
  const sync = async (): Promise<boolean> => {
    const { texts, syncFailureFrom } = opts.current;
    const r = await spin(() =>
      writeResult(opts.current.sync(ctx, trialRef.current), {
        ...(syncFailureFrom ? { failureFrom: syncFailureFrom } : {}),
        serverError: texts.syncFailed,
        networkError: texts.syncFailed,
      }),
    );
    if (r.notice) notify(r.notice.kind, r.notice.text);
    return r.ok;
  };

  const paramsEditor = {
    row: paramsRow,
    load: (headerId: string) => opts.current.loadParams(headerId),
    save: (headerId: string, entries: IndicatorEntry[]) => opts.current.saveParams(ctx, trialRef.current, headerId, entries),
    onRows: (next: TrialRow[]) => setRows(next),
    onClose: () => setParamsRow(null),
  };

  return {
    ctx,
    busy,
    spin,
    trial,
    trialRef,
    set,
    chips,
    setChips,
    rows,
    setRows,
    mergeRows,
    dialog,
    setDialog,
    cards,
    setCards,
    loadCards,
    composition,
    setComposition,
    readTrial,
    overwrite,
    retrial,
    sync,
    paramsRow,
    setParamsRow,
    paramsEditor,
  };
}

export type TrialScreen = ReturnType<typeof useTrialScreen>;
