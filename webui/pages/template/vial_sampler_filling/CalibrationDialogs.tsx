// "Calibrate" with its four pickers, and the confirmation of a step that saves the calibration.
import { Alert, Box, Button, Dialog, DialogActions, DialogContent, DialogTitle, Grid, Typography } from '@mui/material';
import type { FormController } from '../../../core/form/binding.ts';
import { SelectInput } from '../../../core/form/fields.tsx';
import { AXES, CALIBRATION_POSITIONS, directionsOf, STEPS, stepComplete, type CalibrationStep } from './vialRules.ts';

const ORDER = [
  '1. HOME (axis: X, Y, Z, Syringe)',
  '2. HOME NEEDLE (axis: X)',
  '3. SYRINGE VIAL (axis: Z)',
  '4. NEEDLE VIAL (axis: Z)',
  '5. INJECTOR (axis: X, Y)',
  '6. SYRINGE INJECTOR (axis: Z)',
];

/** "Order of Calibration Positions and Axes that can be used:" and its list. */
export function CalibrationOrder() {
  return (
    <Alert severity="info">
      <Typography variant="body2" sx={{ fontWeight: 600 }}>
        Order of Calibration Positions and Axes that can be used:
      </Typography>
      {ORDER.map((line) => (
        <Typography key={line} variant="body2">
          {line}
        </Typography>
      ))}
    </Alert>
  );
}

const options = (values: readonly (string | number)[]) => values.map((v) => ({ value: String(v), label: String(v) }));
const POSITION_OPTIONS = options(CALIBRATION_POSITIONS);
const AXIS_OPTIONS = options(AXES);
const STEP_OPTIONS = options(STEPS);

export interface CalibrationDialogsProps {
  open: boolean;
  form: FormController<CalibrationStep>;
  confirmOpen: boolean;
  canSave: boolean;
  sending: boolean;
  onClose(): void;
  onGo(): void;
  onSaveAsSetting(): void;
  onYes(): void;
  onNo(): void;
}

export function CalibrationDialogs({ open, form, confirmOpen, canSave, sending, onClose, onGo, onSaveAsSetting, onYes, onNo }: CalibrationDialogsProps) {
  const axis = form.field('axis');
  const ready = stepComplete(form.values) && !sending;
  return (
    <>
      <Dialog open={open} onClose={onClose} aria-labelledby="calibrate-title" maxWidth="sm" fullWidth>
        <DialogTitle id="calibrate-title">Calibrate</DialogTitle>
        <DialogContent>
          <CalibrationOrder />
          <Grid container spacing={2} sx={{ mt: 1 }}>
            <Grid size={6}>
              <SelectInput field={form.field('calibration_position')} label="Calibration Position" options={POSITION_OPTIONS} />
            </Grid>
            <Grid size={6}>
              <SelectInput
                field={{
                  ...axis,
                  // A direction the new axis does not move in is dropped.
                  onChange: (value) => form.setValues((v) => ({ ...v, axis: value, direction: directionsOf(value).includes(v.direction) ? v.direction : '' })),
                }}
                label="Axis"
                options={AXIS_OPTIONS}
              />
            </Grid>
            <Grid size={6}>
              <SelectInput field={form.field('direction')} label="Direction" options={options(directionsOf(form.values.axis))} />
            </Grid>
            <Grid size={6}>
              <SelectInput field={form.field('step')} label="Step" options={STEP_OPTIONS} />
            </Grid>
          </Grid>
        </DialogContent>
        {canSave && (
          <DialogActions>
            <Button variant="outlined" onClick={onSaveAsSetting} disabled={!ready}>
              Save as Setting
            </Button>
            <Button variant="contained" onClick={onGo} disabled={!ready}>
              GO
            </Button>
          </DialogActions>
        )}
      </Dialog>
      <Dialog open={confirmOpen} onClose={sending ? undefined : onNo} aria-labelledby="calibration-confirm-title" maxWidth="xs" fullWidth>
        <DialogTitle id="calibration-confirm-title">Are you sure you want to save calibration setting?</DialogTitle>
        <DialogContent>
          <Box>
            <Typography variant="body2" color="error">
              * You have to restart the machine auto sampler so that the changes are implemented.
            </Typography>
          </Box>
        </DialogContent>
        {canSave && (
          <DialogActions>
            <Button onClick={onNo} disabled={sending}>
              NO
            </Button>
            <Button variant="contained" onClick={onYes} disabled={sending}>
              YES
            </Button>
          </DialogActions>
        )}
      </Dialog>
    </>
  );
}
