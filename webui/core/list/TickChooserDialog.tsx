// A dialog that chooses rows of a fixed list by ticking them, with "Select All" / "Deselect All".
// "Cancel" closes and keeps the ticks; a click beside the dialog or Escape is the owner's
// `onDismiss` (most clear the ticks).
import type { ReactNode } from 'react';
import { Box, Button, Checkbox, Dialog, DialogActions, DialogContent, DialogTitle, Typography } from '@mui/material';
import type { Column } from '../ui/PagedTable.tsx';
import { RowsTable } from '../ui/RowsTable.tsx';
import { allTicked, tickAll, untickAll } from './tickChoice.ts';
import type { TicksController } from './ticks.ts';

export interface TickChooserTexts {
  title: string;
  /** Lines under the title. */
  line?: ReactNode;
  note?: ReactNode;
  /** Shown in place of the table when there are no candidates. */
  empty: ReactNode;
  /** The tick column's heading (default "Select"). */
  selectLabel?: string;
  /** Such as "2 items selected". */
  count(n: number): string;
  /** Such as "Add Selected (2)". */
  confirm(n: number): string;
  cancel?: string;
  selectAll?: string;
  deselectAll?: string;
}

export interface TickChooserDialogProps<Row> {
  open: boolean;
  candidates: readonly Row[];
  columns: readonly Column<Row>[];
  rowKey(row: Row): string;
  ticks: TicksController<Row>;
  texts: TickChooserTexts;
  busy?: boolean;
  /** The confirming button, enabled while something is ticked. */
  onConfirm(ticked: Row[]): void;
  onCancel(): void;
  onDismiss(): void;
}

export function TickChooserDialog<Row>({ open, candidates, columns, rowKey, ticks, texts, busy = false, onConfirm, onCancel, onDismiss }: TickChooserDialogProps<Row>) {
  const n = ticks.rows.length;
  const all = allTicked(ticks.rows, candidates, rowKey);
  const shown: Column<Row>[] = [
    ...columns,
    {
      id: '__tick',
      label: texts.selectLabel ?? 'Select',
      align: 'center',
      width: 80,
      render: (row) => (
        <Checkbox checked={ticks.has(row)} onChange={() => ticks.toggle(row)} slotProps={{ input: { 'aria-label': `Select ${rowKey(row)}` } }} />
      ),
    },
  ];
  return (
    <Dialog open={open} onClose={busy ? undefined : onDismiss} maxWidth="md" fullWidth>
      <DialogTitle>
        {texts.title}
        {texts.line && (
          <Typography variant="body2" color="text.secondary">
            {texts.line}
          </Typography>
        )}
      </DialogTitle>
      <DialogContent>
        {texts.note && (
          <Typography variant="body2" sx={{ mb: 2 }}>
            {texts.note}
          </Typography>
        )}
        {candidates.length === 0 ? (
          <Typography sx={{ textAlign: 'center', py: 3 }} color="text.secondary">
            {texts.empty}
          </Typography>
        ) : (
          <>
            <RowsTable columns={shown} rows={candidates} rowKey={(r) => rowKey(r)} />
            <Box sx={{ display: 'flex', alignItems: 'center', justifyContent: 'space-between', mt: 2 }}>
              <Typography variant="body2">{texts.count(n)}</Typography>
              <Button
                size="small"
                onClick={() => ticks.set(all ? untickAll(ticks.rows, candidates, rowKey) : tickAll(ticks.rows, candidates, rowKey))}
              >
                {all ? (texts.deselectAll ?? 'Deselect All') : (texts.selectAll ?? 'Select All')}
              </Button>
            </Box>
          </>
        )}
      </DialogContent>
      <DialogActions>
        <Button onClick={onCancel} disabled={busy}>
          {texts.cancel ?? 'Cancel'}
        </Button>
        <Button variant="contained" onClick={() => onConfirm(ticks.rows)} disabled={busy || n === 0}>
          {texts.confirm(n)}
        </Button>
      </DialogActions>
    </Dialog>
  );
}
