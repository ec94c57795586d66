// /factory/[factoryID]/formula/[formulaID]/procedure/add: the next procedure of the working
// formula. Choosing its process type (and then a previous procedure) asks the service for the
// step numbers, instructions and machines of the new step; what was typed stays.
import { useEffect, useRef } from 'react';
import { Stack, TextField } from '@mui/material';
import { CheckboxInput, ChoiceInput, CreatePage, TextInput, useChoices, useDependentChoices, useForm, useOneRead } from '../../../core/form/index.ts';
import type { OneNotices, ReadNotices, WriteNotices } from '../../../core/notices/index.ts';
import { FormulaProcedureService, type NeighbourProcedure } from '../../../core/services/FormulaProcedureService.ts';
import { FormulaService, type ProcedureProcessType, type ProcedureProposal } from '../../../core/services/FormulaService.ts';
import { HolderService } from '../../../core/services/HolderService.ts';
import { HandOverKey } from '../../../core/session/keys.ts';
import { sessionStore } from '../../../core/session/sessionStore.ts';
import { fieldText } from '../../../core/ui/displayText.ts';
import { formulaPaths, useFormulaContext } from '../context.ts';
import { HeaderLines } from '../FormulaHeader.tsx';
import { HOLDERS, type HolderChoice, type MachineChoice } from './choices.ts';
import { EMPTY_PROCEDURE, prevChoiceLabel, procedureBody, proposalMachines, withProposal, type ProcedureForm } from './procedureRules.ts';

const PROCESS_TYPES: ReadNotices = {
  success: 'Success get data process type',
  serverError: 'Failed to get data process type',
  networkError: 'Failed to get data process type',
  notFoundCase: false,
};
const PREV: ReadNotices = { success: 'Success get data prev procedure', serverError: 'Failed to get data prev procedure', networkError: 'Failed to get data prev procedure', notFoundCase: false };
const PROPOSAL: OneNotices = { serverError: 'Failed to get data formula procedure', networkError: 'Failed to get data formula procedure' };
const CREATE: WriteNotices = { serverError: 'Failed to add data formula procedure', networkError: 'Failed to add data formula procedure', failureFrom: 'data' };

const readOnly = { htmlInput: { readOnly: true } } as const;

export default function ProcedureAddPage() {
  const ctx = useFormulaContext();
  const paths = formulaPaths(ctx);
  const form = useForm<ProcedureForm>(EMPTY_PROCEDURE);
  const holders = useChoices<HolderChoice>({ load: () => HolderService.getHolders<HolderChoice>('', { page: 0, limit: 0 }), notices: HOLDERS });
  const types = useChoices<ProcedureProcessType>({
    load: () => FormulaService.getProcessTypes(ctx.factoryId, ctx.formulaId, ctx.classificationId, ''),
    notices: PROCESS_TYPES,
  });
  const prevs = useDependentChoices<NeighbourProcedure>({
    load: (type) => FormulaService.getAllowedPrevProcedure(ctx.factoryId, ctx.formulaId, ctx.classificationId, type),
    notices: PREV,
  });
  // The type and previous procedure the next proposal is asked for.
  const asked = useRef({ type: '', prev: '' });
  const proposal = useOneRead<ProcedureProposal>({
    load: () => FormulaService.getNewFormulaProcedure(ctx.factoryId, ctx.formulaId, asked.current.type, asked.current.prev),
    notices: PROPOSAL,
    autoLoad: false,
  });
  const propose = (type: string, prev: string) => {
    asked.current = { type, prev };
    proposal.reload();
  };
  const { setValues } = form;
  useEffect(() => {
    const p = proposal.value;
    if (p) setValues((v) => withProposal(v, p));
  }, [proposal.value, setValues]);

  const v = form.values;
  return (
    <CreatePage
      form={form}
      backTo={paths.formula()}
      texts={{
        back: 'Back to Formula',
        title: 'ADD FORMULA PROCEDURE',
        description: <HeaderLines ctx={ctx} formulaLine={`Formula : ${ctx.formulaId}`} />,
        create: 'Submit',
        spinnerTitle: 'Saving Formula Procedure...',
      }}
      save={(f) =>
        FormulaProcedureService.addFormulaProcedure({
          formula_id: ctx.formulaId,
          factory_id: ctx.factoryId,
          ...procedureBody(f),
          instructions: f.instructions,
          previous_procedure_id: f.previous_procedure_id,
          user_id: ctx.userId,
        })
      }
      notices={CREATE}
      doneTo={(result) => {
        const id = fieldText((result.body as { data?: unknown } | undefined)?.data);
        if (!id) return paths.procedures;
        sessionStore.setItem(HandOverKey.procedureId, id);
        return paths.procedure(id);
      }}
      onReset={() => {
        prevs.clear();
        proposal.clear();
      }}
    >
      <Stack direction="row" spacing={2}>
        <TextField label="Step" value={v.step_no} slotProps={readOnly} fullWidth />
        <TextField label="Sub Step" value={v.sub_step_no} slotProps={readOnly} fullWidth />
      </Stack>
      <TextField label="Process Type ID" value={v.process_type_id} disabled fullWidth />
      <ChoiceInput<ProcedureProcessType>
        field={form.field('process_type_id')}
        label="Process Type Name"
        options={types.options}
        loading={types.loading}
        optionKey={(t) => t.process_type_id}
        optionLabel={(t) => fieldText(t.process_type_name)}
        onPick={(t) => {
          const id = fieldText(t.process_type_id);
          form.setValues((f) => ({ ...f, process_type_id: id, process_type_name: fieldText(t.process_type_name), previous_procedure_id: '' }));
          prevs.choose(id);
          propose(id, '');
        }}
      />
      <ChoiceInput<NeighbourProcedure>
        field={form.field('previous_procedure_id')}
        label="Prev Procedure"
        options={prevs.options}
        loading={prevs.loading}
        optionKey={(p) => p.procedure_id}
        optionLabel={prevChoiceLabel}
        shown={v.previous_procedure_id}
        onPick={(p) => {
          const id = fieldText(p.procedure_id);
          form.setField('previous_procedure_id', id);
          propose(v.process_type_id, id);
        }}
      />
      <TextInput field={form.field('text_in_print')} label="Description" upperCase />
      <CheckboxInput field={form.field('manual')} label="PROCEDURE DILAKUKAN SECARA MANUAL" />
      <ChoiceInput<MachineChoice>
        field={form.field('machine_id')}
        label="Machine"
        options={proposalMachines(proposal.value)}
        loading={proposal.loading}
        optionKey={(m) => m.machine_id}
        optionLabel={(m) => fieldText(m.machine_name)}
      />
      <ChoiceInput<HolderChoice>
        field={form.field('holder_id')}
        label="Holder"
        options={holders.options}
        loading={holders.loading}
        optionKey={(h) => h.holder_id}
        optionLabel={(h) => fieldText(h.holder_name)}
      />
    </CreatePage>
  );
}
