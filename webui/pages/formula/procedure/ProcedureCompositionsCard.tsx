// "Procedure Compositions" of the procedure detail: the ingredients shared out to this procedure,
// each opened or deleted here, and the way to add one.
import { useNavigate } from 'react-router-dom';
import { Box, Button, Card, CardContent, Stack, Typography } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import VisibilityIcon from '@mui/icons-material/Visibility';
import { DeleteRowButton, ListTable, readNotices, RowAction, useDeleteConfirm, useListController, type ListController } from '../../../core/list/index.ts';
import type { WriteNotices } from '../../../core/notices/index.ts';
import { FormulaProcedureService, type ProcedureComposition } from '../../../core/services/FormulaProcedureService.ts';
import { HandOverKey } from '../../../core/session/keys.ts';
import { sessionStore } from '../../../core/session/sessionStore.ts';
import { ConfirmDialog } from '../../../core/ui/confirm.tsx';
import { fieldText } from '../../../core/ui/displayText.ts';
import type { Column } from '../../../core/ui/PagedTable.tsx';
import { PageSizes } from '../../../core/ui/paging.ts';
import { formulaPaths, type FormulaContext } from '../context.ts';
import { pair } from './procedureRules.ts';

const READ = readNotices('procedure compositions', {
  notFound: 'Procedure Compositions not found',
  serverError: 'Failed to get data procedure compositions',
  networkError: 'Failed to get data procedure compositions',
});
const DELETE: WriteNotices = {
  serverError: 'Failed to delete data procedure composition',
  networkError: 'Failed to delete data procedure composition',
  failureFrom: 'data',
};

/** The card's list, read when the procedure detail asks (after the procedure itself). */
export function useProcedureCompositions(ctx: FormulaContext): ListController<ProcedureComposition> {
  return useListController<ProcedureComposition>({
    load: (q) => FormulaProcedureService.getProcedureCompositions<ProcedureComposition>(ctx.factoryId, ctx.formulaId, ctx.procedureId, { page: q.page, limit: q.limit }),
    notices: READ,
    pageSizes: PageSizes.fives,
    autoLoad: false,
  });
}

const withUnit = (value: unknown, unit: unknown) => `${fieldText(value)} ${fieldText(unit)}`;

export function ProcedureCompositionsCard({ ctx, list }: { ctx: FormulaContext; list: ListController<ProcedureComposition> }) {
  const navigate = useNavigate();
  const paths = formulaPaths(ctx);
  const del = useDeleteConfirm<ProcedureComposition>({
    list,
    call: (row) =>
      FormulaProcedureService.deleteProcedureComposition({
        factory_id: ctx.factoryId,
        formula_id: ctx.formulaId,
        procedure_id: ctx.procedureId,
        ingredient_sku: fieldText(row.ingredient_sku),
      }),
    notices: DELETE,
    keepOpenOnFailure: true,
    texts: (row) => ({
      kind: 'procedure composition',
      intro: 'You are about to delete this data',
      values: [],
      content: (
        <Box sx={{ '& p': { fontWeight: 700 } }}>
          <Typography>{`Ingredient SKU: ${fieldText(row.ingredient_sku)}`}</Typography>
          <Typography>{`Ingredient Name: ${fieldText(row.ingredients_name)}`}</Typography>
          <Typography>{`Weight: ${withUnit(row.weight, row.unit_name)}`}</Typography>
          <Typography>{`Substantial Type: ${fieldText(row.substantial_type)}`}</Typography>
          <Typography>{`Phase Type: ${fieldText(row.phase_type)}`}</Typography>
        </Box>
      ),
      question: 'Are you sure?',
      actionLabel: 'Yes',
      cancelLabel: 'No',
    }),
  });
  const open = (row: ProcedureComposition) => {
    sessionStore.setItem(HandOverKey.ingredientSku, fieldText(row.ingredient_sku));
    void navigate(paths.procedureComposition);
  };
  const columns: Column<ProcedureComposition>[] = [
    { id: 'ingredient', label: 'Ingredients', render: (r) => pair(r.ingredient_sku, r.ingredients_name) },
    { id: 'type', label: 'Substantial Type', render: (r) => fieldText(r.substantial_type) },
    { id: 'phase', label: 'Phase Type', render: (r) => fieldText(r.phase_type) },
    { id: 'weight', label: 'Weight', render: (r) => withUnit(r.weight, r.unit_name) },
    {
      id: 'action',
      label: 'Action',
      render: (r) => (
        <>
          <RowAction label="Open Composition" icon={<VisibilityIcon />} onClick={() => open(r)} />
          <DeleteRowButton del={del} row={r} label="Delete Composition" />
        </>
      ),
    },
  ];
  return (
    <Card sx={{ mb: 3 }}>
      <CardContent>
        <Stack direction="row" sx={{ alignItems: 'center', mb: 2 }}>
          <Typography variant="h6" sx={{ flexGrow: 1 }}>
            Procedure Compositions
          </Typography>
          <Button variant="contained" startIcon={<AddIcon />} onClick={() => void navigate(paths.procedureCompositionAdd)}>
            Add
          </Button>
        </Stack>
        <ListTable list={list} columns={columns} rowKey={(r) => fieldText(r.ingredient_sku)} empty={{ title: 'No Procedure Compositions' }} />
        <ConfirmDialog controller={del.confirm} />
      </CardContent>
    </Card>
  );
}
