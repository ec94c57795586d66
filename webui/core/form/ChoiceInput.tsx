import { useState } from 'react';
import { Autocomplete, TextField, createFilterOptions } from '@mui/material';
import { displayText, fieldText } from '../ui/displayText.ts';
import type { FieldProps } from './fields.tsx';

export interface ChoiceInputProps<Opt> extends FieldProps<string> {
  /** The options, such as `useChoices(...).options`. */
  options: readonly Opt[];
  /** The option's id, compared with the field's value. */
  optionKey(option: Opt): unknown;
  /** How an option reads in the list and in the field, such as id + " - " + name. */
  optionLabel(option: Opt): string;
  /** A pick that stores more than the id (an id and a name); without it the field takes the id. */
  onPick?(option: Opt): void;
  /** Offer a clear button (default false). */
  clearable?: boolean;
  loading?: boolean;
  /** What the field shows while its value is not among the options (the record's own id and name). */
  shown?: string;
  /** At most this many matches are drawn (long lists stay quick to open; typing narrows them). */
  shownLimit?: number;
  /** How an option reads in the open list when that differs from the field's text. */
  optionText?(option: Opt): string;
}

/** A searchable choice among options read from a service. */
export function ChoiceInput<Opt>({
  field,
  label,
  placeholder,
  required,
  locked,
  helperText,
  size,
  options,
  optionKey,
  optionLabel,
  onPick,
  clearable = false,
  loading,
  shown,
  shownLimit,
  optionText,
}: ChoiceInputProps<Opt>) {
  const key = (o: Opt) => displayText(optionKey(o), '');
  const labelOf = (o: Opt) => displayText(optionLabel(o), '');
  const current = fieldText(field.value);
  const chosen = options.find((o) => key(o) === current) ?? null;
  // Text the user is typing to narrow the list; otherwise the field shows the choice.
  const [typed, setTyped] = useState<string | null>(null);
  const text = typed ?? (chosen ? labelOf(chosen) : current ? (shown ?? '') : '');
  return (
    <Autocomplete<Opt, false, boolean, false>
      options={options}
      filterOptions={shownLimit === undefined ? undefined : createFilterOptions<Opt>({ limit: shownLimit, stringify: labelOf })}
      value={chosen}
      disableClearable={!clearable}
      loading={loading}
      disabled={field.disabled || locked}
      getOptionLabel={labelOf}
      inputValue={text}
      onInputChange={(_, value, reason) => setTyped(reason === 'input' ? value : null)}
      getOptionKey={(o) => key(o)}
      renderOption={
        optionText
          ? ({ key: itemKey, ...item }, o) => (
              <li key={itemKey} {...item}>
                {displayText(optionText(o), '')}
              </li>
            )
          : undefined
      }
      isOptionEqualToValue={(a, b) => key(a) === key(b)}
      onChange={(_, next) => {
        setTyped(null);
        if (next === null) field.onChange('');
        else if (onPick) onPick(next);
        else field.onChange(key(next));
      }}
      onBlur={() => {
        setTyped(null);
        field.onBlur?.();
      }}
      renderInput={(params) => (
        <TextField
          {...params}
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
