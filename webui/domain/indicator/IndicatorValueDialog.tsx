// The regulation entry editor: the value of one indicator entry (the regulations of machine-Arduino
// templates and links, of compartments): a pick list of the entry's allowed values, else a free or
// number field with the unit after it, with an optional rule (a min/max range). The caller writes
// the value back into its list by key, appending a new key (`writeBack`); nothing is sent from
// here. The run-row parameter editor's number-and-range form is `trial/IndicatorEntryDialog`.
import { useState, type ReactNode } from 'react';
import { Button, Dialog, DialogActions, DialogContent, DialogTitle, InputAdornment, MenuItem, Stack, TextField } from '@mui/material';
import type { IndicatorEntry } from '../../core/services/indicatorEntry.ts';
import { fieldText } from '../../core/ui/displayText.ts';
import { allowedValues } from '../trial/indicatorRules.ts';
import { entryRangeLabel, entryRangeMessage } from './rangeRule.ts';

export interface IndicatorValueDialogProps {
  /** The entry being edited; the dialog is open while there is one. */
  entry: IndicatorEntry | null;
  title: string;
  keyLabel?: string;
  /** The value field's label; may depend on the entry (a range in it). */
  valueLabel?: string | ((entry: IndicatorEntry) => ReactNode);
  submitLabel?: string;
  cancelLabel?: string;
  /** A message under the value that also blocks the submit (a range rule). */
  validate?(value: string, entry: IndicatorEntry): string | undefined;
  /** Upper-case a chosen allowed value. */
  upperCaseChoice?: boolean;
  /** The free field takes numbers only, none below `min` (a number below it blocks the submit). */
  numberField?: { min?: number };
  /** "Submit" stays disabled while the value is empty. */
  requireValue?: boolean;
  /** The entry's min/max rule: the range after a text label, a value outside it refused (0/0: any value). */
  rangeRule?: boolean;
  onSubmit(value: string, entry: IndicatorEntry): void;
  onCancel(): void;
}

export function IndicatorValueDialog(props: IndicatorValueDialogProps) {
  return (
    <Dialog open={props.entry !== null} onClose={props.onCancel} maxWidth="xs" fullWidth>
      {props.entry && <ValueForm key={props.entry.indicator_key} {...props} entry={props.entry} />}
    </Dialog>
  );
}

function ValueForm({
  entry,
  title,
  keyLabel = 'Parameter',
  valueLabel = 'Value',
  submitLabel = 'Save Changes',
  cancelLabel = 'Cancel',
  validate,
  upperCaseChoice = false,
  numberField,
  requireValue = false,
  rangeRule = false,
  onSubmit,
  onCancel,
}: IndicatorValueDialogProps & { entry: IndicatorEntry }) {
  const [value, setValue] = useState(() => fieldText(entry.indicator_value));
  const choices = allowedValues(entry);
  const label = typeof valueLabel === 'function' ? valueLabel(entry) : rangeRule ? `${valueLabel}${entryRangeLabel(entry)}` : valueLabel;
  const message = validate?.(value, entry) ?? (rangeRule ? entryRangeMessage(value, entry) : undefined);
  const belowMin = numberField?.min !== undefined && choices.length === 0 && value.trim() !== '' && Number(value) < numberField.min;
  const blocked = Boolean(message) || belowMin || (requireValue && value.trim() === '');
  const unit = entry.indicator_unit ? <InputAdornment position="end">{entry.indicator_unit}</InputAdornment> : undefined;
  return (
    <>
      <DialogTitle>{title}</DialogTitle>
      <DialogContent>
        <Stack spacing={2} sx={{ mt: 1 }}>
          <TextField label={keyLabel} value={fieldText(entry.indicator_key)} disabled fullWidth />
          {choices.length > 0 ? (
            <TextField
              select
              fullWidth
              label={label}
              value={choices.includes(value) ? value : ''}
              onChange={(e) => setValue(upperCaseChoice ? e.target.value.toUpperCase() : e.target.value)}
              error={Boolean(message)}
              helperText={message}
              slotProps={{ input: { endAdornment: unit } }}
            >
              {choices.map((c) => (
                <MenuItem key={c} value={c}>
                  {c}
                </MenuItem>
              ))}
            </TextField>
          ) : (
            <TextField
              fullWidth
              label={label}
              value={value}
              type={numberField ? 'number' : undefined}
              onChange={(e) => setValue(e.target.value)}
              error={Boolean(message) || belowMin}
              helperText={message}
              slotProps={{ input: { endAdornment: unit }, htmlInput: numberField?.min !== undefined ? { min: numberField.min } : undefined }}
            />
          )}
        </Stack>
      </DialogContent>
      <DialogActions>
        <Button onClick={onCancel}>{cancelLabel}</Button>
        <Button variant="contained" disabled={blocked} onClick={() => onSubmit(value, entry)}>
          {submitLabel}
        </Button>
      </DialogActions>
    </>
  );
}
