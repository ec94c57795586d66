// Several values of a short list, each with its check box; the field shows them joined by ", ".
import { Checkbox, ListItemText, MenuItem, TextField } from '@mui/material';
import type { FieldProps } from './fields.tsx';

export interface MultiSelectInputProps extends FieldProps<string[]> {
  options: readonly string[];
}

export function MultiSelectInput({ field, label, placeholder, required, locked, helperText, size, options }: MultiSelectInputProps) {
  const value = Array.isArray(field.value) ? field.value.filter((v): v is string => typeof v === 'string') : [];
  // A chosen value the list no longer offers stays visible and can be removed.
  const all = [...options, ...value.filter((v) => !options.includes(v))];
  return (
    <TextField
      select
      fullWidth
      label={label}
      required={required}
      size={size}
      value={value}
      disabled={field.disabled || locked}
      error={Boolean(field.error)}
      helperText={field.error ?? helperText}
      onBlur={field.onBlur}
      onChange={(e) => {
        const next = e.target.value as unknown;
        field.onChange(Array.isArray(next) ? next.map(String) : String(next).split(',').filter(Boolean));
      }}
      slotProps={{
        inputLabel: placeholder !== undefined ? { shrink: true } : undefined,
        select: {
          multiple: true,
          displayEmpty: placeholder !== undefined,
          renderValue: (chosen) => {
            const list = chosen as string[];
            return list.length ? list.join(', ') : <span style={{ opacity: 0.6 }}>{placeholder}</span>;
          },
        },
      }}
    >
      {all.map((o) => (
        <MenuItem key={o} value={o}>
          <Checkbox size="small" checked={value.includes(o)} />
          <ListItemText primary={o} />
        </MenuItem>
      ))}
    </TextField>
  );
}
