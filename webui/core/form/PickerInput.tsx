import { useState } from 'react';
import { IconButton, InputAdornment, TextField } from '@mui/material';
import SearchIcon from '@mui/icons-material/Search';
import { fieldText } from '../ui/displayText.ts';
import type { FieldProps } from './fields.tsx';
import { PickListDialog, type PickListDialogProps } from './PickListDialog.tsx';

export interface PickerInputProps<Row> extends FieldProps<string> {
  /** The dialog's declaration; it opens from the field. */
  dialog: Omit<PickListDialogProps<Row>, 'open' | 'onCancel' | 'choose' | 'check'>;
  /** Stores what the form keeps of the picked row (often an id and a name). */
  onPick(row: Row): void;
  /** The choose button's text. */
  chooseLabel?: string;
}

/** A read-only field showing the pick, opening the paged pick-list dialog. */
export function PickerInput<Row>({ field, label, placeholder, required, locked, helperText, size, dialog, onPick, chooseLabel }: PickerInputProps<Row>) {
  const [open, setOpen] = useState(false);
  const disabled = field.disabled || locked;
  const close = () => {
    setOpen(false);
    field.onBlur?.();
  };
  return (
    <>
      <TextField
        fullWidth
        label={label}
        placeholder={placeholder}
        required={required}
        size={size}
        value={fieldText(field.value)}
        disabled={disabled}
        error={Boolean(field.error)}
        helperText={field.error ?? helperText}
        onClick={() => !disabled && setOpen(true)}
        slotProps={{
          htmlInput: { readOnly: true },
          input: {
            endAdornment: (
              <InputAdornment position="end">
                <IconButton aria-label={`Choose ${typeof label === 'string' ? label : ''}`.trim()} disabled={disabled} onClick={() => setOpen(true)}>
                  <SearchIcon />
                </IconButton>
              </InputAdornment>
            ),
          },
        }}
      />
      <PickListDialog<Row>
        {...dialog}
        open={open}
        onCancel={close}
        choose={{
          label: chooseLabel,
          onChoose: (row) => {
            onPick(row);
            close();
          },
        }}
      />
    </>
  );
}
