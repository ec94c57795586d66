// /factory/[factoryID]/formula/[formulaID]/procedure/[procedureID]: one procedure of the working
// formula with its compositions, instructions and neighbours. The procedure is read first; the
// other reads follow its answer (the machines depend on its process type).
import { useEffect, useRef } from 'react';
import { useNavigate } from 'react-router-dom';
import { Box, Button, Stack, TextField } from '@mui/material';
import { DetailCard, useDetailCard } from '../../../core/detail/index.ts';
import { CheckboxInput, ChoiceInput, TextInput, useChoices, useDependentChoices, useDetailForm } from '../../../core/form/index.ts';
import type { OneNotices, ReadNotices, WriteNotices } from '../../../core/notices/index.ts';
import { FormulaProcedureService, type FormulaProcedure } from '../../../core/services/FormulaProcedureService.ts';
import { HolderService } from '../../../core/services/HolderService.ts';
import { MachineService } from '../../../core/services/MachineService.ts';
import { HandOverKey } from '../../../core/session/keys.ts';
import { sessionStore } from '../../../core/session/sessionStore.ts';
import { fieldText } from '../../../core/ui/displayText.ts';
import { ModalSpinner } from '../../../core/ui/ModalSpinner.tsx';
import { formulaPaths, useFormulaContext } from '../context.ts';
import { EditToggle } from '../EditToggle.tsx';
import { FormulaHeader } from '../FormulaHeader.tsx';
import { HOLDERS, type HolderChoice, type MachineChoice } from './choices.ts';
import { ProcedureCompositionsCard, useProcedureCompositions } from './ProcedureCompositionsCard.tsx';
import { ProcedureInstructionsCard, useProcedureInstructions } from './ProcedureInstructionsCard.tsx';
import { ProcedureNeighbours, useNeighbours } from './ProcedureNeighbours.tsx';
import { EMPTY_PROCEDURE, hidesMachine, procedureBody, type ProcedureForm } from './procedureRules.ts';

const LOAD: OneNotices = {
  success: 'Success get formula procedure details',
  serverError: 'Failed to get formula procedure details',
  networkError: 'Failed to get formula procedure details',
};
const MACHINES: ReadNotices = { success: 'Success get data machine', serverError: 'Failed to get data machine', networkError: 'Failed to get data machine', notFoundCase: false };
const SAVE: WriteNotices = { serverError: 'Failed to edit data formula procedure', networkError: 'Failed to edit data formula procedure', failureFrom: 'data' };

const toForm = (p: FormulaProcedure): ProcedureForm => ({
  ...EMPTY_PROCEDURE,
  process_type_id: fieldText(p.process_type_id),
  process_type_name: fieldText(p.process_type_name),
  holder_id: fieldText(p.holder_id),
  step_no: fieldText(p.step_no),
  sub_step_no: fieldText(p.sub_step_no),
  text_in_print: fieldText(p.text_in_print),
  manual: p.manual_yn === 'Y',
  machine_id: fieldText(p.machine_id),
});

const readOnly = { htmlInput: { readOnly: true } } as const;

export default function ProcedureDetailPage() {
  const navigate = useNavigate();
  const ctx = useFormulaContext();
  const paths = formulaPaths(ctx);
  useEffect(() => sessionStore.removeItem(HandOverKey.ingredientId), []);

  const machines = useDependentChoices<MachineChoice>({ load: (type) => MachineService.getMachineByProcessTypeID(ctx.factoryId, type), notices: MACHINES });
  const holders = useChoices<HolderChoice>({ load: () => HolderService.getHolders<HolderChoice>('', { page: 0, limit: 0 }), notices: HOLDERS, autoLoad: false });
  const compositions = useProcedureCompositions(ctx);
  const instructions = useProcedureInstructions(ctx);
  const neighbours = useNeighbours(ctx);

  // The reads after the procedure's run once, with its first answer.
  const followed = useRef(false);
  const detail = useDetailCard<FormulaProcedure, ProcedureForm>({
    load: () => FormulaProcedureService.getFormulaProcedureByID<FormulaProcedure>(ctx.factoryId, ctx.formulaId, ctx.procedureId),
    toForm,
    notices: LOAD,
    onLoaded: (p) => {
      if (followed.current) return;
      followed.current = true;
      machines.choose(fieldText(p.process_type_id));
      holders.reload();
      compositions.reload();
      instructions.reload();
      neighbours.next.reload();
      neighbours.prev.reload();
    },
    save: (f) =>
      FormulaProcedureService.editFormulaProcedure({
        procedure_id: ctx.procedureId,
        formula_id: ctx.formulaId,
        factory_id: ctx.factoryId,
        // The previous procedure changes only through a replacement.
        instructions: '',
        previous_procedure_id: '',
        ...procedureBody(f),
        user_id: ctx.userId,
      }),
    saveNotices: SAVE,
    requireChange: false,
    reloadAfterSave: false,
    onSaved: () => void navigate(paths.formula()),
  });
  const fields = useDetailForm(detail);
  const form = detail.form;
  const record = detail.record;

  return (
    <Box>
      <FormulaHeader ctx={ctx} title={`FORMULA PROCEDURE DETAILS - ${ctx.procedureId}`} formulaLine={`Formula : ${ctx.formulaId}`} />
      <Box sx={{ display: 'flex', justifyContent: 'flex-end', mb: 2 }}>
        <EditToggle detail={detail} />
      </Box>
      <DetailCard detail={detail} title={`Procedure ID : ${ctx.procedureId}`} spinnerTitle="Loading Formula Procedure..." editBar={false}>
        <Stack spacing={2}>
          <Stack direction="row" spacing={2}>
            <TextField label="Step" value={fieldText(form?.step_no)} slotProps={readOnly} fullWidth />
            <TextField label="Sub Step" value={fieldText(form?.sub_step_no)} slotProps={readOnly} fullWidth />
          </Stack>
          <Stack direction="row" spacing={2}>
            <TextField label="Process Type ID" value={fieldText(form?.process_type_id)} slotProps={readOnly} fullWidth />
            <TextField label="Process Type Name" value={fieldText(form?.process_type_name)} slotProps={readOnly} fullWidth />
          </Stack>
          <TextInput field={fields.field('text_in_print')} label="Description" upperCase />
          <CheckboxInput field={fields.field('manual')} label="PROCEDURE DILAKUKAN SECARA MANUAL" />
          {form && !hidesMachine(form.process_type_id) && (
            <>
              <ChoiceInput<MachineChoice>
                field={fields.field('machine_id')}
                label="Machine"
                options={machines.options}
                loading={machines.loading}
                optionKey={(m) => m.machine_id}
                optionLabel={(m) => fieldText(m.machine_name)}
                shown={form.machine_id === fieldText(record?.machine_id) ? fieldText(record?.machine_name) : ''}
              />
              <ChoiceInput<HolderChoice>
                field={fields.field('holder_id')}
                label="Holder"
                options={holders.options}
                loading={holders.loading}
                optionKey={(h) => h.holder_id}
                optionLabel={(h) => fieldText(h.holder_name)}
                shown={form.holder_id === fieldText(record?.holder_id) ? fieldText(record?.holder_name) : ''}
              />
            </>
          )}
          {detail.editing && (
            <Box sx={{ display: 'flex', justifyContent: 'flex-end' }}>
              <Button variant="contained" onClick={detail.requestSave} disabled={detail.saving}>
                Submit
              </Button>
            </Box>
          )}
        </Stack>
      </DetailCard>
      <ProcedureCompositionsCard ctx={ctx} list={compositions} />
      <ProcedureInstructionsCard ctx={ctx} list={instructions} />
      <ProcedureNeighbours ctx={ctx} neighbours={neighbours} processTypeId={fieldText(record?.process_type_id)} />
      <ModalSpinner
        open={machines.loading || holders.loading || compositions.loading || compositions.saving || instructions.loading}
        title="Loading Formula Procedure..."
      />
    </Box>
  );
}
