// A free text field that offers suggestions as it is typed; a picked suggestion is taken like
// typed text.
import type React from 'react';
import { Autocomplete, TextField } from '@mui/material';
import { fieldText } from '../ui/displayText.ts';
import { takeTyped, typedValue } from '../ui/search.tsx';
import type { FieldProps } from './fields.tsx';

export interface SuggestInputProps extends FieldProps<string> {
  suggestions: readonly string[];
  /** Upper-case what is typed or picked. */
  upperCase?: boolean;
  loading?: boolean;
}

export function SuggestInput({ field, label, placeholder, required, locked, helperText, size, suggestions, upperCase = false, loading }: SuggestInputProps) {
  const take = (text: string) => field.onChange(typedValue(text, upperCase));
  return (
    <Autocomplete<string, false, false, true>
      freeSolo
      options={suggestions}
      loading={loading}
      disabled={field.disabled || locked}
      inputValue={fieldText(field.value)}
      onInputChange={(_, value, reason) => {
        // MUI clears the text on "reset" when the options change; only typing and picking count.
        if (reason === 'input' || reason === 'selectOption' || reason === 'clear') take(value);
      }}
      onChange={(_, value) => take(value ?? '')}
      onBlur={field.onBlur}
      renderInput={(params) => (
        <TextField
          {...params}
          slotProps={{
            ...params.slotProps,
            htmlInput: {
              ...params.slotProps.htmlInput,
              // Upper-cased in place first, so the caret stays where the user types.
              onChange: (e: React.ChangeEvent<HTMLInputElement>) => {
                takeTyped(e.target, upperCase);
                params.slotProps.htmlInput.onChange?.(e);
              },
            },
          }}
          label={label}
          placeholder={placeholder}
          required={required}
          size={size}
          error={Boolean(field.error)}
          helperText={field.error ?? helperText}
        />
      )}
    />
  );
}
