// The component types a group lists, with "Remove Component" while they may change.
import type { ReactNode } from 'react';
import { Box, Button, Typography } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import DeleteIcon from '@mui/icons-material/Delete';
import { RowAction, ValueChip } from '../../core/list/index.ts';
import type { GroupComponent } from '../../core/services/GroupArduinoService.ts';
import { displayText } from '../../core/ui/displayText.ts';
import { RowsTable } from '../../core/ui/RowsTable.tsx';
import { componentKey } from './groupForm.ts';

export interface GroupComponentsTableProps {
  components: readonly GroupComponent[];
  /** Without it the list is shown only (no actions, no add button in the empty table). */
  onRemove?(component: GroupComponent): void;
  onAdd?(): void;
  addDisabled?: boolean;
  /** The empty table's line under "No Components Added". */
  emptyLine: ReactNode;
}

export function GroupComponentsTable({ components, onRemove, onAdd, addDisabled, emptyLine }: GroupComponentsTableProps) {
  return (
    <RowsTable<GroupComponent>
      label="Associated Components"
      rows={components}
      rowKey={componentKey}
      empty={
        <Box sx={{ py: 3 }}>
          <Typography variant="h6">No Components Added</Typography>
          <Typography variant="body2" color="text.secondary">
            {emptyLine}
          </Typography>
          {onAdd && (
            <Button variant="contained" startIcon={<AddIcon />} onClick={onAdd} disabled={addDisabled} sx={{ mt: 2 }}>
              Add Components
            </Button>
          )}
        </Box>
      }
      columns={[
        { id: 'id', label: 'Component ID', render: (c) => <ValueChip value={c.component_type_id} /> },
        { id: 'name', label: 'Component Name', render: (c) => displayText(c.component_type_name) },
        ...(onRemove
          ? [{ id: 'actions', label: 'Actions', render: (c: GroupComponent) => <RowAction label="Remove Component" icon={<DeleteIcon />} color="error" onClick={() => onRemove(c)} /> }]
          : []),
      ]}
    />
  );
}
