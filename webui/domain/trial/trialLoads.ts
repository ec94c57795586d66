// The reads both trial screens make and how their answers land on the screen: the process type
// chips, the sensor cards, the composition, and the trial state, overwrite and retrial answers.
import type { AxiosResponse } from 'axios';
import { readList } from '../../core/services/envelope.ts';
import type { SensorCompartmentCard, TrialCompositionLine, TrialRequestMode } from '../../core/services/InstructionArduinoService.ts';
import { ProcessTypeService } from '../../core/services/ProcessTypeService.ts';
import { notify } from '../../core/ui/notify.tsx';
import type { TrialAnswer } from './trialCalls.ts';
import type { TrialDialogKind, TrialStateDialogProps } from './TrialControls.tsx';
import { initialChips, trialStep, type ProcessTypeChip, type TrialStateRead } from './trialRules.ts';

async function readShown<T>(call: Promise<AxiosResponse<unknown>>, success: string, failed: string): Promise<T[]> {
  const r = await readList<T>(call, { success, networkError: failed, serverError: failed, notFoundCase: false });
  if (r.notice) notify(r.notice.kind, r.notice.text);
  return r.rows;
}

/** The factory's process types, every chip "NOT READY". */
export async function readProcessTypeChips(factoryId: string): Promise<ProcessTypeChip[]> {
  const rows = await readShown<{ process_type_id?: string; process_type_name?: string }>(
    ProcessTypeService.getProcessTypeByFactoryID(factoryId),
    'Success get data process types',
    'Failed to get data process types',
  );
  return initialChips(rows);
}

/** The two screens word the success differently. */
export function readSensorCards(call: Promise<AxiosResponse<unknown>>, success: string): Promise<SensorCompartmentCard[]> {
  return readShown<SensorCompartmentCard>(call, success, 'Failed to get data compartment sensor');
}

export function readTrialComposition(call: Promise<AxiosResponse<unknown>>): Promise<TrialCompositionLine[]> {
  return readShown<TrialCompositionLine>(call, 'Success get data formula composition', 'Failed to get data formula composition');
}

export interface TrialSetters<R> {
  trial(t: { trialId: string; date: string }): void;
  rows(rows: R[]): void;
  dialog(kind: TrialDialogKind | null): void;
}

/**
 * A trial state answer: the trial it names, then a dialog or the rows. Answers the state when
 * the rows are shown (the caller loads what goes with them), else null.
 */
export function settleTrialRead<R>(a: TrialAnswer<R>, failed: string, set: TrialSetters<R>): TrialStateRead<R> | null {
  if (!a.answered) {
    notify('error', failed);
    return null;
  }
  set.trial({ trialId: a.state.trialId, date: a.state.date });
  if (!a.ok) {
    set.rows([]);
    notify('error', a.message);
    return null;
  }
  const step = trialStep(a.state.status);
  if (step !== 'view') {
    set.dialog(step);
    return null;
  }
  set.dialog(null);
  set.rows(a.state.rows);
  return a.state;
}

/** An overwrite answer names the new trial; a refusal leaves none. */
export function settleOverwrite<R>(a: TrialAnswer<R>, texts: { failed: string; deleted: string; loaded: string }, set: TrialSetters<R>): TrialStateRead<R> | null {
  if (!a.answered) {
    notify('error', texts.failed);
    return null;
  }
  if (!a.ok) {
    set.trial({ trialId: '', date: '' });
    set.rows([]);
    notify('error', a.message);
    return null;
  }
  notify('success', texts.deleted);
  set.dialog(null);
  set.trial({ trialId: a.state.trialId, date: a.state.date });
  set.rows(a.state.rows);
  notify('success', texts.loaded);
  return a.state;
}

/** A retrial answer's rows; true when they are shown. */
export function settleRetrial<R>(a: TrialAnswer<R>, texts: { failed: string; loaded: string }, rows: (rows: R[]) => void): boolean {
  if (!a.answered) {
    notify('error', texts.failed);
    return false;
  }
  rows(a.ok ? a.state.rows : []);
  notify(a.ok ? 'success' : 'error', a.ok ? texts.loaded : a.message);
  return a.ok;
}

/**
 * The trial state dialog's buttons: "Open Last Trial" reads "Y"; dismissing the overwrite
 * question reads "N" again (an unprocessed trial has to be settled), the new-trial one only closes.
 */
export function trialDialogProps(
  kind: TrialDialogKind | null,
  trialId: string,
  setDialog: (kind: TrialDialogKind | null) => void,
  read: (mode: TrialRequestMode) => void,
  onPrimary: () => void,
): TrialStateDialogProps {
  return {
    kind,
    trialId,
    onPrimary,
    onOpenLast: () => {
      setDialog(null);
      read('Y');
    },
    onDismiss: () => {
      setDialog(null);
      if (kind === 'overwrite') read('N');
    },
  };
}
