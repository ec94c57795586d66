import { Typography } from '@mui/material';
import type { Column } from '../../../core/ui/PagedTable.tsx';
import { RowsTable } from '../../../core/ui/RowsTable.tsx';
import { displayText } from '../../../core/ui/displayText.ts';
import { columnInstructions, columnMatches, columnNotesClass, columnSummary } from '../columns.ts';
import { type DetailRow, field } from '../detailRows.ts';
import { type CheckDialogProps, CheckFrame, ConfirmOrSetting, LinesAlert, SectionCard } from './parts.tsx';

const text = (key: string) => (r: DetailRow) => displayText(field(r, key));

const currentColumns: Column<DetailRow>[] = [
  { id: 'position', label: 'Position #', render: text('position_num') },
  { id: 'barcode', label: 'Column Barcode', render: text('curr_estimated_value') },
  { id: 'status', label: 'Status', render: (r) => displayText(field(r, 'status').toUpperCase()) },
  { id: 'notes', label: 'Notes / Validation', render: text('notes') },
];

const requiredColumns: Column<DetailRow>[] = [
  { id: 'group', label: 'Group #', render: text('group_order_num') },
  { id: 'id', label: 'Column ID', render: text('hplc_column_id') },
  { id: 'barcode', label: 'Column Barcode', render: text('hplc_column_barcode_value') },
  { id: 'position', label: 'Position #', render: text('hplc_column_position_num') },
  { id: 'name', label: 'Column Name / Description', render: text('hplc_column_name') },
];

export function ColumnDialog(props: CheckDialogProps) {
  const { indicator, finding, onClose } = props;
  const { current, setting } = finding;
  const summary = columnSummary(current, setting, finding.status);
  return (
    <CheckFrame
      indicator={indicator}
      onClose={onClose}
      subtitle={`${finding.message || 'Check column readiness on auto-changer column machine'} • ${current.length} positions scanned`}
      actions={<ConfirmOrSetting {...props} />}
    >
      <SectionCard title="CURRENT COLUMN SETUP" chip={`${current.length} positions`}>
        <RowsTable
          label="Current Column Setup"
          columns={currentColumns}
          rows={current}
          rowKey={(_, i) => String(i)}
          rowTone={(r) => {
            const cls = columnNotesClass(field(r, 'notes'));
            return cls === 'neutral' ? undefined : cls;
          }}
        />
      </SectionCard>
      <SectionCard title="REQUIRED COLUMNS FOR ANALYSIS" chip={`${setting.length} groups`}>
        <RowsTable
          label="Required Columns For Analysis"
          columns={requiredColumns}
          rows={setting}
          rowKey={(_, i) => String(i)}
          rowTone={(r) => (columnMatches(r, current) ? 'success' : 'warning')}
        />
      </SectionCard>
      <LinesAlert severity={summary.severity} title={summary.title} lines={[summary.text]}>
        {summary.note && <Typography variant="body2">{summary.note}</Typography>}
      </LinesAlert>
      <LinesAlert severity="info" title="📋 Column Setup Instructions" lines={columnInstructions(current, setting)} />
    </CheckFrame>
  );
}
