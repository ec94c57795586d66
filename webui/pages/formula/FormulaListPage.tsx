// /factory/[factoryID]/formula: the working factory's formulas, searched by id as typed; open,
// delete (drafts only), and the ways to the creation form and the generator.
import { useEffect } from 'react';
import { useNavigate } from 'react-router-dom';
import { Button } from '@mui/material';
import AutoModeIcon from '@mui/icons-material/AutoMode';
import DeleteIcon from '@mui/icons-material/Delete';
import VisibilityIcon from '@mui/icons-material/Visibility';
import {
  actionsCol,
  col,
  ListPage,
  readNotices,
  RowAction,
  useDeleteConfirm,
  useListController,
  writeNotices,
  type ListPageTexts,
} from '../../core/list/index.ts';
import { FormulaService, type Formula } from '../../core/services/FormulaService.ts';
import { HandOverKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { fieldText } from '../../core/ui/displayText.ts';
import { PageSizes } from '../../core/ui/paging.ts';
import { formulaPaths, useFormulaContext } from './context.ts';
import { FormulaStatusChip } from './FormulaChip.tsx';
import { FormulaHeader } from './FormulaHeader.tsx';

const TEXTS: ListPageTexts = {
  title: 'FORMULA',
  description: '',
  searchPlaceholder: 'Search by Formula ID',
  plural: 'formulas',
  spinnerTitle: 'Loading Formula...',
  empty: { title: 'No Formulas Found', noneLine: 'No formulas available in this factory' },
};

const READ = readNotices('Formula', { serverError: 'Failed to get data Formula', networkError: 'Failed to get data Formula' });
const DELETE = writeNotices('formula', 'delete', { serverError: 'Failed to delete data formula', networkError: 'Failed to delete data formula' });

const withUnit = (value: unknown, unit: unknown) => `${fieldText(value)} ${fieldText(unit)}`;

export default function FormulaListPage() {
  const navigate = useNavigate();
  const ctx = useFormulaContext();
  const paths = formulaPaths(ctx);
  useEffect(() => sessionStore.removeItem(HandOverKey.formulaId), []);
  const list = useListController<Formula>({
    load: (q) => FormulaService.getAllFormula<Formula>(ctx.factoryId, q.keyword, { page: q.page, limit: q.limit }),
    notices: READ,
    pageSizes: PageSizes.fivesToFifty,
    initialLimit: 10,
    searchResetsLimit: true,
    pagingUsesSearchedKeyword: true,
  });
  const del = useDeleteConfirm<Formula>({
    list,
    call: (row) => FormulaService.deleteFormula({ factory_id: fieldText(row.factory_id), formula_id: fieldText(row.formula_id), user_id: ctx.userId }),
    notices: DELETE,
    texts: (row) => ({
      kind: 'formula',
      intro: 'You are about to delete this data:',
      values: [{ label: 'Factory:', value: fieldText(row.factory_name) }],
      question: 'Are you sure to delete this data?',
      actionLabel: 'Yes',
      cancelLabel: 'No',
    }),
  });
  const open = (row: Formula) => {
    const id = fieldText(row.formula_id);
    sessionStore.setItem(HandOverKey.formulaId, id);
    void navigate(paths.formula(id));
  };

  return (
    <ListPage
      list={list}
      texts={TEXTS}
      header={<FormulaHeader ctx={ctx} title="FORMULA" />}
      upperCaseSearch={false}
      rowKey={(row) => fieldText(row.formula_id)}
      searchActions={
        <Button variant="outlined" startIcon={<AutoModeIcon />} onClick={() => void navigate(paths.generate)}>
          Generate
        </Button>
      }
      add={{ label: 'Add', onAdd: () => void navigate(paths.add) }}
      confirms={[del.confirm]}
      columns={[
        col<Formula>('formula_id', 'Formula ID'),
        col<Formula>('formula_name', 'Formula Name'),
        col<Formula>('expected_result', 'Expected Result', (v, row) => withUnit(v, row.pack_name)),
        col<Formula>('weight_per_unit', 'Weight per Unit', (v, row) => withUnit(v, row.weight_unit_name)),
        col<Formula>('formula_status', 'Formula Status', (v) => <FormulaStatusChip status={v} />),
        actionsCol<Formula>(
          (row) => (
            <>
              <RowAction label="Open Formula" icon={<VisibilityIcon />} onClick={() => open(row)} />
              <RowAction
                label="Delete Formula"
                icon={<DeleteIcon />}
                color="error"
                disabled={row.formula_status !== 'DRAFT'}
                onClick={() => del.ask(row)}
              />
            </>
          ),
          { label: 'Action' },
        ),
      ]}
    />
  );
}
