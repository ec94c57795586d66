// /factory/[factoryID]/formula/[formulaID]/procedure: the working formula's chain of procedures,
// searched by procedure id as typed; open, delete, and the way to the creation form.
import { useEffect } from 'react';
import { useNavigate } from 'react-router-dom';
import VisibilityIcon from '@mui/icons-material/Visibility';
import { actionsCol, col, DeleteRowButton, ListPage, readNotices, RowAction, useListController, type ListPageTexts } from '../../../core/list/index.ts';
import { FormulaProcedureService, type FormulaProcedure } from '../../../core/services/FormulaProcedureService.ts';
import { HandOverKey } from '../../../core/session/keys.ts';
import { sessionStore } from '../../../core/session/sessionStore.ts';
import { fieldText } from '../../../core/ui/displayText.ts';
import { PageSizes } from '../../../core/ui/paging.ts';
import { formulaPaths, useFormulaContext } from '../context.ts';
import { FormulaHeader } from '../FormulaHeader.tsx';
import { pair, stepText } from './procedureRules.ts';
import { useProcedureDelete } from './useProcedureDelete.tsx';

const TEXTS: ListPageTexts = {
  title: 'FORMULA PROCEDURE',
  description: '',
  searchPlaceholder: 'Search by Procedure ID',
  plural: 'procedures',
  spinnerTitle: 'Loading Formula Procedure...',
  empty: { title: 'No Formula Procedures Found', noneLine: 'No procedures in this formula yet' },
};

const READ = readNotices('Formula Procedure', { serverError: 'Failed to get data Formula Procedure', networkError: 'Failed to get data Formula Procedure' });

export default function ProcedureListPage() {
  const navigate = useNavigate();
  const ctx = useFormulaContext();
  const paths = formulaPaths(ctx);
  useEffect(() => sessionStore.removeItem(HandOverKey.procedureId), []);
  const list = useListController<FormulaProcedure>({
    load: (q) => FormulaProcedureService.getFormulaProcedures<FormulaProcedure>(ctx.factoryId, ctx.formulaId, q.keyword, '', { page: q.page, limit: q.limit }),
    notices: READ,
    pageSizes: PageSizes.fivesToFifty,
    initialLimit: 10,
    searchResetsLimit: true,
    pagingUsesSearchedKeyword: true,
  });
  const del = useProcedureDelete(list, ctx);
  const open = (row: FormulaProcedure) => {
    const id = fieldText(row.procedure_id);
    sessionStore.setItem(HandOverKey.procedureId, id);
    void navigate(paths.procedure(id));
  };

  return (
    <ListPage
      list={list}
      texts={TEXTS}
      header={<FormulaHeader ctx={ctx} title="FORMULA PROCEDURE" formulaLine={`Formula ${ctx.formulaId}`} />}
      upperCaseSearch={false}
      rowKey={(row) => fieldText(row.procedure_id)}
      add={{ label: 'Add', onAdd: () => void navigate(paths.procedureAdd) }}
      confirms={[del.confirm]}
      columns={[
        col<FormulaProcedure>('procedure_id', 'Procedure ID'),
        col<FormulaProcedure>('step_no', 'Step No', (_v, row) => stepText(row)),
        col<FormulaProcedure>('process_type_id', 'Process Type', (v, row) => pair(v, row.process_type_name)),
        col<FormulaProcedure>('holder_id', 'Holder', (v, row) => pair(v, row.holder_name)),
        col<FormulaProcedure>('machine_id', 'Machine', (v, row) => pair(v, row.machine_name)),
        col<FormulaProcedure>('manual_yn', 'Manual Y/N'),
        actionsCol<FormulaProcedure>(
          (row) => (
            <>
              <RowAction label="Open Procedure" icon={<VisibilityIcon />} onClick={() => open(row)} />
              <DeleteRowButton del={del} row={row} label="Delete Procedure" />
            </>
          ),
          { label: 'Action' },
        ),
      ]}
    />
  );
}
