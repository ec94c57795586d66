// The instruction trial's own part: the group chooser, the checked rows and Start, the row
// restart, the composition edit, the readings with their countdown and its live event.
import { useCallback, useEffect, useMemo, useState } from 'react';
import { Perm } from '../../../core/access/permissions.ts';
import { usePageGuard } from '../../../core/access/usePageGuard.ts';
import { countdownStart, countdownTick, COUNTDOWN_TICK_MS, nextReadings } from '../../../core/events/sensors.ts';
import type { RunRowUpdateB, SensorReading } from '../../../core/events/types.ts';
import { useEventChannel } from '../../../core/events/useEventChannel.ts';
import { readList, writeResult } from '../../../core/services/envelope.ts';
import { GroupInstructionService } from '../../../core/services/GroupInstructionService.ts';
import { InstructionArduinoService, type TrialCompositionLine } from '../../../core/services/InstructionArduinoService.ts';
import { QcService, type CheckedTrialRow } from '../../../core/services/QcService.ts';
import { useDebouncedAction } from '../../../core/ui/debounce.ts';
import { notify } from '../../../core/ui/notify.tsx';
import { readTrialComposition, trialDialogProps } from '../../../domain/trial/trialLoads.ts';
import type { TrialRow } from '../../../domain/trial/TrialRowsTable.tsx';
import { shownRows, startBlocked } from '../../../domain/trial/trialRules.ts';
import { isRecord, useTrialScreen } from '../../../domain/trial/useTrialScreen.ts';

/** A group instruction to run; the built-in first choice runs every instruction. */
export interface GroupChoice {
  group_id: string;
  group_name: string;
}

export const FULL_INSTRUCTION: GroupChoice = { group_id: 'DEFAULT', group_name: 'Full Instruction' };

export type ChooserMode = 'overwrite' | 'new' | 'retrial';

export interface ProcessTypeFilter {
  id: string;
  name: string;
}

/** Form B of the instruction event: row updates and readings, anything malformed as empty. */
export function readFormB(payload: unknown): { updates: RunRowUpdateB[]; readings: SensorReading[]; title: string } {
  const p = isRecord(payload) ? payload : {};
  const list = <X>(v: unknown): X[] => (Array.isArray(v) ? (v.filter(isRecord) as X[]) : []);
  return { updates: list<RunRowUpdateB>(p.data_instruction), readings: list<SensorReading>(p.data_sensor), title: typeof p.title === 'string' ? p.title : '' };
}

/** What Start sends for a ticked row. */
export function checkedOf(row: TrialRow): CheckedTrialRow {
  return { header_id: row.header_id, endpoint: row.endpoint ?? '', process_type_id: row.process_type_id ?? '' };
}

export function useInstructionTrial() {
  const granted = usePageGuard(Perm.TRIAL_INSTRUCTIONARDUINO);
  const s = useTrialScreen({
    enabled: granted,
    texts: {
      trialFailed: 'Failed to get data Trial Instruction',
      trialLoaded: 'Success get data Trial Instruction',
      cardsLoaded: 'Success get data compartment sensor',
      syncFailed: 'Failed to sync data to master',
    },
    readTrial: (ctx, mode, groupId) => InstructionArduinoService.getTrialInstructionArduino(ctx.factoryId, mode, ctx.userId, groupId),
    readCards: (ctx, trialId) => InstructionArduinoService.getSensorCompartmentInstruction(ctx.factoryId, trialId),
    onAnswered: (a) => {
      // A failed read names no trial: its composition is not asked for.
      if (a.state.trialId) void loadComposition(a.state.trialId);
      void loadArduinoStatus();
    },
    sync: (ctx, trialId) => InstructionArduinoService.syncTrialInstructionArduino({ trial_id: trialId, factory_id: ctx.factoryId, user_id: ctx.userId }),
    syncFailureFrom: 'data',
    loadParams: (headerId) => InstructionArduinoService.getTrialInstructionByHeaderID<{ instruction_params?: unknown[] }>(headerId),
    saveParams: (ctx, trialId, headerId, entries) =>
      InstructionArduinoService.editInstructionParams<TrialRow>({ factory_id: ctx.factoryId, trial_id: trialId, header_id: headerId, instruction_params: entries }),
  });
  const { ctx, spin, trialRef, rows, setRows, setComposition, readTrial } = s;

  const [filter, setFilter] = useState<ProcessTypeFilter | null>(null);
  const [checked, setChecked] = useState<ReadonlyMap<string, CheckedTrialRow>>(new Map());
  const [chooser, setChooser] = useState<{ mode: ChooserMode | null; open: boolean }>({ mode: null, open: false });
  const [groups, setGroups] = useState<GroupChoice[]>([]);
  const [readings, setReadings] = useState<readonly SensorReading[]>([]);
  const [countdown, setCountdown] = useState<number | null>(null);
  const [editLine, setEditLine] = useState<TrialCompositionLine | null>(null);

  const loadComposition = useCallback(async (trialId: string) => {
    setComposition(await spin(() => readTrialComposition(InstructionArduinoService.getTFormulaComposition(ctx.factoryId, trialId))));
  }, [ctx.factoryId, setComposition, spin]);

  const loadArduinoStatus = useCallback(async () => {
    // The answer is not mapped onto the chips: the device core has still to say how.
    const r = await spin(() =>
      readList(InstructionArduinoService.getStatusArduino(ctx.factoryId), {
        success: 'Success get data status arduino',
        networkError: 'Failed to get data status arduino',
        serverError: 'Failed to get data status arduino',
        notFoundCase: false,
      }),
    );
    if (r.notice) notify(r.notice.kind, r.notice.text);
  }, [ctx.factoryId, spin]);

  const loadGroups = useCallback(async () => {
    const r = await spin(() =>
      readList<GroupChoice>(GroupInstructionService.getGroupInstructionArduinos(ctx.factoryId, '', { page: 0, limit: 0 }), {
        success: 'Success get data Group Instruction Arduino',
        notFound: 'Group Instruction Arduino not found',
        networkError: 'Failed to get data Group Instruction Arduino',
        serverError: 'Failed to get data Group Instruction Arduino',
      }),
    );
    setGroups(r.rows.filter((g) => isRecord(g)).map((g) => ({ group_id: String(g.group_id ?? ''), group_name: String(g.group_name ?? '') })));
    if (r.notice) notify(r.notice.kind, r.notice.text);
  }, [ctx.factoryId, spin]);

  const openChooser = useCallback((mode: ChooserMode) => {
    setChooser({ mode, open: true });
    void loadGroups();
  }, [loadGroups]);

  const dialogs = trialDialogProps(s.dialog, s.trial.trialId, s.setDialog, (mode) => void readTrial(mode, ''), () => openChooser(s.dialog === 'newTrial' ? 'new' : 'overwrite'));

  const submitChooser = async (group: GroupChoice) => {
    const mode = chooser.mode;
    setChooser({ mode: null, open: false });
    if (mode === 'new') {
      await readTrial('NEW', group.group_id);
    } else if (mode === 'overwrite') {
      await s.overwrite(
        () => InstructionArduinoService.deleteTrialInstructionArduino({ trial_id: trialRef.current, factory_id: ctx.factoryId, user_id: ctx.userId, group_id: group.group_id }),
        { failed: 'Failed to delete data trial instruction', deleted: 'Success delete data trial instruction', loaded: 'Success get data trial instruction' },
      );
    } else if (mode === 'retrial') {
      const shown = await s.retrial(
        () => InstructionArduinoService.getRetrialInstructionArduino(ctx.factoryId, trialRef.current, filter?.id ?? '', ctx.userId, group.group_id),
        { failed: 'Failed to get data Retrial Instruction', loaded: 'Success get data Retrial Instruction' },
      );
      if (shown) void loadComposition(trialRef.current);
    }
  };

  const shown = useMemo(() => shownRows(rows, filter?.id ?? ''), [rows, filter]);
  const blocked = startBlocked(shown);

  const start = useDebouncedAction(async () => {
    if (blocked) return;
    if (checked.size === 0) {
      notify('error', 'Cannot start trial because the checklist is empty');
      return;
    }
    // Ticked rows go as they are, also those a later filter hides.
    const r = await spin(() =>
      writeResult(
        QcService.startOstrik({ factory_id: ctx.factoryId, sample_id: trialRef.current, header_id: [...checked.values()], process_type_id: filter?.id ?? '', user_id: ctx.userId }),
        { success: 'Success start trial instruction', successFrom: 'none', serverError: 'Failed to start trial', networkError: 'Failed to start trial' },
      ),
    );
    if (r.notice) notify(r.notice.kind, r.notice.text);
  });

  const restart = useDebouncedAction(async (row: TrialRow) => {
    const r = await spin(() =>
      writeResult(
        InstructionArduinoService.restartTrial({ factory_id: ctx.factoryId, trial_id: trialRef.current, header_id: row.header_id, endpoint: row.endpoint ?? '' }),
        { success: 'Success restart trial instruction', successFrom: 'none', serverError: 'Failed to restart trial', networkError: 'Failed to restart trial' },
      ),
    );
    if (r.notice) notify(r.notice.kind, r.notice.text);
  });

  const toggle = useCallback((row: TrialRow) => {
    setChecked((m) => {
      const next = new Map(m);
      if (next.has(row.header_id)) next.delete(row.header_id);
      else next.set(row.header_id, checkedOf(row));
      return next;
    });
  }, []);
  const allShownChecked = shown.length > 0 && shown.every((r) => checked.has(r.header_id));
  const someShownChecked = shown.some((r) => checked.has(r.header_id));
  const toggleAll = () => {
    setChecked((m) => {
      const next = new Map(m);
      if (allShownChecked) for (const r of shown) next.delete(r.header_id);
      else for (const r of shown) next.set(r.header_id, checkedOf(r));
      return next;
    });
  };

  const saveComposition = async (line: TrialCompositionLine, values: { weight: number; expected_weight: number; result_weight: number }): Promise<boolean> => {
    const r = await spin(() =>
      writeResult(
        InstructionArduinoService.editTFormulaComposition({ factory_id: ctx.factoryId, trial_id: trialRef.current, ingredient_sku: line.ingredient_sku, ...values }),
        { failureFrom: 'data', serverError: 'Failed to edit trial formula composition', networkError: 'Failed to edit trial formula composition' },
      ),
    );
    if (r.notice) notify(r.notice.kind, r.notice.text);
    // A refused edit keeps the dialog with what was typed.
    if (!r.ok) return false;
    setEditLine(null);
    void loadComposition(trialRef.current);
    return true;
  };

  // One connection for the screen's life; the handler reads the rows and readings shown now.
  useEventChannel(
    'plain',
    {
      'updatedata/instructionsuccess': (payload) => {
        // The title is no caption here: the instruction trial does not show it.
        const { updates, readings: next } = readFormB(payload);
        s.mergeRows(updates);
        setReadings((shownReadings) => nextReadings(shownReadings, next, updates.length));
        const c = countdownStart(next);
        if (c !== null) setCountdown(c);
      },
    },
    // A busy channel redraws once a frame, every event still handed over in order.
    { enabled: granted, delivery: 'frame' },
  );

  useEffect(() => {
    if (countdown === null || countdown <= 0) return undefined;
    const t = setTimeout(() => setCountdown((n) => (n === null ? n : countdownTick(n))), COUNTDOWN_TICK_MS);
    return () => clearTimeout(t);
  }, [countdown]);

  const shownReadings = useMemo(() => (filter ? readings.filter((r) => r.process_type_name === filter.name) : []), [readings, filter]);

  return {
    granted,
    ctx,
    busy: s.busy,
    trial: s.trial,
    chips: s.chips,
    filter,
    setFilter,
    rows: shown,
    allRows: rows,
    checked,
    toggle,
    toggleAll,
    allShownChecked,
    someShownChecked,
    startBlocked: blocked,
    start,
    restart,
    retrial: () => {
      setRows([]);
      openChooser('retrial');
    },
    dialogs,
    chooser: { open: chooser.open, groups, onCancel: () => setChooser({ mode: null, open: false }), onSubmit: submitChooser },
    cards: s.cards,
    composition: s.composition,
    editLine,
    setEditLine,
    saveComposition,
    sync: s.sync,
    readings: shownReadings,
    countdown,
    paramsRow: s.paramsRow,
    setParamsRow: s.setParamsRow,
    paramsEditor: s.paramsEditor,
  };
}

export type InstructionTrialController = ReturnType<typeof useInstructionTrial>;
