// The editor's last step: the formula, its variable mapping table and the mapping dialog.
import { memo, useCallback, useState } from 'react';
import { Box, Button, Dialog, DialogActions, DialogContent, DialogTitle, IconButton, Stack, TextField, Tooltip, Typography } from '@mui/material';
import EditIcon from '@mui/icons-material/Edit';
import { SelectInput, TextInput } from '../../core/form/fields.tsx';
import { useChoices } from '../../core/form/useChoices.ts';
import type { VariableMapping } from '../../core/services/EquationService.ts';
import { EquationLabelService, type EquationLabel } from '../../core/services/EquationLabelService.ts';
import { displayText } from '../../core/ui/displayText.ts';
import type { Column } from '../../core/ui/PagedTable.tsx';
import { RowsTable } from '../../core/ui/RowsTable.tsx';
import { canSaveMapping, isConstant, labelChoices, SOLUTION_TYPES } from './equation.ts';
import { mappingValueInput } from './inputs.ts';
import type { EquationController } from './useEquation.ts';

const COLUMNS: Column<VariableMapping>[] = [
  { id: 'variable', label: 'Variable', render: (r) => displayText(r.variable) },
  { id: 'variable_description', label: 'Variable Description', render: (r) => displayText(r.variable_description) },
  { id: 'label', label: 'Label', render: (r) => displayText(r.label_name) },
  { id: 'solution_analysis_type', label: 'Solution Analysis Type', render: (r) => displayText(r.solution_analysis_type) },
  { id: 'variable_value', label: 'Variable Value', render: (r) => displayText(r.variable_value) },
];

const EMPTY = (
  <>
    <Typography variant="subtitle1">No Mapping Variable Found</Typography>
    <Typography variant="body2" color="text.secondary">
      No mapping variable available in the system
    </Typography>
  </>
);

// Memoised: typing in the formula never redraws a long mapping table.
const MappingTable = memo(function MappingTable({ rows, onEdit }: { rows: readonly VariableMapping[]; onEdit?: (row: VariableMapping) => void }) {
  const columns = onEdit
    ? [
        ...COLUMNS,
        {
          id: 'action',
          label: 'Action',
          render: (r: VariableMapping) => (
            <Tooltip title="Edit Variable Mapping">
              <IconButton size="small" color="primary" aria-label={`Edit ${r.variable}`} onClick={() => onEdit(r)}>
                <EditIcon fontSize="small" />
              </IconButton>
            </Tooltip>
          ),
        },
      ]
    : COLUMNS;
  return <RowsTable columns={columns} rows={rows} rowKey={(r, i) => `${r.variable}-${i}`} label="Variable Mapping" empty={EMPTY} />;
});

const LABEL_NOTICES = {
  serverError: 'Server error: Failed to get labels',
  networkError: 'Network error: Failed to get labels',
  notFoundCase: false,
} as const;

function MappingDialog({ row, onClose, onSave }: { row: VariableMapping; onClose(): void; onSave(row: VariableMapping): void }) {
  const [edited, setEdited] = useState(row);
  const labels = useChoices<EquationLabel>({ load: () => EquationLabelService.getEquationLabels<EquationLabel>('', { page: 0, limit: 0 }), notices: LABEL_NOTICES });
  const choices = labelChoices(labels.options.filter((l) => l && typeof l === 'object'));
  const set = (patch: Partial<VariableMapping>) => setEdited((m) => ({ ...m, ...patch }));
  const constant = isConstant(edited);
  return (
    <Dialog open onClose={onClose} maxWidth="sm" fullWidth>
      <DialogTitle>
        Edit Variable Mapping
        <Typography variant="body2" color="text.secondary">
          Modify label, analysis type, and value of this variable
        </Typography>
      </DialogTitle>
      <DialogContent>
        <Stack spacing={2} sx={{ mt: 1 }}>
          <TextField fullWidth label="Variable Name" value={edited.variable} disabled />
          <TextInput field={{ value: edited.variable_description, onChange: (v) => set({ variable_description: v }) }} label="Variable Description" upperCase />
          <SelectInput
            field={{
              value: edited.label_id,
              onChange: (id) => set({ label_id: id, label_name: displayText(choices.find((l) => l.label_id === id)?.label_name, '') }),
            }}
            label="Label"
            options={choices.map((l) => ({ value: displayText(l.label_id, ''), label: displayText(l.label_name) }))}
          />
          <SelectInput
            field={{ value: edited.solution_analysis_type, onChange: (v) => set({ solution_analysis_type: v }) }}
            label="Solution Analysis Type"
            options={SOLUTION_TYPES.map((t) => ({ value: t, label: t }))}
          />
          <TextField
            fullWidth
            label="Variable Value"
            value={constant ? edited.variable_value : ''}
            disabled={!constant}
            onChange={(e) => {
              const kept = mappingValueInput(e.target.value);
              if (kept !== null) set({ variable_value: kept });
            }}
            slotProps={{ htmlInput: { inputMode: 'decimal' } }}
          />
        </Stack>
      </DialogContent>
      <DialogActions>
        <Button onClick={onClose}>Cancel</Button>
        <Button variant="contained" disabled={!canSaveMapping(edited)} onClick={() => onSave(edited)}>
          Save
        </Button>
      </DialogActions>
    </Dialog>
  );
}

export interface EquationStepProps {
  equation: EquationController;
  editing: boolean;
  onTest(): void;
  /** The template's own equation id (empty for a template without one). */
  templateEquationId: string;
}

export function EquationStep({ equation, editing, onTest, templateEquationId }: EquationStepProps) {
  const [open, setOpen] = useState<VariableMapping | null>(null);
  const onEdit = useCallback((row: VariableMapping) => setOpen(row), []);
  const { saveMapping } = equation;
  return (
    <Stack spacing={2}>
      <TextField
        fullWidth
        label="Equation"
        value={equation.formula}
        disabled={!editing}
        multiline
        minRows={2}
        onChange={(e) => equation.setFormula(e.target.value)}
      />
      <Stack direction="row" spacing={1}>
        {editing && (
          <Button variant="contained" onClick={equation.check} disabled={equation.busy}>
            Check Equation Syntax
          </Button>
        )}
        <Button variant="outlined" onClick={onTest}>
          Test Equation
        </Button>
      </Stack>
      <Typography variant="caption" color="text.secondary">
        Use symbols like +, -, *, / to build the equation.
      </Typography>
      <Box>
        <Typography variant="subtitle1" sx={{ fontWeight: 700, mb: 1 }}>
          Variable Mapping
        </Typography>
        <MappingTable rows={equation.mappings} onEdit={editing ? onEdit : undefined} />
      </Box>
      {editing && (
        <Box>
          <Button variant="contained" color="success" onClick={() => equation.save(templateEquationId)} disabled={equation.busy}>
            Save Equation
          </Button>
        </Box>
      )}
      {open && (
        <MappingDialog
          row={open}
          onClose={() => setOpen(null)}
          onSave={(row) => {
            saveMapping(row);
            setOpen(null);
          }}
        />
      )}
    </Stack>
  );
}
