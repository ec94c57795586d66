// The entry dialogs of the compartment regulation editors: a pin or default value (the regulation
// entry editor: a number, none below 0, or one of the indicator's defaults) and a limitation's
// bounds ("Indicator Min Value", "Indicator Max Value", compared as decimals).
import { useState } from 'react';
import { Button, Dialog, DialogActions, DialogContent, DialogTitle, Stack, TextField } from '@mui/material';
import type { IndicatorEntry } from '../../core/services/indicatorEntry.ts';
import { IndicatorValueDialog } from '../../domain/indicator/IndicatorValueDialog.tsx';
import { limitationCheck } from './compartmentRules.ts';

export interface LimitationTarget {
  key: string;
  min: string;
  max: string;
}

export function LimitationDialog({ title, target, onSubmit, onCancel }: { title: string; target: LimitationTarget | null; onSubmit(min: string, max: string): void; onCancel(): void }) {
  return (
    <Dialog open={target !== null} onClose={onCancel} maxWidth="xs" fullWidth>
      {target && <LimitationForm key={target.key} title={title} target={target} onSubmit={onSubmit} onCancel={onCancel} />}
    </Dialog>
  );
}

function LimitationForm({ title, target, onSubmit, onCancel }: { title: string; target: LimitationTarget; onSubmit(min: string, max: string): void; onCancel(): void }) {
  const [min, setMin] = useState(target.min);
  const [max, setMax] = useState(target.max);
  const check = limitationCheck(min, max);
  return (
    <>
      <DialogTitle>{title}</DialogTitle>
      <DialogContent>
        <Stack spacing={2} sx={{ mt: 1 }}>
          <TextField label="Indicator Key" value={target.key} slotProps={{ input: { readOnly: true } }} fullWidth />
          <TextField label="Indicator Min Value" type="number" value={min} onChange={(e) => setMin(e.target.value)} slotProps={{ htmlInput: { min: 0 } }} fullWidth />
          <TextField
            label="Indicator Max Value"
            type="number"
            value={max}
            onChange={(e) => setMax(e.target.value)}
            error={Boolean(check.message)}
            helperText={check.message}
            slotProps={{ htmlInput: { min: 0 } }}
            fullWidth
          />
        </Stack>
      </DialogContent>
      <DialogActions>
        <Button onClick={onCancel}>Cancel</Button>
        <Button variant="contained" disabled={!check.ok} onClick={() => onSubmit(min, max)}>
          Submit
        </Button>
      </DialogActions>
    </>
  );
}

export interface ValueEdit<K extends string> {
  /** Which list the entry belongs to. */
  list: K;
  title: string;
  entry: IndicatorEntry;
}

export interface EntryDialogsProps<K extends string> {
  value: ValueEdit<K> | null;
  limit: LimitationTarget | null;
  limitTitle: string;
  onValue(list: K, key: string, value: string): void;
  onLimit(key: string, min: string, max: string): void;
  /** Either dialog closed, by a submit or a cancel. */
  onClose(): void;
}

export function EntryDialogs<K extends string>({ value, limit, limitTitle, onValue, onLimit, onClose }: EntryDialogsProps<K>) {
  return (
    <>
      <IndicatorValueDialog
        entry={value?.entry ?? null}
        title={value?.title ?? ''}
        keyLabel="Indicator Key"
        valueLabel="Indicator Value"
        submitLabel="Submit"
        numberField={{ min: 0 }}
        requireValue
        onCancel={onClose}
        onSubmit={(v, entry) => {
          if (value) onValue(value.list, entry.indicator_key, v);
          onClose();
        }}
      />
      <LimitationDialog
        title={limitTitle}
        target={limit}
        onCancel={onClose}
        onSubmit={(min, max) => {
          if (limit) onLimit(limit.key, min, max);
          onClose();
        }}
      />
    </>
  );
}
