// "Confirm Reset" of a calibration: "Cancel" and "Reset Now", both held while the reset runs; a
// failed reset leaves the dialog open.
import { useState } from 'react';
import { Alert, Box, Button, CircularProgress, Typography } from '@mui/material';
import type { AxiosResponse } from 'axios';
import { runWrite } from '../../core/notices/runWrite.ts';
import type { WriteNotices } from '../../core/notices/texts.ts';
import { ModalBox } from '../../core/ui/ModalBox.tsx';

export interface ResetTexts {
  /** Before the term, such as "Are you sure to reset". */
  lead: string;
  /** Drawn bold italic, such as "Absolute Encoder". */
  term: string;
  /** After the term, such as "setting now? This cannot be undone.". */
  tail: string;
  /** A line under the title. */
  note?: string;
  /** An error alert under the text. */
  warning?: string;
}

export interface CalibrationReset {
  open: boolean;
  running: boolean;
  show(): void;
  close(): void;
  confirm(): void;
}

export interface CalibrationResetOptions {
  call(): Promise<AxiosResponse<unknown>>;
  notices: WriteNotices;
  /** After a reset the service took (the page reloads). */
  onDone(): void;
  /** Wraps the reset, such as in the page's debounce. */
  schedule?(run: () => void): void;
}

export function useCalibrationReset({ call, notices, onDone, schedule }: CalibrationResetOptions): CalibrationReset {
  const [open, setOpen] = useState(false);
  const [running, setRunning] = useState(false);
  const run = async () => {
    setRunning(true);
    const result = await runWrite(call, notices);
    setRunning(false);
    if (result.ok) {
      setOpen(false);
      onDone();
    }
  };
  return {
    open,
    running,
    show: () => setOpen(true),
    close: () => setOpen(false),
    confirm: () => (schedule ? schedule(() => void run()) : void run()),
  };
}

export interface ResetDialogProps {
  reset: CalibrationReset;
  texts: ResetTexts;
  /** False when the page's overlay covers the dialog instead of a spinner in the button. */
  spinnerInButton?: boolean;
}

export function ResetDialog({ reset, texts, spinnerInButton = true }: ResetDialogProps) {
  const { running } = reset;
  return (
    <ModalBox open={reset.open} onClose={running ? undefined : reset.close} width={480} labelledBy="confirm-reset-title">
      <Box role="dialog" aria-labelledby="confirm-reset-title">
        <Typography id="confirm-reset-title" variant="h6">
          Confirm Reset
        </Typography>
        {texts.note && (
          <Typography variant="body2" color="text.secondary">
            {texts.note}
          </Typography>
        )}
        <Typography sx={{ mt: 2 }}>
          {texts.lead}{' '}
          <Box component="span" sx={{ fontWeight: 700, fontStyle: 'italic' }}>
            {texts.term}
          </Box>{' '}
          {texts.tail}
        </Typography>
        {texts.warning && (
          <Alert severity="error" sx={{ mt: 2 }}>
            {texts.warning}
          </Alert>
        )}
        <Box sx={{ display: 'flex', justifyContent: 'flex-end', gap: 1, mt: 3 }}>
          <Button variant="outlined" onClick={reset.close} disabled={running}>
            Cancel
          </Button>
          <Button
            variant="contained"
            color="error"
            onClick={reset.confirm}
            disabled={running}
            startIcon={running && spinnerInButton ? <CircularProgress size={16} color="inherit" /> : undefined}
          >
            Reset Now
          </Button>
        </Box>
      </Box>
    </ModalBox>
  );
}
