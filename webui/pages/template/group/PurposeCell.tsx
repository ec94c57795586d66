import { memo } from 'react';
import { NativeSelect } from '@mui/material';

export interface PurposeCellProps {
  value: string;
  options: readonly string[];
  label: string;
  disabled?: boolean;
  onChange(value: string): void;
}

/** A row's purpose of injection: a native list, light enough for a table of hundreds of rows. */
export const PurposeCell = memo(function PurposeCell({ value, options, label, disabled, onChange }: PurposeCellProps) {
  // A stored purpose outside the offered ones is still shown.
  const shown = value === '' || options.includes(value) ? options : [...options, value];
  return (
    <NativeSelect value={value} disabled={disabled} onChange={(e) => onChange(e.target.value)} inputProps={{ 'aria-label': label }} sx={{ minWidth: 170, fontSize: 14 }}>
      <option value="" disabled>
        Select purpose
      </option>
      {shown.map((p) => (
        <option key={p} value={p}>
          {p}
        </option>
      ))}
    </NativeSelect>
  );
});
