// "Prev Procedure" and "Next Procedure" of the procedure detail, and the replacement of the
// previous procedure: the chosen row stands in the card while it is confirmed; "NO" or a refusal
// puts the current one back.
import { useState, type ReactNode } from 'react';
import { useNavigate } from 'react-router-dom';
import { Button, Card, CardContent, Dialog, DialogActions, DialogContent, DialogTitle, Stack, Typography } from '@mui/material';
import SwapHorizIcon from '@mui/icons-material/SwapHoriz';
import { useChoices, type ChoicesController } from '../../../core/form/index.ts';
import type { ReadNotices, WriteNotices } from '../../../core/notices/index.ts';
import { writeResult } from '../../../core/services/envelope.ts';
import { FormulaProcedureService, type NeighbourProcedure } from '../../../core/services/FormulaProcedureService.ts';
import { FormulaService } from '../../../core/services/FormulaService.ts';
import { ConfirmDialog, useConfirm } from '../../../core/ui/confirm.tsx';
import { fieldText } from '../../../core/ui/displayText.ts';
import { ModalSpinner } from '../../../core/ui/ModalSpinner.tsx';
import { notify } from '../../../core/ui/notify.tsx';
import type { Column } from '../../../core/ui/PagedTable.tsx';
import { RowsTable } from '../../../core/ui/RowsTable.tsx';
import { formulaPaths, type FormulaContext } from '../context.ts';
import { pair, replaceRefusal, replacementLabel } from './procedureRules.ts';

const PREV: ReadNotices = {
  success: 'Success get data formula procedure prev',
  serverError: 'Failed to get data formula procedure prev',
  networkError: 'Failed to get data formula procedure prev',
  notFoundCase: false,
};
const NEXT: ReadNotices = {
  success: 'Success get data formula procedure next',
  serverError: 'Failed to get data formula procedure next',
  networkError: 'Failed to get data formula procedure next',
  notFoundCase: false,
};
const ALLOWED: ReadNotices = {
  success: 'Success get data allowed prev procedure',
  serverError: 'Failed to get data allowed prev procedure',
  networkError: 'Failed to get data allowed prev procedure',
  notFoundCase: false,
};
const REPLACE: WriteNotices = { networkError: 'Failed to replace prev procedure', failureFrom: 'data' };

export interface Neighbours {
  prev: ChoicesController<NeighbourProcedure>;
  next: ChoicesController<NeighbourProcedure>;
}

/** The two reads, started by the procedure detail after its other reads (next, then previous). */
export function useNeighbours(ctx: FormulaContext): Neighbours {
  const next = useChoices<NeighbourProcedure>({
    load: () => FormulaProcedureService.getFormulaProcedureNext(ctx.factoryId, ctx.formulaId, ctx.procedureId),
    notices: NEXT,
    autoLoad: false,
  });
  const prev = useChoices<NeighbourProcedure>({
    load: () => FormulaProcedureService.getFormulaProcedurePrev(ctx.factoryId, ctx.formulaId, ctx.procedureId),
    notices: PREV,
    autoLoad: false,
  });
  return { prev, next };
}

const COLUMNS: Column<NeighbourProcedure>[] = [
  { id: 'id', label: 'Procedure ID', render: (p) => fieldText(p.procedure_id) },
  { id: 'type', label: 'Process Type', render: (p) => pair(p.process_type_id, p.process_type_name) },
  { id: 'holder', label: 'Holder', render: (p) => pair(p.holder_id, p.holder_name) },
  { id: 'machine', label: 'Machine', render: (p) => pair(p.machine_id, p.machine_name) },
];

function NeighbourCard({ title, rows, action }: { title: string; rows: readonly NeighbourProcedure[]; action?: ReactNode }) {
  return (
    <Card sx={{ mb: 3 }}>
      <CardContent>
        <Stack direction="row" sx={{ alignItems: 'center', mb: 2 }}>
          <Typography variant="h6" sx={{ flexGrow: 1 }}>
            {title}
          </Typography>
          {action}
        </Stack>
        <RowsTable columns={COLUMNS} rows={rows} rowKey={(p, i) => `${fieldText(p.procedure_id)}-${i}`} label={title} empty="-" />
      </CardContent>
    </Card>
  );
}

export function ProcedureNeighbours({ ctx, neighbours, processTypeId }: { ctx: FormulaContext; neighbours: Neighbours; processTypeId: string }) {
  const navigate = useNavigate();
  const { prev, next } = neighbours;
  const [picking, setPicking] = useState(false);
  // The replacement being confirmed; the card shows it until it is saved or declined.
  const [chosen, setChosen] = useState<NeighbourProcedure | null>(null);
  const [saving, setSaving] = useState(false);
  const allowed = useChoices<NeighbourProcedure>({
    load: () => FormulaService.getAllowedPrevProcedure(ctx.factoryId, ctx.formulaId, ctx.classificationId, processTypeId),
    notices: ALLOWED,
    autoLoad: false,
  });
  const confirm = useConfirm();

  const replace = async (row: NeighbourProcedure) => {
    setSaving(true);
    const result = await writeResult(
      (async () =>
        FormulaService.replacePrevProcedure({
          factory_id: ctx.factoryId,
          formula_id: ctx.formulaId,
          prev_id: fieldText(prev.options[0]?.procedure_id),
          new_prev_id: fieldText(row.procedure_id),
          procedure_id: ctx.procedureId,
          user_id: ctx.userId,
        }))(),
      REPLACE,
    );
    setSaving(false);
    if (result.ok) {
      if (result.notice) notify(result.notice.kind, result.notice.text);
      void navigate(formulaPaths(ctx).procedures);
      return;
    }
    notify('error', result.reason === 'network' ? result.text : replaceRefusal(result.body));
    setChosen(null);
  };
  const choose = (row: NeighbourProcedure) => {
    setChosen(row);
    setPicking(false);
    confirm.ask({
      title: 'You have entered a new Prev Procedure',
      content: <Typography sx={{ fontWeight: 700 }}>{replacementLabel(row)}</Typography>,
      question: 'Are you sure to replace and save the data?',
      actionLabel: 'YES',
      cancelLabel: 'NO',
      onConfirm: () => replace(row),
      onCancel: () => setChosen(null),
    });
  };

  return (
    <>
      <NeighbourCard
        title="Prev Procedure"
        rows={chosen ? [chosen] : prev.options}
        action={
          <Button
            variant="contained"
            startIcon={<SwapHorizIcon />}
            disabled={!processTypeId}
            onClick={() => {
              setPicking(true);
              allowed.reload();
            }}
          >
            Replace
          </Button>
        }
      />
      <NeighbourCard title="Next Procedure" rows={next.options} />
      <Dialog open={picking} onClose={() => setPicking(false)} maxWidth="md" fullWidth>
        <DialogTitle>PREV PROCEDURE</DialogTitle>
        <DialogContent>
          <RowsTable
            columns={[
              ...COLUMNS,
              {
                id: 'action',
                label: 'Action',
                render: (p) => (
                  <Button size="small" variant="outlined" onClick={() => choose(p)}>
                    CHOOSE
                  </Button>
                ),
              },
            ]}
            rows={allowed.options}
            rowKey={(p, i) => `${fieldText(p.procedure_id)}-${i}`}
            label="Allowed Prev Procedures"
            empty={allowed.loading ? 'Loading...' : 'No procedure can come before this one'}
          />
        </DialogContent>
        <DialogActions>
          <Button onClick={() => setPicking(false)}>Close</Button>
        </DialogActions>
      </Dialog>
      <ConfirmDialog controller={confirm} />
      <ModalSpinner open={prev.loading || next.loading || allowed.loading || saving} title="Loading Formula Procedure..." />
    </>
  );
}
