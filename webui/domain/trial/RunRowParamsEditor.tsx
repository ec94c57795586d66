// "EDIT INSTRUCTION PARAMS": the parameters of one run row, changed for the running trial only.
// The calling screen opens it with a row and gives it its load and save calls; a saved change
// comes back as the trial's run rows.
import { useEffect, useState } from 'react';
import type { AxiosResponse } from 'axios';
import {
  Button,
  Dialog,
  DialogActions,
  DialogContent,
  DialogTitle,
  IconButton,
  Paper,
  Table,
  TableBody,
  TableCell,
  TableContainer,
  TableHead,
  TableRow,
  Tooltip,
  Typography,
} from '@mui/material';
import EditIcon from '@mui/icons-material/Edit';
import type { Envelope } from '../../core/services/envelope.ts';
import { readOne, writeResult } from '../../core/services/envelope.ts';
import type { IndicatorEntry } from '../../core/services/indicatorEntry.ts';
import type { TrialParams, TrialStateAnswer } from '../../core/services/InstructionArduinoService.ts';
import { ConfirmDialog, useConfirm } from '../../core/ui/confirm.tsx';
import { useDebouncedAction } from '../../core/ui/debounce.ts';
import { fieldText } from '../../core/ui/displayText.ts';
import { ModalSpinner } from '../../core/ui/ModalSpinner.tsx';
import { useLatestRead } from '../../core/ui/useLatestRead.ts';
import { notify } from '../../core/ui/notify.tsx';
import { IndicatorEntryDialog } from './IndicatorEntryDialog.tsx';
import { entriesOf, valueWithUnit, writeBack } from './indicatorRules.ts';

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
  const [editing, setEditing] = useState<IndicatorEntry | null>(null);
  const confirm = useConfirm();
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
    setEditing(null);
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

  const askSave = () =>
    confirm.ask({
      title: QUESTION[variant],
      question: 'Are you sure?',
      actionLabel: 'YES',
      cancelLabel: 'NO',
      // The question closes once answered; a failed save leaves the edited list in the dialog.
      onConfirm: send,
      onCancel: onClose,
    });

  return (
    <>
      <Dialog open={row !== null} onClose={onClose} maxWidth="md" fullWidth>
        <DialogTitle>
          EDIT INSTRUCTION PARAMS
          <Typography variant="body2" color="text.secondary">
            {fieldText(row?.text_in_print)}
          </Typography>
        </DialogTitle>
        <DialogContent>
          {variant === 'formula' && (
            <Typography variant="subtitle1" sx={{ mb: 1, fontWeight: 600 }}>
              Instruction Params
            </Typography>
          )}
          <TableContainer component={Paper} variant="outlined">
            <Table size="small" aria-label="Instruction Params">
              <TableHead>
                <TableRow>
                  <TableCell>Indicator Key</TableCell>
                  <TableCell>Indicator Value</TableCell>
                  <TableCell>Action</TableCell>
                </TableRow>
              </TableHead>
              <TableBody>
                {entries.map((e) => (
                  <TableRow key={e.indicator_key} data-indicator-key={e.indicator_key}>
                    <TableCell>{e.indicator_key}</TableCell>
                    <TableCell>{valueWithUnit(e)}</TableCell>
                    <TableCell>
                      <Tooltip title="Edit">
                        <IconButton size="small" aria-label={`Edit ${e.indicator_key}`} onClick={() => setEditing(e)}>
                          <EditIcon fontSize="small" />
                        </IconButton>
                      </Tooltip>
                    </TableCell>
                  </TableRow>
                ))}
              </TableBody>
            </Table>
          </TableContainer>
        </DialogContent>
        <DialogActions>
          <Button variant="contained" onClick={askSave} disabled={loading}>
            UPDATE
          </Button>
        </DialogActions>
      </Dialog>
      <IndicatorEntryDialog
        entry={editing}
        onCancel={() => setEditing(null)}
        onSubmit={(edited) => {
          setEntries((list) => writeBack(list, edited));
          setEditing(null);
        }}
      />
      <ConfirmDialog controller={confirm} />
      <ModalSpinner open={loading} title="Loading Instruction Params..." />
    </>
  );
}
