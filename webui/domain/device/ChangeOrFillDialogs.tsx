// The dialogs of the change-or-fill: "CHANGE OR FILL SOLVENT", "Choose New Solvent", "Warning",
// "SOLVENT CHANGE/FILL INSTRUCTIONS" and "Verification Failed". The flow is `useChangeOrFill`.
import { Alert, Box, Button, CircularProgress, Dialog, DialogActions, DialogContent, DialogTitle, Stack, TextField, Typography } from '@mui/material';
import { WaitRing } from '../../core/device/index.ts';
import { SolventPickDialog } from './SolventPickDialog.tsx';
import { changeHint, VERIFICATION_FAILED_TEXT, type ChangeOrFill } from './useChangeOrFill.ts';
import type { SupportCommands } from './useSupportCommands.ts';

export const FILL_STEPS: readonly string[] = [
  'Open the storage lid - Slide the lid upward until the bottle can be accessed and removed.',
  'Remove the bottle safely - Take out the bottle carefully, ensuring proper handling to avoid spillage.',
  'Replace or refill the solution - Fill the bottle with a fresh solution or replace it with a newly prepared one.',
  'Return the bottle to its position - Place the bottle back securely in its designated spot.',
  'Close and secure the lid - Ensure the lid is fully closed and properly secured.',
];

export interface ChangeOrFillTexts {
  /** The "Position" field. */
  position: string;
  /** The "Current Solvent" field. */
  currentSolvent: string;
  warningText(changeable: boolean, chosen: boolean): string;
  /** Beside the ring while the lock opens ("Please wait..."). */
  waitLine: string;
}

export interface ChangeOrFillDialogsProps {
  flow: ChangeOrFill;
  commands: SupportCommands;
  texts: ChangeOrFillTexts;
  /** "Choose" is enabled only when this is false (besides a changeable container). */
  chooseDisabled?: boolean;
  nextDisabled?: boolean;
  /** The pick list's ids (`solventIdsOf`). */
  solventIds: string;
  nameWithId?: boolean;
}

export function ChangeOrFillDialogs({ flow, commands, texts, chooseDisabled = false, nextDisabled = false, solventIds, nameWithId }: ChangeOrFillDialogsProps) {
  const chosen = flow.newSolvent !== null;
  const opening = flow.openWaiting;
  const closing = flow.closeWaiting;
  return (
    <>
      <Dialog open={flow.formOpen} onClose={flow.closeForm} maxWidth="sm" fullWidth aria-labelledby="change-or-fill-title">
        <DialogTitle id="change-or-fill-title">CHANGE OR FILL SOLVENT</DialogTitle>
        <DialogContent>
          <Stack spacing={2} sx={{ pt: 1 }}>
            <TextField label="Position" value={texts.position} slotProps={{ input: { readOnly: true } }} fullWidth />
            <TextField label="Current Solvent" value={texts.currentSolvent} slotProps={{ input: { readOnly: true } }} fullWidth />
            <Box sx={{ display: 'flex', gap: 1, alignItems: 'center' }}>
              <TextField
                label="New Solvent"
                value={flow.newSolvent ? `${flow.newSolvent.solvent_id} - ${flow.newSolvent.solvent_name}` : ''}
                slotProps={{ input: { readOnly: true } }}
                fullWidth
              />
              <Button variant="outlined" onClick={flow.openPicker} disabled={!flow.changeable || chooseDisabled}>
                Choose
              </Button>
            </Box>
            <Alert severity="info">{changeHint(flow.changeable, chosen)}</Alert>
          </Stack>
        </DialogContent>
        <DialogActions>
          <Button onClick={flow.closeForm}>Cancel</Button>
          <Button variant="contained" onClick={flow.next} disabled={nextDisabled}>
            Next
          </Button>
        </DialogActions>
      </Dialog>

      <SolventPickDialog open={flow.pickerOpen} solventIds={solventIds} nameWithId={nameWithId} onChoose={flow.choose} onCancel={flow.closePicker} />

      <Dialog
        open={flow.warningOpen}
        onClose={(_, reason) => {
          // Neither a click beside it nor Escape closes it while the lock opens.
          if (opening && (reason === 'backdropClick' || reason === 'escapeKeyDown')) return;
          flow.closeWarning();
        }}
        aria-labelledby="change-or-fill-warning"
      >
        <DialogTitle id="change-or-fill-warning">Warning</DialogTitle>
        <DialogContent>
          <Typography>{texts.warningText(flow.changeable, chosen)}</Typography>
          {opening && (
            <Box sx={{ display: 'flex', alignItems: 'center', gap: 2, mt: 2 }}>
              <CircularProgress size={24} />
              <Typography>Verifying solvent filling conditions...</Typography>
            </Box>
          )}
          {opening && flow.openError === '' && (
            <Box sx={{ display: 'flex', alignItems: 'center', gap: 2, mt: 2 }}>
              <WaitRing wait={commands.wait} waitKey={flow.openKey} />
              <Typography variant="body2">{texts.waitLine}</Typography>
            </Box>
          )}
          {flow.openError !== '' && (
            <Alert severity="error" sx={{ mt: 2 }}>
              {flow.openError}
            </Alert>
          )}
        </DialogContent>
        {!opening && (
          <DialogActions>
            {flow.openError !== '' ? (
              <Button onClick={flow.closeWarning}>Close</Button>
            ) : (
              <>
                <Button onClick={flow.closeWarning}>Cancel</Button>
                <Button variant="contained" onClick={flow.openLock}>
                  Yes
                </Button>
              </>
            )}
          </DialogActions>
        )}
      </Dialog>

      <Dialog open={flow.instructionsOpen} maxWidth="sm" fullWidth aria-labelledby="change-or-fill-steps">
        <DialogTitle id="change-or-fill-steps">SOLVENT CHANGE/FILL INSTRUCTIONS</DialogTitle>
        <DialogContent>
          {flow.closeError !== '' && (
            <Alert severity="error" sx={{ mb: 2 }}>
              {`${flow.closeError} - Please complete the steps and try again.`}
            </Alert>
          )}
          <WaitRing wait={commands.wait} waitKey={flow.closeKey} />
          <Box component="ol" sx={{ pl: 3 }}>
            {FILL_STEPS.map((step) => (
              <li key={step}>
                <Typography sx={{ mb: 1 }}>{step}</Typography>
              </li>
            ))}
          </Box>
        </DialogContent>
        <DialogActions>
          <Button variant="contained" onClick={flow.closeLock} disabled={closing}>
            {closing ? 'Verifying...' : 'Finish'}
          </Button>
        </DialogActions>
      </Dialog>

      <Dialog open={flow.failedOpen} onClose={flow.closeFailed} aria-labelledby="change-or-fill-failed">
        <DialogTitle id="change-or-fill-failed">Verification Failed</DialogTitle>
        <DialogContent>
          <Typography>{flow.closeError || VERIFICATION_FAILED_TEXT}</Typography>
        </DialogContent>
        <DialogActions>
          <Button variant="contained" onClick={flow.closeFailed}>
            OK
          </Button>
        </DialogActions>
      </Dialog>
    </>
  );
}
