// The instruction trial's own dialogs: the group chooser and the composition edit.
import { useEffect, useState } from 'react';
import { Autocomplete, Button, Dialog, DialogActions, DialogContent, DialogTitle, InputAdornment, Stack, TextField } from '@mui/material';
import type { TrialCompositionLine } from '../../../core/services/InstructionArduinoService.ts';
import { displayText } from '../../../core/ui/displayText.ts';
import { FULL_INSTRUCTION, type GroupChoice } from './useInstructionTrial.ts';

export interface GroupChooserProps {
  open: boolean;
  groups: readonly GroupChoice[];
  onCancel(): void;
  onSubmit(group: GroupChoice): void;
}

export const groupLabel = (g: GroupChoice) => `${g.group_id} - ${g.group_name}`;

/** "CHOOSE GROUP INSTRUCTION": the built-in full run first and chosen, then the factory's groups. */
export function GroupChooserDialog({ open, groups, onCancel, onSubmit }: GroupChooserProps) {
  const [choice, setChoice] = useState<GroupChoice | null>(FULL_INSTRUCTION);
  useEffect(() => {
    if (open) setChoice(FULL_INSTRUCTION);
  }, [open]);
  const options = [FULL_INSTRUCTION, ...groups.filter((g) => g.group_id !== FULL_INSTRUCTION.group_id)];
  return (
    <Dialog open={open} onClose={onCancel} fullWidth maxWidth="sm">
      <DialogTitle>CHOOSE GROUP INSTRUCTION</DialogTitle>
      <DialogContent>
        <Autocomplete
          sx={{ mt: 1 }}
          options={options}
          value={choice}
          onChange={(_, v) => setChoice(v)}
          getOptionLabel={groupLabel}
          isOptionEqualToValue={(a, b) => a.group_id === b.group_id}
          renderInput={(params) => <TextField {...params} label="Group Instruction" />}
        />
      </DialogContent>
      <DialogActions>
        <Button onClick={onCancel}>Cancel</Button>
        <Button variant="contained" disabled={!choice} onClick={() => choice && onSubmit(choice)}>
          Submit
        </Button>
      </DialogActions>
    </Dialog>
  );
}

export const ACTIVE_INGREDIENTS = 'ACTIVE INGREDIENTS';

export interface CompositionValues {
  weight: number;
  expected_weight: number;
  result_weight: number;
}

/** The typed amounts as the service takes them: numbers of 0 or more; null while one is not. */
export function compositionValues(typed: { weight: string; expected: string; result: string }): CompositionValues | null {
  const read = (t: string) => (t.trim() === '' ? NaN : Number(t));
  const v = { weight: read(typed.weight), expected_weight: read(typed.expected), result_weight: read(typed.result) };
  return Object.values(v).every((n) => Number.isFinite(n) && n >= 0) ? v : null;
}

const asText = (v: unknown) => (v === undefined || v === null || v === '' ? '0' : String(v));

export interface CompositionEditProps {
  line: TrialCompositionLine | null;
  onCancel(): void;
  /** Resolves true when saved; a refusal keeps the dialog filled. */
  onSubmit(line: TrialCompositionLine, values: CompositionValues): Promise<boolean>;
}

export function CompositionEditDialog({ line, onCancel, onSubmit }: CompositionEditProps) {
  const [typed, setTyped] = useState({ weight: '', expected: '', result: '' });
  const [sending, setSending] = useState(false);
  useEffect(() => {
    if (line) setTyped({ weight: asText(line.weight), expected: asText(line.expected_weight), result: asText(line.result_weight) });
  }, [line]);
  const active = line?.substantial_type === ACTIVE_INGREDIENTS;
  const values = compositionValues(typed);
  const unit = displayText(line?.unit_name, '');
  const field = (key: keyof typeof typed, label: string) => (
    <TextField
      label={label}
      type="number"
      value={typed[key]}
      onChange={(e) => setTyped((t) => ({ ...t, [key]: e.target.value }))}
      error={compositionValues({ weight: '0', expected: '0', result: '0', [key]: typed[key] }) === null}
      slotProps={{ htmlInput: { min: 0 }, input: { endAdornment: <InputAdornment position="end">{unit}</InputAdornment> } }}
      fullWidth
    />
  );
  return (
    <Dialog open={line !== null} onClose={onCancel} fullWidth maxWidth="sm">
      <DialogTitle>{`EDIT FORMULA COMPOSITION - ${displayText(line?.ingredient_sku, '')}`}</DialogTitle>
      <DialogContent>
        <Stack spacing={2} sx={{ mt: 1 }}>
          {field('weight', 'Weight')}
          {active && field('expected', 'Expected Weight')}
          {active && field('result', 'Result Weight')}
        </Stack>
      </DialogContent>
      <DialogActions>
        <Button onClick={onCancel}>Cancel</Button>
        <Button
          variant="contained"
          disabled={!values || sending || !line}
          onClick={async () => {
            if (!line || !values) return;
            setSending(true);
            try {
              await onSubmit(line, values);
            } finally {
              setSending(false);
            }
          }}
        >
          Submit
        </Button>
      </DialogActions>
    </Dialog>
  );
}
