// The field set of forms, detail cards and dialogs. Each field draws a binding (`form.field(key)`)
// and shows service values as text.
import type { ReactNode } from 'react';
import { Checkbox, FormControlLabel, MenuItem, Switch, TextField } from '@mui/material';
import { fieldText } from '../ui/displayText.ts';
import { takeTyped } from '../ui/search.tsx';
import type { FieldBinding } from './binding.ts';
import { sanitiseNumber, type NumberRules } from './sanitise.ts';

export interface FieldProps<V> {
  field: FieldBinding<V>;
  label: ReactNode;
  placeholder?: string;
  /** Marks the label; rules decide what is refused. */
  required?: boolean;
  /** Locked whatever the binding says. */
  locked?: boolean;
  helperText?: ReactNode;
  size?: 'small' | 'medium';
}

export interface TextInputProps extends FieldProps<string> {
  /** Upper-case as typed; the caret stays where the user types. */
  upperCase?: boolean;
  /** Lines of a multi-line field. */
  rows?: number;
  type?: 'text' | 'password' | 'email';
  maxLength?: number;
  /** Applied as typed (after upper-casing), the caret kept: what the field may hold. */
  clean?(text: string): string;
}

/** A text field; multi-line with `rows`. */
export function TextInput({ field, label, placeholder, required, locked, helperText, size, upperCase = false, rows, type, maxLength, clean }: TextInputProps) {
  return (
    <TextField
      fullWidth
      label={label}
      placeholder={placeholder}
      required={required}
      type={type}
      size={size}
      multiline={rows !== undefined}
      rows={rows}
      value={fieldText(field.value)}
      disabled={field.disabled || locked}
      error={Boolean(field.error)}
      helperText={field.error ?? helperText}
      onChange={(e) => {
        const typed = takeTyped(e.target, upperCase);
        field.onChange(clean ? takeCleaned(e.target, clean) : typed);
      }}
      onBlur={field.onBlur}
      slotProps={{ htmlInput: { maxLength } }}
    />
  );
}

/**
 * Keeps what `clean` leaves of a typed text in its field, the caret behind the same typed
 * characters (a controlled field that differs from what it shows puts the caret at the end).
 */
export function takeCleaned(input: HTMLInputElement | HTMLTextAreaElement, clean: (text: string) => string): string {
  const next = clean(input.value);
  if (next !== input.value) {
    const caret = input.selectionStart;
    const before = caret === null ? next.length : clean(input.value.slice(0, caret)).length;
    input.value = next;
    const at = Math.min(before, next.length);
    input.setSelectionRange(at, at);
  }
  return next;
}

export interface NumberInputProps extends FieldProps<string>, NumberRules {
  /** Text after the number, such as "mL". */
  unit?: string;
  /** Input containing "-" is ignored whole (the field keeps its value) instead of losing the sign. */
  ignoreMinus?: boolean;
}

/** A number typed as text: digits and one point, a comma taken as the point, cut to `decimals`. */
export function NumberInput({ field, label, placeholder, required, locked, helperText, size, decimals, signed, unit, ignoreMinus }: NumberInputProps) {
  return (
    <TextField
      fullWidth
      label={label}
      placeholder={placeholder}
      required={required}
      size={size}
      value={fieldText(field.value)}
      disabled={field.disabled || locked}
      error={Boolean(field.error)}
      helperText={field.error ?? helperText}
      onChange={(e) => {
        if (ignoreMinus && e.target.value.includes('-')) return;
        field.onChange(takeCleaned(e.target, (t) => sanitiseNumber(t, { decimals, signed })));
      }}
      onBlur={field.onBlur}
      slotProps={{
        htmlInput: { inputMode: 'decimal' },
        input: unit ? { endAdornment: <span>{unit}</span> } : undefined,
      }}
    />
  );
}

export interface SelectOption {
  value: string;
  label: ReactNode;
}

export interface SelectInputProps extends FieldProps<string> {
  options: readonly SelectOption[];
}

/** A choice among a few fixed values. */
export function SelectInput({ field, label, placeholder, required, locked, helperText, size, options }: SelectInputProps) {
  const value = fieldText(field.value);
  return (
    <TextField
      select
      fullWidth
      label={label}
      required={required}
      size={size}
      value={options.some((o) => o.value === value) ? value : ''}
      disabled={field.disabled || locked}
      error={Boolean(field.error)}
      helperText={field.error ?? helperText}
      onChange={(e) => field.onChange(e.target.value)}
      onBlur={field.onBlur}
      // With a placeholder the empty choice is drawn, so the label sits above it.
      slotProps={{ select: { displayEmpty: placeholder !== undefined }, inputLabel: placeholder !== undefined ? { shrink: true } : undefined }}
    >
      {placeholder !== undefined && (
        <MenuItem value="" disabled>
          {placeholder}
        </MenuItem>
      )}
      {options.map((o) => (
        <MenuItem key={o.value} value={o.value}>
          {o.label}
        </MenuItem>
      ))}
    </TextField>
  );
}

export type SwitchInputProps = Omit<FieldProps<boolean>, 'placeholder' | 'required' | 'size' | 'helperText'>;

/** An on/off value with its label beside. */
export function SwitchInput({ field, label, locked }: SwitchInputProps) {
  return (
    <FormControlLabel
      label={label}
      disabled={field.disabled || locked}
      control={<Switch checked={field.value === true} onChange={(e) => field.onChange(e.target.checked)} onBlur={field.onBlur} />}
    />
  );
}

export type CheckboxInputProps = SwitchInputProps;

/** A check box with its label beside. */
export function CheckboxInput({ field, label, locked }: CheckboxInputProps) {
  return (
    <FormControlLabel
      label={label}
      disabled={field.disabled || locked}
      control={<Checkbox checked={field.value === true} onChange={(e) => field.onChange(e.target.checked)} onBlur={field.onBlur} />}
    />
  );
}
