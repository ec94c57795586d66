// "EDIT INSTRUCTION PARAMS": the parameters of one run row, changed for the running trial only.
// The calling screen opens it with a row and gives it its load and save calls; a saved change
// comes back as the trial's run rows.
import { useEffect, useState } from 'react';
import type { AxiosResponse } from 'axios';
import type { Envelope } from '../../core/services/envelope.ts';
import { readOne, writeResult } from '../../core/services/envelope.ts';
import type { IndicatorEntry } from '../../core/services/indicatorEntry.ts';
import type { TrialParams, TrialStateAnswer } from '../../core/services/InstructionArduinoService.ts';
import { useDebouncedAction } from '../../core/ui/debounce.ts';
import { fieldText } from '../../core/ui/displayText.ts';
import { ModalSpinner } from '../../core/ui/ModalSpinner.tsx';
import { useLatestRead } from '../../core/ui/useLatestRead.ts';
import { notify } from '../../core/ui/notify.tsx';
import { entriesOf } from './indicatorRules.ts';
import { ParamsListDialog } from './ParamsListDialog.tsx';

/** The run row the editor is opened on. */
export interface ParamsRow {
  header_id: string;
  text_in_print?: string;
}

/** The instruction trial and the formula trial word the confirmation differently. */
export type ParamsEditorVariant = 'instruction' | 'formula';

export interface RunRowParamsEditorProps<R> {
  /** The row being edited; the editor is open while one is given. */
  row: ParamsRow | null;
  variant: ParamsEditorVariant;
  load(headerId: string): Promise<AxiosResponse<Envelope<TrialParams<unknown>>>>;
  save(headerId: string, entries: IndicatorEntry[]): Promise<AxiosResponse<TrialStateAnswer<R>>>;
  /** The trial's run rows after a saved change ("VIEWDATA"). */
  onRows(rows: R[]): void;
  onClose(): void;
}

const TEXTS = {
  loaded: 'Success get data instruction params',
  loadFailed: 'Failed to get data instruction params',
  saved: 'Success edit instruction params',
  saveFailed: 'Failed to edit instruction params',
};

const QUESTION: Record<ParamsEditorVariant, string> = {
  instruction: 'You have entered an Instruction Params',
  formula: 'You have entered a Instruction Params',
};

/** The run rows of a trial state answer, when it says "VIEWDATA". */
export function viewDataRows<R>(body: unknown): R[] | null {
  const b = body as { status?: unknown; data?: unknown } | null;
  return b?.status === 'VIEWDATA' && Array.isArray(b.data) ? (b.data as R[]) : null;
}

export function RunRowParamsEditor<R>({ row, variant, load, save, onRows, onClose }: RunRowParamsEditorProps<R>) {
  const [entries, setEntries] = useState<IndicatorEntry[]>([]);
  const [loading, setLoading] = useState(false);
  const headerId = row?.header_id ?? '';

  const latest = useLatestRead();

  const loadEntries = useDebouncedAction(async (id: string) => {
    const ticket = latest.begin();
    setLoading(true);
    const r = await readOne<TrialParams<unknown>>(
      (async () => load(id))(),
      { success: TEXTS.loaded, networkError: TEXTS.loadFailed, serverError: TEXTS.loadFailed },
    );
    if (!latest.isCurrent(ticket)) return;
    setLoading(false);
    setEntries(r.ok ? entriesOf(r.value) : []);
    if (r.notice) notify(r.notice.kind, r.notice.text);
  });

  // Every opening loads the row's entries again: edits that were not saved are gone.
  useEffect(() => {
    setEntries([]);
    // A load still under way belongs to the previous opening.
    latest.begin();
    setLoading(false);
    if (headerId) loadEntries(headerId);
    else loadEntries.cancel();
  }, [headerId, loadEntries]);

  const send = async (): Promise<void> => {
    const result = await writeResult((async () => save(headerId, entries))(), {
      success: TEXTS.saved,
      serverError: TEXTS.saveFailed,
      networkError: TEXTS.saveFailed,
      failureFrom: 'error',
    });
    if (result.notice) notify(result.notice.kind, result.notice.text);
    if (!result.ok) return;
    const rows = viewDataRows<R>(result.body);
    if (rows) onRows(rows);
    onClose();
  };

  return (
    <>
      <ParamsListDialog
        open={row !== null}
        title="EDIT INSTRUCTION PARAMS"
        subtitle={fieldText(row?.text_in_print)}
        heading={variant === 'formula' ? 'Instruction Params' : undefined}
        entries={entries}
        onEntries={setEntries}
        question={QUESTION[variant]}
        // The question closes once answered; a failed save leaves the edited list in the dialog.
        save={send}
        onDecline={onClose}
        onClose={onClose}
        busy={loading}
      />
      <ModalSpinner open={loading} title="Loading Instruction Params..." />
    </>
  );
}
