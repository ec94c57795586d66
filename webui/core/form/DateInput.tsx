// Kept out of the form index: only screens with a date field load the date pickers.
import dayjs from 'dayjs';
import { DatePicker } from '@mui/x-date-pickers/DatePicker';
import { LocalizationProvider } from '@mui/x-date-pickers/LocalizationProvider';
import { AdapterDayjs } from '@mui/x-date-pickers/AdapterDayjs';
import { fieldText } from '../ui/displayText.ts';
import type { FieldProps } from './fields.tsx';

export interface DateInputProps extends Omit<FieldProps<string>, 'placeholder'> {
  /** How the value is kept and sent (default "YYYY-MM-DD"). */
  valueFormat?: string;
  /** How it is shown (default "DD/MM/YYYY"). */
  displayFormat?: string;
}

/** A date kept as text; an empty or unreadable value shows an empty field. */
export function DateInput({ field, label, required, locked, helperText, size, valueFormat = 'YYYY-MM-DD', displayFormat = 'DD/MM/YYYY' }: DateInputProps) {
  const text = fieldText(field.value);
  const parsed = text ? dayjs(text, valueFormat) : null;
  return (
    <LocalizationProvider dateAdapter={AdapterDayjs}>
      <DatePicker
        label={label}
        format={displayFormat}
        value={parsed && parsed.isValid() ? parsed : null}
        disabled={field.disabled || locked}
        onChange={(next) => field.onChange(next && next.isValid() ? next.format(valueFormat) : '')}
        onClose={field.onBlur}
        slotProps={{
          textField: {
            fullWidth: true,
            required,
            size,
            error: Boolean(field.error),
            helperText: field.error ?? helperText,
            onBlur: field.onBlur,
          },
        }}
      />
    </LocalizationProvider>
  );
}
