// "Edit Instruction Params": one indicator entry's value, as a choice of its allowed values or as a
// number within its range. The value goes back to the caller; nothing is sent from here.
import { useState } from 'react';
import { Alert, Autocomplete, Button, Dialog, DialogActions, DialogContent, DialogTitle, InputAdornment, MenuItem, Stack, TextField, Typography } from '@mui/material';
import type { IndicatorEntry } from '../../core/services/indicatorEntry.ts';
import { fieldText } from '../../core/ui/displayText.ts';
import { allowedValues, canSubmit, editedCopy, isFree, outOfRange, rangeLabel, rangeMessage, type EditedEntry } from './indicatorRules.ts';

export interface IndicatorEntryDialogProps {
  /** The entry to edit; the dialog is open while one is given. */
  entry: IndicatorEntry | null;
  /** The entry with its new value (limits as numbers); the caller writes it back by key. */
  onSubmit(edited: EditedEntry): void;
  onCancel(): void;
  title?: string;
  /** A line under the title. */
  subtitle?: string;
  /** The confirming button (default "Submit"). */
  submitLabel?: string;
  /** The value field takes a typed value or one of the allowed values, as text (the step editors). */
  freeValue?: boolean;
  /** A warning under the field while the value is out of range. */
  rangeWarning?: boolean;
  /** A value that is not a number cannot be written into an entry with limits and no allowed values. */
  refuseNonNumber?: boolean;
}

type FormOptions = Pick<IndicatorEntryDialogProps, 'submitLabel' | 'freeValue' | 'rangeWarning' | 'refuseNonNumber'>;

export function IndicatorEntryDialog({ entry, onSubmit, onCancel, title = 'Edit Instruction Params', subtitle, ...options }: IndicatorEntryDialogProps) {
  return (
    <Dialog open={entry !== null} onClose={onCancel} maxWidth="xs" fullWidth>
      <DialogTitle>
        {title}
        {subtitle && (
          <Typography variant="body2" color="text.secondary">
            {subtitle}
          </Typography>
        )}
      </DialogTitle>
      {/* Keyed by the entry: every opening starts from the entry as it stands in the list. */}
      {entry && <EntryForm key={entry.indicator_key} entry={entry} onSubmit={onSubmit} onCancel={onCancel} {...options} />}
    </Dialog>
  );
}

const isNumberText = (v: string | number) => typeof v === 'number' || (v.trim() !== '' && Number.isFinite(Number(v)));

function EntryForm({
  entry,
  onSubmit,
  onCancel,
  submitLabel = 'Submit',
  freeValue = false,
  rangeWarning = false,
  refuseNonNumber = false,
}: { entry: IndicatorEntry; onSubmit(e: EditedEntry): void; onCancel(): void } & FormOptions) {
  const [edited, setEdited] = useState<EditedEntry>(() => editedCopy(entry));
  const [flagged, setFlagged] = useState(false);
  const choices = allowedValues(entry);
  const min = edited.indicator_min;
  const max = edited.indicator_max;
  const unit = fieldText(entry.indicator_unit);
  const unitAdornment = unit ? { endAdornment: <InputAdornment position="end">{unit}</InputAdornment> } : undefined;
  const label = `Indicator Value${rangeLabel(min, max)}`;
  const value = fieldText(edited.indicator_value);
  const type = (typed: string) => {
    setEdited({ ...edited, indicator_value: typed });
    setFlagged(outOfRange(typed, min, max));
  };
  const numberRequired = refuseNonNumber && choices.length === 0 && !isFree(min, max);
  const submittable = canSubmit(edited.indicator_value, min, max) && (!numberRequired || isNumberText(edited.indicator_value));

  return (
    <>
      <DialogContent>
        <Stack spacing={2} sx={{ pt: 1 }}>
          <TextField label="Indicator Key" value={entry.indicator_key} slotProps={{ htmlInput: { readOnly: true } }} fullWidth />
          {freeValue ? (
            <Autocomplete<string, false, false, true>
              freeSolo
              options={choices}
              inputValue={value}
              onInputChange={(_, typed) => type(typed)}
              renderInput={(params) => (
                <TextField
                  {...params}
                  label={label}
                  error={flagged}
                  helperText={flagged ? rangeMessage(min, max) : undefined}
                  slotProps={{
                    ...params.slotProps,
                    input: {
                      ...params.slotProps.input,
                      endAdornment: (
                        <>
                          {unitAdornment?.endAdornment}
                          {params.slotProps.input.endAdornment}
                        </>
                      ),
                    },
                  }}
                />
              )}
            />
          ) : choices.length > 0 ? (
            <TextField
              select
              label={label}
              value={choices.some((c) => c.toUpperCase() === value.toUpperCase()) ? value.toUpperCase() : ''}
              onChange={(e) => setEdited({ ...edited, indicator_value: e.target.value.toUpperCase() })}
              slotProps={{ input: unitAdornment }}
              fullWidth
            >
              {choices.map((c) => (
                <MenuItem key={c} value={c.toUpperCase()}>
                  {c}
                </MenuItem>
              ))}
            </TextField>
          ) : (
            <TextField
              type="number"
              label={label}
              value={value}
              onChange={(e) => type(e.target.value)}
              error={flagged}
              helperText={flagged ? rangeMessage(min, max) : undefined}
              slotProps={{ input: unitAdornment }}
              fullWidth
            />
          )}
          {rangeWarning && flagged && (
            <Alert severity="warning">{`The entered value is outside the allowed range. Please enter a value between ${min} and ${max}.`}</Alert>
          )}
        </Stack>
      </DialogContent>
      <DialogActions>
        <Button onClick={onCancel}>Cancel</Button>
        <Button variant="contained" disabled={!submittable} onClick={() => onSubmit(edited)}>
          {submitLabel}
        </Button>
      </DialogActions>
    </>
  );
}
