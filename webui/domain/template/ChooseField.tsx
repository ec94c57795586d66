import type { ReactNode } from 'react';
import { Button, Stack, TextField } from '@mui/material';

export interface ChooseFieldProps {
  label: ReactNode;
  value: string;
  placeholder?: string;
  error?: string;
  /** Locks the button (view mode, or nothing to choose from yet). */
  disabled?: boolean;
  chooseLabel?: string;
  onChoose(): void;
}

/** A read-only field whose value is set through a picker, with its "Choose" button beside it. */
export function ChooseField({ label, value, placeholder, error, disabled, chooseLabel = 'Choose', onChoose }: ChooseFieldProps) {
  return (
    <Stack direction="row" spacing={1} sx={{ alignItems: 'flex-start' }}>
      <TextField
        fullWidth
        required
        label={label}
        value={value}
        placeholder={placeholder}
        error={Boolean(error)}
        helperText={error}
        slotProps={{ htmlInput: { readOnly: true }, inputLabel: { shrink: true } }}
      />
      <Button variant="contained" onClick={onChoose} disabled={disabled} sx={{ mt: 1, flexShrink: 0 }}>
        {chooseLabel}
      </Button>
    </Stack>
  );
}

/** id + " - " + name, or "" when nothing is chosen. */
export function idName(id: string, name: string): string {
  return id ? `${id} - ${name}` : '';
}
