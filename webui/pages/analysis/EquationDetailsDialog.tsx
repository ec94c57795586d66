// "Equation Calculation Details": the last evaluation of the test equation for one run order.
import { Box, Button, Chip, Dialog, DialogActions, DialogContent, DialogTitle, Divider, Typography } from '@mui/material';
import type { LastCalculation } from '../../core/services/QcService.ts';
import type { Column } from '../../core/ui/PagedTable.tsx';
import { ReadOnlyFields } from '../../core/ui/ReadOnlyFields.tsx';
import { RowsTable } from '../../core/ui/RowsTable.tsx';
import { displayText } from '../../core/ui/displayText.ts';
import { indonesianDate, labelColour, text, variableValue } from './analysis.ts';

type Variable = NonNullable<LastCalculation['variable_mappings']>[number];

const variableColumns: Column<Variable>[] = [
  { id: 'variable', label: 'Variable', render: (v) => displayText(v.variable) },
  { id: 'variable_description', label: 'Description', render: (v) => displayText(v.variable_description) },
  {
    id: 'variable_label_name',
    label: 'Label',
    render: (v) => <Chip size="small" color={labelColour(v.variable_label_id)} label={displayText(v.variable_label_name)} />,
  },
  { id: 'variable_value', label: 'Value', render: (v) => variableValue(v.variable_value) },
];

/** The answer holds a calculation when its `data` names anything at all. */
export function hasCalculation(details: LastCalculation | null): boolean {
  const data = details?.data;
  return typeof data === 'object' && data !== null && Object.values(data).some((v) => text(v) !== '');
}

export interface EquationDetailsDialogProps {
  open: boolean;
  /** The run order of the row opened. */
  order: string;
  details: LastCalculation | null;
  onClose(): void;
}

export function EquationDetailsDialog({ open, order, details, onClose }: EquationDetailsDialogProps) {
  const data = details?.data ?? null;
  const variables = Array.isArray(details?.variable_mappings) ? details.variable_mappings.filter((v) => typeof v === 'object' && v !== null) : [];
  const calculatedAt = text(data?.calculated_at);
  return (
    <Dialog open={open} onClose={onClose} maxWidth="md" fullWidth>
      <DialogTitle>
        Equation Calculation Details
        <Typography variant="body2" color="text.secondary">
          {`Group Order ${order} • ${calculatedAt ? indonesianDate(calculatedAt) : 'N/A'}`}
        </Typography>
      </DialogTitle>
      <DialogContent dividers>
        {hasCalculation(details) && data ? (
          <Box sx={{ display: 'flex', flexDirection: 'column', gap: 2 }}>
            <ReadOnlyFields
              fields={[
                { label: 'Analysis ID', value: data.analysis_id },
                { label: 'Group Order', value: data.group_order_num },
                { label: 'Template ID', value: data.template_id },
                { label: 'Equation ID', value: data.equation_id },
                { label: 'Calculated At', value: calculatedAt || 'N/A' },
                { label: 'User ID', value: data.user_id },
              ]}
            />
            <Box>
              <Typography variant="subtitle2">Equation Formula</Typography>
              <Typography sx={{ fontFamily: 'monospace' }}>{text(data.equation) || 'No equation defined'}</Typography>
            </Box>
            <Box>
              <Typography variant="subtitle2" sx={{ mb: 1 }}>
                Calculation Variables
              </Typography>
              <RowsTable columns={variableColumns} rows={variables} rowKey={(v, i) => `${displayText(v.variable, '')}#${i}`} label="Calculation Variables" />
            </Box>
            <Divider />
            <Box>
              <Typography variant="subtitle2">Final Calculation Result</Typography>
              <Typography variant="body2">Calculated Value:</Typography>
              <Typography variant="body2" color="text.secondary">
                {`Equation: ${text(data.equation)}`}
              </Typography>
              <Typography variant="h5" color="primary">
                {text(data.result) || 'N/A'}
              </Typography>
            </Box>
          </Box>
        ) : (
          <Box sx={{ textAlign: 'center', py: 4 }}>
            <Typography variant="h6">No Equation Details Available</Typography>
            <Typography color="text.secondary">Calculation details will appear here after running the equation</Typography>
          </Box>
        )}
      </DialogContent>
      <DialogActions>
        <Button onClick={onClose}>Close</Button>
      </DialogActions>
    </Dialog>
  );
}
