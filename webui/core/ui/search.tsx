import type { ReactNode } from 'react';
import { Box, Button, IconButton, InputAdornment, Stack, TextField, Tooltip } from '@mui/material';
import RefreshIcon from '@mui/icons-material/Refresh';
import SearchIcon from '@mui/icons-material/Search';

/** What a typed value becomes: upper case unless the field keeps its case. */
export function typedValue(text: string, upperCase: boolean): string {
  return upperCase ? text.toUpperCase() : text;
}

/**
 * Reads a typed value from its field. The field is changed in place first, keeping the caret:
 * a controlled field whose value differs from what it shows puts the caret at the end.
 */
export function takeTyped(input: HTMLInputElement | HTMLTextAreaElement, upperCase: boolean): string {
  const next = typedValue(input.value, upperCase);
  if (next !== input.value) {
    const { selectionStart, selectionEnd } = input;
    input.value = next;
    if (selectionStart !== null && selectionEnd !== null) input.setSelectionRange(selectionStart, selectionEnd);
  }
  return next;
}

export interface SearchBoxProps {
  background?: string;
  children: ReactNode;
}

/** A 330 px row with its items centred. */
export function SearchBox({ background = 'transparent', children }: SearchBoxProps) {
  return (
    <Box sx={{ width: 330, display: 'flex', alignItems: 'center', justifyContent: 'center', bgcolor: background }}>
      {children}
    </Box>
  );
}

export interface SearchRowProps {
  value: string;
  onChange(value: string): void;
  onSearch(): void;
  /** Enter in the field, when it differs from "SEARCH" (default: `onSearch`). */
  onEnter?(): void;
  onReset(): void;
  placeholder: string;
  /** Upper-case the text as it is typed (most searches do). */
  upperCase?: boolean;
  searchLabel?: string;
  resetLabel?: string;
  /** "Reset Search" as a text button named `resetLabel`, without a tooltip (the older screens' "RESET"). */
  resetAsButton?: boolean;
  /** Controls on the right of the row, such as the add button. */
  actions?: ReactNode;
}

export function SearchRow({
  value,
  onChange,
  onSearch,
  onEnter = onSearch,
  onReset,
  placeholder,
  upperCase = true,
  searchLabel = 'SEARCH',
  resetLabel = 'Reset Search',
  resetAsButton = false,
  actions,
}: SearchRowProps) {
  return (
    <Stack direction="row" spacing={1} sx={{ alignItems: 'center', flexWrap: 'wrap', mb: 2 }}>
      <SearchBox background="#fff">
        <TextField
          fullWidth
          size="small"
          value={value}
          placeholder={placeholder}
          onChange={(e) => onChange(takeTyped(e.target, upperCase))}
          onKeyDown={(e) => {
            if (e.key === 'Enter') onEnter();
          }}
          slotProps={{
            input: {
              startAdornment: (
                <InputAdornment position="start">
                  <SearchIcon />
                </InputAdornment>
              ),
            },
            htmlInput: { 'aria-label': placeholder },
          }}
        />
      </SearchBox>
      <Button variant="contained" onClick={onSearch}>
        {searchLabel}
      </Button>
      {resetAsButton ? (
        <Button variant="outlined" onClick={onReset}>
          {resetLabel}
        </Button>
      ) : (
        <Tooltip title={resetLabel}>
          <IconButton onClick={onReset} aria-label={resetLabel}>
            <RefreshIcon />
          </IconButton>
        </Tooltip>
      )}
      {actions && <Box sx={{ flexGrow: 1, display: 'flex', justifyContent: 'flex-end', gap: 1 }}>{actions}</Box>}
    </Stack>
  );
}
