// "Trial Formula Composition": the trial's ingredients with their weights.
import { memo, useMemo } from 'react';
import { Box, IconButton, Tooltip } from '@mui/material';
import EditIcon from '@mui/icons-material/Edit';
import type { TrialCompositionLine } from '../../core/services/InstructionArduinoService.ts';
import type { Column } from '../../core/ui/PagedTable.tsx';
import { displayText } from '../../core/ui/displayText.ts';
import { RowsTable } from '../../core/ui/RowsTable.tsx';
import { zeroIfEmpty } from './trialRules.ts';

export interface TrialCompositionTableProps {
  lines: readonly TrialCompositionLine[];
  /** The instruction trial shows the sub-component, "Position No" and the changed result weight. */
  variant: 'instruction' | 'formula';
  /** Without it the edit buttons show disabled. */
  onEdit?: (line: TrialCompositionLine) => void;
}

const amount = (v: unknown, line: TrialCompositionLine) => `${zeroIfEmpty(v)} ${displayText(line.unit_name, '')}`;

export const TrialCompositionTable = memo(function TrialCompositionTable({ lines, variant, onEdit }: TrialCompositionTableProps) {
  const columns = useMemo(() => {
    const cols: Column<TrialCompositionLine>[] = [{ id: 'header', label: 'Header ID', render: (l) => displayText(l.header_id) }];
    if (variant === 'instruction') cols.push({ id: 'sub', label: 'Sub Component', render: (l) => displayText(l.sub_component_type_name) });
    cols.push(
      { id: 'sku', label: 'Ingredient SKU', render: (l) => displayText(l.ingredient_sku) },
      { id: 'name', label: 'Ingredient Name', render: (l) => displayText(l.ingredients_name) },
      { id: 'type', label: 'Substantial Type', render: (l) => displayText(l.substantial_type) },
      { id: 'position', label: variant === 'instruction' ? 'Position No' : 'Dispenser Position', render: (l) => zeroIfEmpty(l.position_num) },
      { id: 'weight', label: 'Weight', render: (l) => amount(l.weight, l) },
      { id: 'expected', label: 'Expected Weight', render: (l) => amount(l.expected_weight, l) },
      {
        id: 'result',
        label: 'Result Weight',
        render: (l) =>
          variant === 'instruction' && l.hasChanged ? (
            <Box component="span" sx={{ fontWeight: 700, color: 'text.secondary' }}>
              {amount(l.result_weight, l)}
            </Box>
          ) : (
            amount(l.result_weight, l)
          ),
      },
      {
        id: 'action',
        label: 'Action',
        render: (l) => (
          <Tooltip title="Edit">
            <span>
              <IconButton size="small" aria-label={`Edit ${displayText(l.ingredient_sku, '')}`} disabled={!onEdit} onClick={onEdit ? () => onEdit(l) : undefined}>
                <EditIcon fontSize="small" />
              </IconButton>
            </span>
          </Tooltip>
        ),
      },
    );
    return cols;
  }, [variant, onEdit]);
  return (
    <RowsTable
      label="Trial Formula Composition"
      columns={columns}
      rows={lines}
      rowKey={(l, i) => `${displayText(l.header_id, '')}-${displayText(l.ingredient_sku, '')}-${i}`}
      empty="No Formula Composition"
    />
  );
});
