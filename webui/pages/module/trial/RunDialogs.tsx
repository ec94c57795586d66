import { useState } from 'react';
import { Box, Button, Dialog, DialogActions, DialogContent, DialogTitle, TextField, Typography } from '@mui/material';
import type { RunRow } from '../../../core/events/types.ts';
import { RunTable } from './RunRowTables.tsx';
import { takeTyped } from '../../../core/ui/search.tsx';

export interface StopDialogProps {
  open: boolean;
  notes: string;
  onNotes(text: string): void;
  onCancel(): void;
  onConfirm(): void;
}

export function StopDialog({ open, notes, onNotes, onCancel, onConfirm }: StopDialogProps) {
  return (
    <Dialog open={open} onClose={onCancel} fullWidth maxWidth="sm">
      <DialogTitle>
        STOP INSTRUCTION MODULE
        <Typography variant="body2" color="text.secondary">
          Confirm to stop the current instruction module
        </Typography>
      </DialogTitle>
      <DialogContent>
        <TextField
          label="Notes"
          placeholder="Type your notes"
          multiline
          minRows={3}
          fullWidth
          sx={{ mt: 1 }}
          value={notes}
          onChange={(e) => onNotes(takeTyped(e.target, true))}
        />
      </DialogContent>
      <DialogActions>
        <Button onClick={onCancel}>Cancel</Button>
        <Button color="error" variant="contained" onClick={onConfirm}>
          Confirm Stop
        </Button>
      </DialogActions>
    </Dialog>
  );
}

export interface ResumeDialogProps {
  open: boolean;
  /** "Resume Instructions": what the device core runs first. */
  rows: readonly RunRow[];
  /** "Pause Instructions": the row that was paused; a row of "-" without one. */
  selected: RunRow | null;
  onCancel(): void;
  /** "Confirm Resume" of the inner confirmation. */
  onConfirm(): void;
}

const NO_ROW: RunRow = { header_id: '' };

export function ResumeDialog({ open, rows, selected, onCancel, onConfirm }: ResumeDialogProps) {
  const [confirming, setConfirming] = useState(false);
  return (
    <>
      <Dialog open={open} onClose={onCancel} fullWidth maxWidth="lg">
        <DialogTitle>
          RESUME &amp; PAUSE INSTRUCTION MODULE
          <Typography variant="body2" color="text.secondary">
            Review instructions before resuming execution
          </Typography>
        </DialogTitle>
        <DialogContent dividers>
          <Typography variant="subtitle1" sx={{ fontWeight: 700, mb: 1 }}>
            Resume Instructions
          </Typography>
          <RunTable rows={rows} kind="plain" label="Resume Instructions" empty={{ title: 'There is no instruction module to resume.' }} />
          <Typography variant="body2" sx={{ my: 2 }}>
            The instructions listed above will be executed first.
          </Typography>
          <Box>
            <Typography variant="subtitle1" sx={{ fontWeight: 700, mb: 1 }}>
              Pause Instructions
            </Typography>
            <RunTable rows={[selected ?? NO_ROW]} kind="plain" label="Pause Instructions" empty={{ title: '' }} />
          </Box>
        </DialogContent>
        <DialogActions>
          <Button onClick={onCancel}>Cancel</Button>
          <Button variant="contained" onClick={() => setConfirming(true)}>
            Resume Execution
          </Button>
        </DialogActions>
      </Dialog>
      <Dialog open={confirming} onClose={() => setConfirming(false)}>
        <DialogTitle>Confirm Resume</DialogTitle>
        <DialogContent>
          <Typography>This instruction will be executed first.</Typography>
          <Typography sx={{ mt: 1 }}>Are you sure you want to resume now?</Typography>
        </DialogContent>
        <DialogActions>
          <Button onClick={() => setConfirming(false)}>Cancel</Button>
          <Button
            variant="contained"
            onClick={() => {
              setConfirming(false);
              onConfirm();
            }}
          >
            Confirm Resume
          </Button>
        </DialogActions>
      </Dialog>
    </>
  );
}
