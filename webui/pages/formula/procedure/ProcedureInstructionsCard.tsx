// "Procedure Instructions" of the procedure detail: the instructions the service attached, each
// unfolding into its steps; a step's parameters are edited one by one and sent whole.
import { useState } from 'react';
import { Card, CardContent, IconButton, Tooltip, Typography } from '@mui/material';
import EditIcon from '@mui/icons-material/Edit';
import ExpandLessIcon from '@mui/icons-material/ExpandLess';
import ExpandMoreIcon from '@mui/icons-material/ExpandMore';
import { ListTable, readNotices, useListController, type ListController } from '../../../core/list/index.ts';
import { runWrite, type WriteNotices } from '../../../core/notices/index.ts';
import {
  FormulaProcedureService,
  type ProcedureInstruction,
  type ProcedureInstructionStep,
} from '../../../core/services/FormulaProcedureService.ts';
import type { IndicatorEntry } from '../../../core/services/indicatorEntry.ts';
import { fieldText } from '../../../core/ui/displayText.ts';
import type { Column } from '../../../core/ui/PagedTable.tsx';
import { PageSizes } from '../../../core/ui/paging.ts';
import { RowsTable } from '../../../core/ui/RowsTable.tsx';
import { entriesOf } from '../../../domain/trial/indicatorRules.ts';
import { ParamsListDialog } from '../../../domain/trial/ParamsListDialog.tsx';
import type { FormulaContext } from '../context.ts';

const READ = readNotices('procedure instructions', {
  notFound: 'Procedure instructions not found',
  serverError: 'Failed to get data procedure instructions',
  networkError: 'Failed to get data procedure instructions',
});
const SAVE_PARAMS: WriteNotices = {
  success: 'Succeed Edit instruction params',
  successFrom: 'none',
  serverError: 'Failed to edit instruction params',
  networkError: 'Failed to edit instruction params',
  failureFrom: 'error',
};

export function useProcedureInstructions(ctx: FormulaContext): ListController<ProcedureInstruction> {
  return useListController<ProcedureInstruction>({
    load: (q) => FormulaProcedureService.getFormulaProcedureInstructions<ProcedureInstruction>(ctx.factoryId, ctx.formulaId, ctx.procedureId, { page: q.page, limit: q.limit }),
    notices: READ,
    pageSizes: PageSizes.fives,
    autoLoad: false,
  });
}

/** The step whose parameters are being edited, with the list as edited so far. */
interface ParamsEdit {
  key: string;
  instruction: ProcedureInstruction;
  step: ProcedureInstructionStep;
  entries: IndicatorEntry[];
}

const stepsOf = (i: ProcedureInstruction): ProcedureInstructionStep[] => (Array.isArray(i.details) ? i.details : []);
const stepKey = (i: ProcedureInstruction, at: number) => `${fieldText(i.instruction_id)}|${fieldText(i.instruction_detail_id)}|${at}`;

export function ProcedureInstructionsCard({ ctx, list }: { ctx: FormulaContext; list: ListController<ProcedureInstruction> }) {
  const [unfolded, setUnfolded] = useState<ReadonlySet<string>>(new Set());
  // Kept when the dialog closes without a save: the same step opens with its edits.
  const [edit, setEdit] = useState<ParamsEdit | null>(null);
  const [open, setOpen] = useState(false);

  const toggle = (id: string) =>
    setUnfolded((s) => {
      const next = new Set(s);
      if (next.has(id)) next.delete(id);
      else next.add(id);
      return next;
    });
  const openParams = (instruction: ProcedureInstruction, step: ProcedureInstructionStep, at: number) => {
    const key = stepKey(instruction, at);
    if (edit?.key !== key) setEdit({ key, instruction, step, entries: entriesOf({ instruction_params: step.instruction_params_detail }) });
    setOpen(true);
  };
  const save = async (entries: readonly IndicatorEntry[]): Promise<boolean> => {
    if (!edit) return false;
    const { instruction, step } = edit;
    const result = await runWrite(
      () =>
        FormulaProcedureService.editProcedureInstruction({
          factory_id: ctx.factoryId,
          procedure_id: ctx.procedureId,
          instruction_id: fieldText(instruction.instruction_id),
          instruction_detail_id: fieldText(instruction.instruction_detail_id),
          instruction_params: [...entries],
          repeatable_yn: fieldText(step.repeatable_yn),
          based_step_on: fieldText(step.based_step_on),
          endpoint: fieldText(step.endpoint),
          user_id: ctx.userId,
        }),
      SAVE_PARAMS,
    );
    if (!result.ok) return false;
    setOpen(false);
    setEdit(null);
    list.reloadFirstPage();
    return true;
  };

  const columns: Column<ProcedureInstruction>[] = [
    { id: 'id', label: 'Instruction ID', render: (i) => fieldText(i.instruction_id) },
    { id: 'description', label: 'Description', render: (i) => fieldText(i.procedure_description) },
    { id: 'type', label: 'Process Type', render: (i) => fieldText(i.process_type_id) },
    { id: 'total', label: 'Total Instruction', render: (i) => fieldText(i.total_instructions) },
    {
      id: 'action',
      label: 'Action',
      render: (i) => {
        const id = fieldText(i.instruction_id);
        const shown = unfolded.has(id);
        return (
          <Tooltip title={shown ? 'Fold' : 'Unfold'}>
            <IconButton size="small" aria-label={`${shown ? 'Fold' : 'Unfold'} ${id}`} aria-expanded={shown} onClick={() => toggle(id)}>
              {shown ? <ExpandLessIcon /> : <ExpandMoreIcon />}
            </IconButton>
          </Tooltip>
        );
      },
    },
  ];
  const stepColumns = (instruction: ProcedureInstruction): Column<ProcedureInstructionStep>[] => [
    { id: 'step', label: 'Step', render: (s) => `${fieldText(s.step_no)} - ${fieldText(s.sub_step_no)}` },
    { id: 'component', label: 'Component', render: (s) => fieldText(s.component_type_name) },
    { id: 'params', label: 'Instruction', render: (s) => fieldText(s.instruction_params) },
    { id: 'repeatable', label: 'Repeatable Status', render: (s) => fieldText(s.repeatable_yn) },
    {
      id: 'action',
      label: 'Action',
      render: (s, at) => (
        <Tooltip title="Edit Instruction Params">
          <IconButton size="small" color="primary" aria-label={`Edit params of step ${fieldText(s.step_no)}.${fieldText(s.sub_step_no)}`} onClick={() => openParams(instruction, s, at)}>
            <EditIcon fontSize="small" />
          </IconButton>
        </Tooltip>
      ),
    },
  ];

  return (
    <Card sx={{ mb: 3 }}>
      <CardContent>
        <Typography variant="h6" sx={{ mb: 2 }}>
          Procedure Instructions
        </Typography>
        <ListTable
          list={list}
          columns={columns}
          rowKey={(i) => fieldText(i.instruction_id)}
          empty={{ title: 'No Procedure Instructions' }}
          expanded={(i) =>
            unfolded.has(fieldText(i.instruction_id)) ? (
              <RowsTable columns={stepColumns(i)} rows={stepsOf(i)} rowKey={(s, at) => `${fieldText(s.step_no)}-${fieldText(s.sub_step_no)}-${at}`} label={`Steps of ${fieldText(i.instruction_id)}`} empty="-" />
            ) : null
          }
        />
      </CardContent>
      <ParamsListDialog
        open={open && edit !== null}
        title={`EDIT INSTRUCTION PARAMS - ${ctx.procedureId}`}
        heading="Instruction Params"
        entries={edit?.entries ?? []}
        onEntries={(entries) => setEdit((e) => (e ? { ...e, entries } : e))}
        question="You have entered a Instruction Params"
        save={save}
        onClose={() => setOpen(false)}
      />
    </Card>
  );
}
