// /factory/[factoryID]/formula/[formulaID]/composition: the weight of each ingredient of the
// formula, edited line by line on the screen and saved whole once the lines add up exactly to
// the weight per unit.
import { useState } from 'react';
import {
  Box,
  Button,
  Card,
  CardContent,
  Dialog,
  DialogActions,
  DialogContent,
  DialogTitle,
  Stack,
  TableCell,
  TableRow,
  TextField,
  Typography,
} from '@mui/material';
import EditIcon from '@mui/icons-material/Edit';
import { NumberInput, useOneRead } from '../../core/form/index.ts';
import { RowAction } from '../../core/list/index.ts';
import { runWrite, type OneNotices, type WriteNotices } from '../../core/notices/index.ts';
import type { FormulaCompositionAnswer, FormulaCompositionLine } from '../../core/services/FormulaService.ts';
import { FormulaService } from '../../core/services/FormulaService.ts';
import { IngredientService } from '../../core/services/IngredientService.ts';
import { ConfirmDialog, useConfirm } from '../../core/ui/confirm.tsx';
import { displayText, fieldText } from '../../core/ui/displayText.ts';
import { ModalSpinner } from '../../core/ui/ModalSpinner.tsx';
import type { Column } from '../../core/ui/PagedTable.tsx';
import { StaticTable } from '../../core/ui/StaticTable.tsx';
import { balanceAfterEdit, balanceOnLoad, canSaveComposition, compositionOf, editCap, withWeight, withinCap } from './balance.ts';
import { useFormulaContext } from './context.ts';
import { FormulaHeader } from './FormulaHeader.tsx';

const LOAD: OneNotices = {
  success: 'Success get data factory ingredient',
  serverError: 'Failed to get data factory ingredient',
  networkError: 'Failed to get data factory ingredient',
  // A formula without lines answers with an error code and no rows: an empty list, no notice.
  notFound: '',
};
const SAVE: WriteNotices = { serverError: 'Failed to save data formula composition', networkError: 'Failed to save data formula composition', failureFrom: 'data' };

const withUnit = (value: unknown, unit: unknown) => `${displayText(value)} ${fieldText(unit)}`;

interface Held {
  /** The answer the lines came from; another answer starts over. */
  source: unknown;
  lines: FormulaCompositionLine[];
  /** A line was edited on the screen: the sum takes the weights as entered. */
  edited: boolean;
}

interface Editing {
  line: FormulaCompositionLine;
  cap: number;
  weight: string;
}

export default function FormulaCompositionPage() {
  const ctx = useFormulaContext();
  const read = useOneRead<FormulaCompositionAnswer>({
    load: () => IngredientService.getIngredientsForFormulaComposition(ctx.factoryId, ctx.formulaId),
    notices: LOAD,
    accept: (v) => compositionOf(v) !== null,
  });
  const answer = compositionOf(read.value);
  const [held, setHeld] = useState<Held>({ source: null, lines: [], edited: false });
  if (held.source !== read.value) setHeld({ source: read.value, lines: answer?.formula_compositions ?? [], edited: false });
  const lines = held.source === read.value ? held.lines : (answer?.formula_compositions ?? []);
  const figures = { weight_per_unit: answer?.weight_per_unit, expected_result: answer?.expected_result };
  const balance = held.edited ? balanceAfterEdit(lines, figures) : balanceOnLoad(lines, figures);
  const unit = answer?.weight_unit_name;

  const [editing, setEditing] = useState<Editing | null>(null);
  const overCap = editing !== null && !withinCap(editing.weight, editing.cap);
  const submitEdit = () => {
    if (!editing) return;
    setHeld((h) => ({ ...h, lines: withWeight(h.lines, editing.line.ingredient_sku, editing.weight), edited: true }));
    setEditing(null);
  };

  const [saving, setSaving] = useState(false);
  const confirm = useConfirm();
  const askSave = () => {
    const data = lines;
    confirm.ask({
      title: 'You are about to update data formula composition',
      question: 'Are you sure?',
      actionLabel: 'YES',
      cancelLabel: 'NO',
      onConfirm: async () => {
        setSaving(true);
        const result = await runWrite(() => FormulaService.saveFormulaComposition({ data }), SAVE);
        setSaving(false);
        if (!result.ok) return false;
        read.reload();
        return undefined;
      },
    });
  };

  const columns: Column<FormulaCompositionLine>[] = [
    { id: 'sku', label: 'Ingredient SKU', render: (l) => fieldText(l.ingredient_sku) },
    { id: 'name', label: 'Ingredient Name', render: (l) => fieldText(l.ingredient_name) },
    { id: 'position', label: 'Dispenser Position', render: (l) => fieldText(l.dispenser_position_no) },
    { id: 'weight', label: 'Weight', render: (l) => withUnit(l.weight, l.unit_name) },
    { id: 'type', label: 'Substantial Type', render: (l) => fieldText(l.substantial_type) },
    { id: 'pct', label: 'Additional Percentage', render: (l) => fieldText(l.additional_pct) },
    { id: 'update', label: 'Last Update', render: (l) => `${fieldText(l.updated_by)} - ${fieldText(l.updated_at)}` },
    {
      id: 'action',
      label: 'Action',
      render: (l) => (
        <RowAction
          label="Edit Weight"
          icon={<EditIcon />}
          onClick={() => setEditing({ line: l, cap: editCap(balance.remaining, l), weight: fieldText(l.weight) })}
        />
      ),
    },
  ];
  const footer = (
    <>
      {(
        [
          ['TOTAL INSERTED', balance.totalInserted, undefined],
          ['REMAINING WEIGHT', balance.remaining, 'success.main'],
          ['TOTAL INSERT PER BATCH', balance.perBatch, undefined],
        ] as const
      ).map(([label, value, color]) => (
        <TableRow key={label}>
          <TableCell colSpan={3} sx={{ fontWeight: 700 }}>
            {label}
          </TableCell>
          <TableCell colSpan={5} sx={{ fontWeight: 700, color }} data-total={label}>
            {withUnit(value, unit)}
          </TableCell>
        </TableRow>
      ))}
    </>
  );

  return (
    <Box>
      <FormulaHeader ctx={ctx} title="FORMULA COMPOSITIONS" formulaLine={`Formula : ${ctx.formulaId}`} />
      <Card sx={{ mb: 3 }}>
        <CardContent>
          <Stack direction={{ xs: 'column', md: 'row' }} spacing={4}>
            <Typography>{`Expected Result: ${withUnit(answer?.expected_result, answer?.pack_name)}`}</Typography>
            <Typography>{`Weight per Unit: ${withUnit(answer?.weight_per_unit, unit)}`}</Typography>
            <Typography>{`Weight per Batch: ${withUnit(answer?.weight_per_batch, unit)}`}</Typography>
          </Stack>
        </CardContent>
      </Card>
      <Card sx={{ mb: 3 }}>
        <CardContent>
          <Typography variant="h6" sx={{ mb: 2 }}>
            Compositions
          </Typography>
          <StaticTable
            columns={columns}
            rows={lines}
            rowKey={(l, i) => `${fieldText(l.ingredient_sku)}-${i}`}
            empty={{ title: 'No Formula Compositions' }}
            footer={footer}
          />
          <Box sx={{ display: 'flex', justifyContent: 'flex-end', mt: 2 }}>
            <Button variant="contained" disabled={!answer || saving || !canSaveComposition(balance, lines)} onClick={askSave}>
              Submit
            </Button>
          </Box>
        </CardContent>
      </Card>
      <Dialog open={editing !== null} onClose={() => setEditing(null)} maxWidth="xs" fullWidth>
        <DialogTitle>EDIT FORMULA COMPOSITION</DialogTitle>
        <DialogContent>
          <Stack spacing={2} sx={{ pt: 1 }}>
            <TextField
              label="Ingredient"
              value={editing ? `${fieldText(editing.line.ingredient_sku)} - ${fieldText(editing.line.ingredient_name)}` : ''}
              slotProps={{ htmlInput: { readOnly: true } }}
              fullWidth
            />
            <TextField label="Substantial Type" value={fieldText(editing?.line.substantial_type)} slotProps={{ htmlInput: { readOnly: true } }} fullWidth />
            <NumberInput
              field={{
                value: editing?.weight ?? '',
                onChange: (weight) => setEditing((e) => (e ? { ...e, weight } : e)),
                error: overCap ? 'Value cannot exceed remaining weight' : undefined,
              }}
              label="Weight"
              unit={fieldText(unit)}
            />
          </Stack>
        </DialogContent>
        <DialogActions>
          <Button onClick={() => setEditing(null)}>Cancel</Button>
          <Button variant="contained" disabled={!editing || overCap || editing.weight.trim() === '' || editing.weight === '.'} onClick={submitEdit}>
            Submit
          </Button>
        </DialogActions>
      </Dialog>
      <ConfirmDialog controller={confirm} />
      <ModalSpinner open={read.loading || saving} title="Loading Formula Composition..." />
    </Box>
  );
}
