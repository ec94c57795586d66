// The instruction's button codes in order: numbered from 1, added from the code list, removed,
// and on the detail page moved up and down.
import { useMemo, useState, type ReactNode } from 'react';
import { Box, Button, Dialog, DialogActions, DialogContent, DialogTitle, Stack, Typography } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import DeleteIcon from '@mui/icons-material/Delete';
import { ChoiceInput, type FormCardSpec } from '../../core/form/index.ts';
import { RowAction, ValueChip } from '../../core/list/index.ts';
import type { ButtonCode } from '../../core/services/HplcButtonInstructionService.ts';
import { fieldText } from '../../core/ui/displayText.ts';
import type { Column } from '../../core/ui/PagedTable.tsx';
import { RowsTable } from '../../core/ui/RowsTable.tsx';
import { moveCode } from './instructionForm.ts';

export interface SequenceTexts {
  /** The empty table's line, such as "Add button sequences to define the HPLC instruction workflow". */
  emptyLine: string;
  /** Above the picker in the add dialog (the detail page's). */
  pickLine?: string;
  placeholder: string;
}

interface SequenceProps {
  codes: readonly string[];
  onChange(codes: string[]): void;
  /** Adding and removing; false shows the codes only (view mode). */
  editable: boolean;
  /** "Move Up" and "Move Down" on each row. */
  movable: boolean;
  options: readonly ButtonCode[];
  loading: boolean;
  texts: SequenceTexts;
  error?: string;
}

type Step = { code: string; at: number };

/** The "Instruction Sequence" card of a form page. */
export function useSequenceCard({ codes, onChange, editable, movable, options, loading, texts, error }: SequenceProps): { card: FormCardSpec; dialog: ReactNode } {
  const [open, setOpen] = useState(false);
  const [picked, setPicked] = useState('');
  const steps = useMemo(() => codes.map((code, at) => ({ code, at })), [codes]);
  const columns: Column<Step>[] = [
    { id: 'no', label: 'No.', render: (s) => s.at + 1, width: 64 },
    { id: 'code', label: 'Button Code', render: (s) => <ValueChip value={s.code} /> },
    ...(editable
      ? [
          {
            id: 'actions',
            label: 'Actions',
            render: (s: Step) => (
              <>
                {movable && (
                  <>
                    <RowAction label="Move Up" icon={<span aria-hidden>▲</span>} disabled={s.at === 0} onClick={() => onChange(moveCode(codes, s.at, -1))} />
                    <RowAction label="Move Down" icon={<span aria-hidden>▼</span>} disabled={s.at === codes.length - 1} onClick={() => onChange(moveCode(codes, s.at, 1))} />
                  </>
                )}
                <RowAction label="Remove Sequence" icon={<DeleteIcon />} color="error" onClick={() => onChange(codes.filter((_, k) => k !== s.at))} />
              </>
            ),
          },
        ]
      : []),
  ];
  const openDialog = () => {
    setPicked('');
    setOpen(true);
  };
  const empty = (
    <Box sx={{ py: 3 }}>
      {editable && <Typography variant="h6">No Sequences Added</Typography>}
      <Typography variant="body2" color="text.secondary">
        {texts.emptyLine}
      </Typography>
      {editable && (
        <Button variant="contained" startIcon={<AddIcon />} onClick={openDialog} sx={{ mt: 2 }}>
          Add Sequences
        </Button>
      )}
    </Box>
  );
  return {
    card: {
      title: 'Instruction Sequence',
      action: editable && (
        <Button variant="outlined" startIcon={<AddIcon />} onClick={openDialog}>
          Add Sequence
        </Button>
      ),
      content: (
        <>
          <RowsTable columns={columns} rows={steps} rowKey={(s) => `${s.at}-${s.code}`} label="Instruction Sequence" empty={empty} />
          {error && (
            <Typography color="error" variant="body2" sx={{ mt: 1 }}>
              {error}
            </Typography>
          )}
        </>
      ),
    },
    dialog: (
      <Dialog open={open} onClose={() => setOpen(false)} maxWidth="sm" fullWidth>
        <DialogTitle>Add Sequence</DialogTitle>
        <DialogContent>
          <Stack spacing={2} sx={{ pt: 1 }}>
            {texts.pickLine && <Typography variant="body2">{texts.pickLine}</Typography>}
            <ChoiceInput<ButtonCode>
              field={{ value: picked, onChange: setPicked }}
              label="Button Code"
              placeholder={texts.placeholder}
              options={options}
              loading={loading}
              optionKey={(b) => b.button_code}
              optionLabel={(b) => fieldText(b.button_code)}
            />
          </Stack>
        </DialogContent>
        <DialogActions>
          <Button onClick={() => setOpen(false)}>Cancel</Button>
          <Button
            variant="contained"
            disabled={picked === ''}
            onClick={() => {
              onChange([...codes, picked]);
              setOpen(false);
            }}
          >
            Add to Sequence
          </Button>
        </DialogActions>
      </Dialog>
    ),
  };
}
