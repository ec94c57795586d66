// View parts both trial screens lay out alike: the folding section, the process type picker and
// the sync button with its confirmation.
import type { ReactNode } from 'react';
import { Accordion, AccordionDetails, AccordionSummary, Autocomplete, Button, TextField, Typography } from '@mui/material';
import ExpandMoreIcon from '@mui/icons-material/ExpandMore';
import { ConfirmDialog, useConfirm } from '../../core/ui/confirm.tsx';
import type { ProcessTypeChip } from './trialRules.ts';

export function TrialSection({ title, children }: { title: string; children: ReactNode }) {
  return (
    <Accordion defaultExpanded sx={{ mb: 2 }}>
      <AccordionSummary expandIcon={<ExpandMoreIcon />}>
        <Typography variant="h6">{title}</Typography>
      </AccordionSummary>
      <AccordionDetails>{children}</AccordionDetails>
    </Accordion>
  );
}

export interface ProcessTypePickerProps {
  chips: ProcessTypeChip[];
  /** The chosen process type's id; none chosen shows an empty field. */
  value: string | undefined;
  /** Clearable pickers hand over null when cleared. */
  clearable: boolean;
  onChange(chip: ProcessTypeChip | null): void;
}

/** "Trial by Process Type": which process type's rows the screen shows. */
export function ProcessTypePicker({ chips, value, clearable, onChange }: ProcessTypePickerProps) {
  const chosen = chips.find((c) => c.process_type_id === value) ?? null;
  const common = {
    sx: { mb: 2, maxWidth: 420 },
    options: chips,
    getOptionLabel: (c: ProcessTypeChip) => c.process_type_name,
    isOptionEqualToValue: (a: ProcessTypeChip, b: ProcessTypeChip) => a.process_type_id === b.process_type_id,
    renderInput: (params: object) => <TextField {...params} label="Trial by Process Type" />,
  };
  return clearable ? (
    <Autocomplete {...common} value={chosen} onChange={(_, v) => onChange(v)} />
  ) : (
    // Once chosen a process type can only be changed, not cleared.
    <Autocomplete {...common} value={chosen as ProcessTypeChip} disableClearable onChange={(_, v) => onChange(v)} />
  );
}

export interface TrialSyncButtonProps {
  label: string;
  /** What the confirmation names as the data synced. */
  value: string;
  /** False keeps the confirmation open. */
  onConfirm(): Promise<boolean>;
}

/** The sync button; it asks first, and the confirmation closes once the sync is done. */
export function TrialSyncButton({ label, value, onConfirm }: TrialSyncButtonProps) {
  const confirm = useConfirm();
  const ask = () =>
    confirm.ask({
      title: label,
      intro: 'You are about to sync this data:',
      values: [{ label: '', value }],
      question: 'Are you sure to sync this data?',
      actionLabel: 'Yes',
      cancelLabel: 'No',
      onConfirm,
    });
  return (
    <>
      <Button variant="outlined" onClick={ask}>
        {label}
      </Button>
      <ConfirmDialog controller={confirm} />
    </>
  );
}
