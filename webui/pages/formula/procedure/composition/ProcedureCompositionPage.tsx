// /factory/[factoryID]/formula/[formulaID]/procedure/[procedureID]/composition: the share of one
// ingredient given to the working procedure, and its phase. The share may not exceed what the
// service says is left of the ingredient; a refused share cannot be submitted.
import { useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { Box, Button, Stack, TextField } from '@mui/material';
import { DetailCard, useDetailCard } from '../../../../core/detail/index.ts';
import { NumberInput, SelectInput, useDetailForm } from '../../../../core/form/index.ts';
import type { OneNotices, WriteNotices } from '../../../../core/notices/index.ts';
import { FormulaProcedureService, type ProcedureComposition } from '../../../../core/services/FormulaProcedureService.ts';
import { fieldText } from '../../../../core/ui/displayText.ts';
import { useFormulaContext } from '../../context.ts';
import { EditToggle } from '../../EditToggle.tsx';
import { FormulaHeader } from '../../FormulaHeader.tsx';
import { PHASE_OPTIONS, phaseShown, shareAccepted, shareMessage } from '../procedureRules.ts';

const LOAD: OneNotices = {
  success: 'Success get data procedure composition details',
  serverError: 'Failed to get data procedure composition details',
  networkError: 'Failed to get data procedure composition details',
};
const SAVE: WriteNotices = { serverError: 'Failed to edit data procedure composition', networkError: 'Failed to edit data procedure composition', failureFrom: 'data' };

interface ShareForm {
  phase_type: string;
  weight: string;
}

const readOnly = { htmlInput: { readOnly: true } } as const;

export default function ProcedureCompositionPage() {
  const navigate = useNavigate();
  const ctx = useFormulaContext();
  // The bound of the share check: the service's remaining weight of the loaded composition.
  const [remaining, setRemaining] = useState<unknown>(undefined);
  const detail = useDetailCard<ProcedureComposition, ShareForm>({
    load: () => FormulaProcedureService.getProcedureCompositionByID<ProcedureComposition>(ctx.factoryId, ctx.formulaId, ctx.procedureId, ctx.ingredientSku),
    toForm: (c) => ({ phase_type: phaseShown(c.phase_type), weight: fieldText(c.weight) }),
    notices: LOAD,
    onLoaded: (c) => setRemaining(c.remaining_weight_formula),
    canSave: (f) => f.phase_type !== '' && shareAccepted(f.weight, remaining),
    requireChange: false,
    save: (f, c) =>
      FormulaProcedureService.editProcedureComposition({
        factory_id: ctx.factoryId,
        formula_id: ctx.formulaId,
        procedure_id: ctx.procedureId,
        ingredient_sku: fieldText(c.ingredient_sku),
        ingredients_name: fieldText(c.ingredients_name),
        weight: f.weight,
        unit_name: fieldText(c.unit_name),
        substantial_type: fieldText(c.substantial_type),
        phase_type: f.phase_type,
        updated_by: ctx.userId,
      }),
    saveNotices: SAVE,
    reloadAfterSave: false,
    onSaved: () => void navigate(-1),
  });
  const fields = useDetailForm(detail);
  const record = detail.record;
  const refused = detail.editing && detail.form !== null && !shareAccepted(detail.form.weight, remaining);
  const unit = fieldText(record?.unit_name);

  return (
    <Box>
      <FormulaHeader ctx={ctx} title={`PROCEDURE COMPOSITION DETAILS - ${ctx.procedureId}`} formulaLine={`Formula : ${ctx.formulaId}`} />
      <Box sx={{ display: 'flex', justifyContent: 'flex-end', mb: 2 }}>
        <EditToggle detail={detail} />
      </Box>
      <DetailCard detail={detail} spinnerTitle="Loading Procedure Composition..." editBar={false}>
        <Stack spacing={2}>
          <TextField label="Ingredient" value={fieldText(record?.ingredients_name)} slotProps={readOnly} fullWidth />
          <TextField label="Substantial Type" value={fieldText(record?.substantial_type)} slotProps={readOnly} fullWidth />
          <SelectInput field={fields.field('phase_type')} label="Phase Type" options={PHASE_OPTIONS} />
          <NumberInput
            field={{ ...fields.field('weight'), error: refused ? shareMessage(remaining, unit) : undefined }}
            label="Weight per Unit"
            unit={unit}
          />
          <TextField label="Weight per Batch" value={fieldText(record?.batch_weight_formula)} slotProps={readOnly} fullWidth />
          <TextField label="Remaining Weight" value={fieldText(remaining)} slotProps={readOnly} fullWidth />
          {detail.editing && (
            <Box sx={{ display: 'flex', justifyContent: 'flex-end' }}>
              <Button variant="contained" onClick={detail.requestSave} disabled={!detail.saveEnabled}>
                Submit
              </Button>
            </Box>
          )}
        </Stack>
      </DetailCard>
    </Box>
  );
}
