import { Box, Chip, Typography } from '@mui/material';
import type { Column } from '../../../core/ui/PagedTable.tsx';
import { RowsTable } from '../../../core/ui/RowsTable.tsx';
import { type DetailRow, field } from '../detailRows.ts';
import { type CheckDialogProps, CheckFrame, ConfirmButton, LinesAlert, SectionCard, useSaveNow } from './parts.tsx';

/** A cleaning row's parameter and value, with the screen's stand-ins for missing ones. */
export function cleaningParameter(row: DetailRow, index: number, fallback: 'Item' | 'Standard'): string {
  return field(row, 'parameter') || field(row, 'solvent_name') || `${fallback} ${index + 1}`;
}

export function cleaningValue(row: DetailRow): string {
  const value = field(row, 'value') || field(row, 'volume') || 'N/A';
  const purity = field(row, 'purity');
  return purity ? `${value} (${purity})` : value;
}

const currentColumns: Column<DetailRow>[] = [
  { id: 'parameter', label: 'Parameter', render: (r, i) => cleaningParameter(r, i, 'Item') },
  { id: 'value', label: 'Value', render: (r) => cleaningValue(r) },
  { id: 'status', label: 'Status', render: () => <Chip size="small" color="info" label="Current" /> },
];

const requiredColumns: Column<DetailRow>[] = [
  { id: 'parameter', label: 'Parameter', render: (r, i) => cleaningParameter(r, i, 'Standard') },
  { id: 'value', label: 'Required Value', render: (r) => cleaningValue(r) },
  { id: 'action', label: 'Action', render: () => <Chip size="small" color="warning" label="Required" /> },
];

const PROCEDURE = ['1. Rinse with distilled water', '2. Clean with 70% ethanol solution', '3. Dry with lint-free cloth', '4. Verify no residue remains'];

export function CleaningDialog(props: CheckDialogProps) {
  const { indicator, finding, onClose } = props;
  const { saving, save } = useSaveNow(props);
  const warn = finding.status === 'WARN';
  return (
    <CheckFrame
      indicator={indicator}
      onClose={onClose}
      subtitle={finding.message || 'Confirm revolver cleaning status before proceeding'}
      actions={<ConfirmButton label={warn ? 'Confirm Cleaned' : 'Mark as Resolved'} onClick={save} disabled={saving} />}
    >
      <Box>
        <Typography variant="subtitle1" sx={{ fontWeight: 700 }}>
          {warn ? '⚠️ Cleaning Verification Required' : '❌ Cleaning Issue Detected'}
        </Typography>
        <Typography variant="body2">Please confirm that the revolver has been properly cleaned according to standard procedure</Typography>
      </Box>
      {finding.current.length > 0 && (
        <SectionCard title="Current Cleaning Status">
          <RowsTable label="Current Cleaning Status" columns={currentColumns} rows={finding.current} rowKey={(_, i) => String(i)} />
        </SectionCard>
      )}
      {finding.setting.length > 0 && (
        <SectionCard title="Required Cleaning Standards">
          <RowsTable label="Required Cleaning Standards" columns={requiredColumns} rows={finding.setting} rowKey={(_, i) => String(i)} />
        </SectionCard>
      )}
      <LinesAlert
        severity={warn ? 'warning' : 'error'}
        title={warn ? '⚠️ IMPORTANT' : '❌ ACTION REQUIRED'}
        lines={[finding.message || 'Please ensure revolvers have been cleansed to avoid cross contamination']}
      />
      <LinesAlert severity="info" title="🧽 Recommended Cleaning Procedure" lines={PROCEDURE} />
    </CheckFrame>
  );
}
