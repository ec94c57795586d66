// "Template Process": the group's rows in run order, each with its purpose and injections, put in
// order by dragging while "Edit Order" is on.
import { memo, useMemo, useState } from 'react';
import { Box, Button, Stack, Typography } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import DeleteIcon from '@mui/icons-material/Delete';
import SwapVertIcon from '@mui/icons-material/SwapVert';
import VisibilityIcon from '@mui/icons-material/Visibility';
import { SortableRows } from '../../../core/dnd/index.ts';
import { col, ValueChip } from '../../../core/list/columns.tsx';
import { RowAction } from '../../../core/list/RowAction.tsx';
import type { GroupRow } from '../../../core/services/TemplateProcessService.ts';
import { CellInput } from '../../../core/ui/CellInput.tsx';
import type { Column } from '../../../core/ui/PagedTable.tsx';
import { RowsTable } from '../../../core/ui/RowsTable.tsx';
import { displayText, fieldText } from '../../../core/ui/displayText.ts';
import { PURPOSES, rowKey, type RowAddress } from './groupRows.ts';
import { PurposeCell } from './PurposeCell.tsx';
import type { ScreenMode } from './TemplateDialogs.tsx';

export interface TemplateRowsTabProps {
  mode: ScreenMode;
  rows: GroupRow[];
  editable: boolean;
  /** "Add QC HPLC Template" may open (the product block is complete, the screen editable). */
  canAdd: boolean;
  onAdd(): void;
  onView(row: GroupRow): void;
  onPurpose(at: RowAddress, purpose: string): void;
  onInjections(at: RowAddress, total: string): void;
  onDelete(at: RowAddress): void;
  onMove(from: number, to: number): void;
}

const leadColumns: Column<GroupRow>[] = [
  col<GroupRow>('group_order_num', 'Order', (v) => <ValueChip value={v} />),
  col<GroupRow>('template_id', 'Template'),
  col<GroupRow>('sample_id', 'Sample ID'),
  col<GroupRow>('solution_analysis_type', 'Analysis Type'),
];

// While ordering the row's values are plain text: a drag redraws every row it passes.
const orderColumns: Column<GroupRow>[] = [
  ...leadColumns,
  col<GroupRow>('purpose_of_injection', 'Purpose'),
  col<GroupRow>('total_injection', 'Total Injection'),
];

function TipLine({ mode }: { mode: ScreenMode }) {
  const tail = (
    <>
      <b>Total Injection(s)</b>
      {' to 0 to skip the process for a specific '}
      <b>Sample ID</b>
      {'. Each'} <b>Sample ID</b>
      {' represents the same vial.'}
    </>
  );
  return (
    <Typography variant="body2" color="text.secondary" sx={{ mt: 2 }}>
      {mode === 'add' ? (
        <>
          {'* Set '}
          {tail}
        </>
      ) : (
        <>
          {'💡 '}
          <b>Tip:</b>
          {' Set'} {tail}
        </>
      )}
    </Typography>
  );
}

export const TemplateRowsTab = memo(function TemplateRowsTab({ mode, rows, editable, canAdd, onAdd, onView, onPurpose, onInjections, onDelete, onMove }: TemplateRowsTabProps) {
  const [ordering, setOrdering] = useState(false);
  const sorting = ordering && editable && rows.length > 0;

  // Stable while only the rows change, so a typed value redraws its own row alone.
  const columns = useMemo<Column<GroupRow>[]>(
    () => [
      ...leadColumns,
      {
        id: 'purpose',
        label: 'Purpose',
        render: (r) => (
          <PurposeCell value={fieldText(r.purpose_of_injection)} options={PURPOSES} disabled={!editable} label={`Purpose ${displayText(r.group_order_num)}`} onChange={(v) => onPurpose(r, v)} />
        ),
      },
      {
        id: 'injection',
        label: 'Total Injection',
        width: 140,
        render: (r) => (
          <CellInput value={r.total_injection} number={{ decimals: 0 }} disabled={!editable} label={`Total Injection ${displayText(r.group_order_num)}`} onChange={(v) => onInjections(r, v)} />
        ),
      },
      {
        id: 'actions',
        label: 'Actions',
        render: (r) => (
          <Stack direction="row">
            <RowAction label="View Details" icon={<VisibilityIcon />} onClick={() => onView(r)} />
            <RowAction label="Delete" icon={<DeleteIcon />} color="error" disabled={!editable} onClick={() => onDelete(r)} />
          </Stack>
        ),
      },
    ],
    [editable, onPurpose, onInjections, onView, onDelete],
  );

  const emptyLine = mode === 'add' ? 'Click "Add Template Process" to start building your group template' : 'Start by adding template processes to your group';
  const empty = (
    <Box sx={{ py: 4 }}>
      <Typography variant="subtitle1">No templates added yet</Typography>
      <Typography variant="body2" color="text.secondary">
        {emptyLine}
      </Typography>
    </Box>
  );

  return (
    <Box>
      <Stack direction="row" spacing={1} sx={{ alignItems: 'center', mb: 2 }}>
        <Typography variant="h6" sx={{ flexGrow: 1 }}>
          Selected Template Process
        </Typography>
        <Button variant="outlined" startIcon={<SwapVertIcon />} onClick={() => setOrdering((o) => !o)} disabled={!editable || rows.length === 0}>
          {sorting ? 'Finish Order' : 'Edit Order'}
        </Button>
        <Button variant="contained" startIcon={<AddIcon />} onClick={onAdd} disabled={!canAdd || sorting}>
          Add QC HPLC Template
        </Button>
      </Stack>
      {sorting ? (
        <SortableRows<GroupRow> rows={rows} rowKey={rowKey} columns={orderColumns} onMove={(_, from, to) => onMove(from, to)} handleAt="end" handleHeader="Actions" size="small" memoRows />
      ) : (
        <RowsTable<GroupRow> columns={columns} rows={rows} rowKey={rowKey} label="Selected Template Process" empty={empty} memoRows fixedLayout />
      )}
      <TipLine mode={mode} />
    </Box>
  );
});
