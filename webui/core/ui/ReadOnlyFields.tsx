// Read-only fields of a record on a view screen (detail fold-outs, information cards): labelled
// boxes holding service values as text.
import type { ReactNode } from 'react';
import { Box, InputAdornment, TextField } from '@mui/material';
import { displayText } from './displayText.ts';

export interface ReadOnlyFieldSpec {
  label: string;
  value: unknown;
  /** Drawn after the value ("MG", "min"). */
  unit?: string;
  helperText?: ReactNode;
  /** The text drawn for an empty value (default ""). */
  empty?: string;
}

export function ReadOnlyField({ label, value, unit, helperText, empty = '' }: ReadOnlyFieldSpec) {
  return (
    <TextField
      label={label}
      value={displayText(value, empty)}
      helperText={helperText}
      size="small"
      fullWidth
      slotProps={{
        htmlInput: { readOnly: true },
        inputLabel: { shrink: true },
        input: unit ? { endAdornment: <InputAdornment position="end">{unit}</InputAdornment> } : undefined,
      }}
    />
  );
}

export interface ReadOnlyFieldsProps {
  fields: readonly ReadOnlyFieldSpec[];
  /** Fields per row on a wide window (default 3). */
  columns?: number;
}

/** A grid of read-only fields, narrowing to one per row on a small window. */
export function ReadOnlyFields({ fields, columns = 3 }: ReadOnlyFieldsProps) {
  return (
    <Box sx={{ display: 'grid', gap: 2, gridTemplateColumns: { xs: '1fr', md: `repeat(${columns}, minmax(0, 1fr))` } }}>
      {fields.map((f) => (
        <ReadOnlyField key={f.label} {...f} />
      ))}
    </Box>
  );
}
