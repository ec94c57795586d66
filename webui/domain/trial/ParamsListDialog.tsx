// "EDIT INSTRUCTION PARAMS": a list of indicator entries edited one by one ("Edit Instruction
// Params"), then sent whole after a confirmation. The caller holds the list and says what saving
// means: the run-row editor loads the list and saves it for a trial, the procedure step editor
// takes it from the step.
import { useState } from 'react';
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
import type { IndicatorEntry } from '../../core/services/indicatorEntry.ts';
import { ConfirmDialog, useConfirm } from '../../core/ui/confirm.tsx';
import { fieldText } from '../../core/ui/displayText.ts';
import { IndicatorEntryDialog } from './IndicatorEntryDialog.tsx';
import { valueWithUnit, writeBack } from './indicatorRules.ts';

export interface ParamsListDialogProps {
  open: boolean;
  title: string;
  subtitle?: string;
  /** A heading above the table, such as "Instruction Params". */
  heading?: string;
  entries: readonly IndicatorEntry[];
  /** The list with one entry's new value written back by key. */
  onEntries(next: IndicatorEntry[]): void;
  /** The confirmation's title, such as "You have entered a Instruction Params". */
  question: string;
  /** Sends the whole list; false keeps the confirmation open, anything else closes it. */
  save(entries: readonly IndicatorEntry[]): Promise<boolean | void>;
  onClose(): void;
  /** "NO" in the confirmation (default: only the confirmation closes). */
  onDecline?(): void;
  /** "UPDATE" waits (the list is still being read). */
  busy?: boolean;
}

export function ParamsListDialog({ open, title, subtitle, heading, entries, onEntries, question, save, onClose, onDecline, busy = false }: ParamsListDialogProps) {
  const [editing, setEditing] = useState<IndicatorEntry | null>(null);
  const confirm = useConfirm();
  const askSave = () =>
    confirm.ask({
      title: question,
      question: 'Are you sure?',
      actionLabel: 'YES',
      cancelLabel: 'NO',
      onConfirm: async () => ((await save(entries)) === false ? false : undefined),
      onCancel: onDecline,
    });
  return (
    <>
      <Dialog open={open} onClose={onClose} maxWidth="md" fullWidth>
        <DialogTitle>
          {title}
          {subtitle && (
            <Typography variant="body2" color="text.secondary">
              {subtitle}
            </Typography>
          )}
        </DialogTitle>
        <DialogContent>
          {heading && (
            <Typography variant="subtitle1" sx={{ mb: 1, fontWeight: 600 }}>
              {heading}
            </Typography>
          )}
          <TableContainer component={Paper} variant="outlined">
            <Table size="small" aria-label={heading ?? 'Instruction Params'}>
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
                    <TableCell>{fieldText(e.indicator_key)}</TableCell>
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
          <Button variant="contained" onClick={askSave} disabled={busy}>
            UPDATE
          </Button>
        </DialogActions>
      </Dialog>
      <IndicatorEntryDialog
        entry={editing}
        onCancel={() => setEditing(null)}
        onSubmit={(edited) => {
          onEntries(writeBack(entries, edited));
          setEditing(null);
        }}
      />
      <ConfirmDialog controller={confirm} />
    </>
  );
}
