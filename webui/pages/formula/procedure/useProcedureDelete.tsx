// Deleting a procedure of the working formula, from the formula detail and the procedure list:
// the table goes back to its first page whatever the service answers, and a refusal keeps the
// question open.
import { Typography } from '@mui/material';
import { useDeleteConfirm, type ListController } from '../../../core/list/index.ts';
import type { WriteNotices } from '../../../core/notices/index.ts';
import { FormulaProcedureService, type FormulaProcedure } from '../../../core/services/FormulaProcedureService.ts';
import { fieldText } from '../../../core/ui/displayText.ts';
import type { FormulaContext } from '../context.ts';

const DELETE: WriteNotices = {
  serverError: 'Failed to delete data formula procedure',
  networkError: 'Failed to delete data formula procedure',
  failureFrom: 'data',
};

export function useProcedureDelete(list: ListController<FormulaProcedure>, ctx: FormulaContext) {
  return useDeleteConfirm<FormulaProcedure>({
    list: {
      write: async (call, texts) => {
        const result = await list.write(call, texts);
        // A saved delete reads the first page already; a refused or failed one reads it too.
        if (!result.ok) list.reloadFirstPage();
        return result;
      },
    },
    call: (row) =>
      FormulaProcedureService.deleteFormulaProcedure({
        factory_id: ctx.factoryId,
        formula_id: ctx.formulaId,
        procedure_id: fieldText(row.procedure_id),
        user_id: ctx.userId,
      }),
    notices: DELETE,
    keepOpenOnFailure: true,
    texts: (row) => ({
      kind: 'procedure',
      intro: 'You are about to delete this data:',
      values: [],
      content: <Typography sx={{ fontWeight: 700 }}>{`${ctx.formulaId} - ${fieldText(row.procedure_id)}`}</Typography>,
      question: 'Are you sure to delete this data?',
      actionLabel: 'Yes',
      cancelLabel: 'No',
    }),
  });
}
