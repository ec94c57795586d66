import type { ReactNode } from 'react';
import { Button, Dialog, DialogActions, DialogContent, DialogTitle, Stack, Typography } from '@mui/material';
import { ConfirmDialog } from '../ui/confirm.tsx';
import type { RecordDialogController } from './useRecordDialog.ts';

export interface RecordDialogProps<Form, Row> {
  dialog: RecordDialogController<Form, Row>;
  title: string;
  subtitle?: ReactNode;
  /** Such as "Create Classification". */
  submitLabel: string;
  cancelLabel?: string;
  /** View only: no buttons (bind the fields locked too, e.g. `locked` on each field). */
  locked?: boolean;
  width?: 'xs' | 'sm' | 'md' | 'lg';
  /** The fields, bound with `dialog.form.field(key)`. */
  children: ReactNode;
}

/** The add or edit dialog of a list, with its confirmation. */
export function RecordDialog<Form, Row>({ dialog, title, subtitle, submitLabel, cancelLabel = 'Cancel', locked = false, width = 'sm', children }: RecordDialogProps<Form, Row>) {
  return (
    <>
      <Dialog open={dialog.open} onClose={dialog.saving ? undefined : dialog.close} maxWidth={width} fullWidth>
        <DialogTitle>
          {title}
          {subtitle && (
            <Typography variant="body2" color="text.secondary">
              {subtitle}
            </Typography>
          )}
        </DialogTitle>
        <DialogContent>
          <Stack spacing={2} sx={{ pt: 1 }}>
            {children}
          </Stack>
        </DialogContent>
        {!locked && (
          <DialogActions>
            <Button onClick={dialog.close} disabled={dialog.saving}>
              {cancelLabel}
            </Button>
            <Button variant="contained" onClick={dialog.submit} disabled={!dialog.submitEnabled}>
              {submitLabel}
            </Button>
          </DialogActions>
        )}
      </Dialog>
      <ConfirmDialog controller={dialog.confirm} />
    </>
  );
}
