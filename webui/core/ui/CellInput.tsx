import { memo } from 'react';
import { Box, InputBase, Typography } from '@mui/material';
import { sanitiseNumber } from '../form/sanitise.ts';
import { fieldText } from './displayText.ts';
import { takeTyped } from './search.tsx';

export interface CellInputProps {
  value: unknown;
  onChange(text: string): void;
  /** The field's accessible name. */
  label: string;
  placeholder?: string;
  /** Digits and one point, cut to `decimals` (0: whole numbers). */
  number?: { decimals?: number };
  upperCase?: boolean;
  /** A message under the field (such as "Required"). */
  error?: string;
  /** Marked as an error without a message under it. */
  invalid?: boolean;
  disabled?: boolean;
  width?: number | string;
}

/**
 * A light field for the cells of a table edited in place: tables of a hundred rows stay quick
 * where a full form field per cell would not.
 */
export const CellInput = memo(function CellInput({ value, onChange, label, placeholder, number, upperCase = false, error, invalid = false, disabled, width = '100%' }: CellInputProps) {
  return (
    <Box sx={{ width }}>
      <InputBase
        value={fieldText(value)}
        placeholder={placeholder}
        disabled={disabled}
        error={Boolean(error) || invalid}
        onChange={(e) => onChange(number ? sanitiseNumber(e.target.value, number) : takeTyped(e.target, upperCase))}
        inputProps={{ 'aria-label': label, inputMode: number ? 'decimal' : undefined, 'aria-invalid': error || invalid ? true : undefined }}
        sx={{
          width: '100%',
          px: 1,
          py: 0.25,
          fontSize: 14,
          border: '1px solid',
          borderColor: error || invalid ? 'error.main' : 'rgba(0,0,0,0.23)',
          borderRadius: 1,
          bgcolor: disabled ? 'action.hover' : '#fff',
        }}
      />
      {error && (
        <Typography variant="caption" color="error" sx={{ display: 'block' }}>
          {error}
        </Typography>
      )}
    </Box>
  );
});
