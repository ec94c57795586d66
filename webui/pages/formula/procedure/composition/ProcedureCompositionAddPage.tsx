// /factory/[factoryID]/formula/[formulaID]/procedure/[procedureID]/composition/add: a share of an
// ingredient of the formula given to the working procedure. The batch and remaining weights come
// with the ingredient and may be overwritten; the remaining weight shown bounds the share.
import { useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { TextField } from '@mui/material';
import { ChoiceInput, CreatePage, NumberInput, SelectInput, useChoices, useForm } from '../../../../core/form/index.ts';
import type { ReadNotices, WriteNotices } from '../../../../core/notices/index.ts';
import { FormulaProcedureService, type ProcedureCompositionIngredient } from '../../../../core/services/FormulaProcedureService.ts';
import { fieldText } from '../../../../core/ui/displayText.ts';
import { formulaPaths, useFormulaContext } from '../../context.ts';
import { HeaderLines } from '../../FormulaHeader.tsx';
import { PHASE_OPTIONS, shareAccepted, shareMessage } from '../procedureRules.ts';

const INGREDIENTS: ReadNotices = {
  success: 'Success get data formula composition ingredients',
  serverError: 'Failed to get data formula composition ingredients',
  networkError: 'Failed to get data formula composition ingredients',
};
const CREATE: WriteNotices = { serverError: 'Failed to add procedure composition', networkError: 'Failed to add procedure composition', failureFrom: 'data' };

interface ShareForm {
  ingredient_sku: string;
  ingredients_name: string;
  substantial_type: string;
  unit_name: string;
  phase_type: string;
  weight: string;
  batch_weight: string;
  remaining_weight: string;
}

const EMPTY: ShareForm = { ingredient_sku: '', ingredients_name: '', substantial_type: '', unit_name: '', phase_type: '', weight: '', batch_weight: '', remaining_weight: '' };

export default function ProcedureCompositionAddPage() {
  const navigate = useNavigate();
  const ctx = useFormulaContext();
  const paths = formulaPaths(ctx);
  const form = useForm<ShareForm>(EMPTY);
  const [touched, setTouched] = useState(false);
  const ingredients = useChoices<ProcedureCompositionIngredient>({
    load: () => FormulaProcedureService.getFormulaCompositionsForProcedureComposition(ctx.factoryId, ctx.formulaId, ctx.procedureId),
    notices: INGREDIENTS,
  });
  const v = form.values;
  const refused = touched && !shareAccepted(v.weight, v.remaining_weight);

  return (
    <CreatePage
      form={form}
      backTo={paths.procedure()}
      breadcrumbs={2}
      texts={{
        back: 'Back to Procedure',
        title: `ADD PROCEDURE COMPOSITION - ${ctx.procedureId}`,
        description: <HeaderLines ctx={ctx} formulaLine={`Formula : ${ctx.formulaId}`} />,
        create: 'Submit',
        spinnerTitle: 'Saving Procedure Composition...',
      }}
      canCreate={(f) => f.ingredient_sku !== '' && f.phase_type !== '' && shareAccepted(f.weight, f.remaining_weight)}
      save={(f) =>
        FormulaProcedureService.addProcedureComposition({
          factory_id: ctx.factoryId,
          formula_id: ctx.formulaId,
          procedure_id: ctx.procedureId,
          ingredient_sku: f.ingredient_sku,
          ingredients_name: f.ingredients_name,
          weight: f.weight,
          unit_name: f.unit_name,
          substantial_type: f.substantial_type,
          phase_type: f.phase_type,
          updated_by: ctx.userId,
        })
      }
      notices={CREATE}
      // Back one step in the history, to the procedure the form was opened from.
      doneTo={() => {
        void navigate(-1);
        return null;
      }}
      onReset={() => setTouched(false)}
    >
      <ChoiceInput<ProcedureCompositionIngredient>
        field={form.field('ingredient_sku')}
        label="Ingredient"
        options={ingredients.options}
        loading={ingredients.loading}
        optionKey={(i) => i.ingredient_sku}
        optionLabel={(i) => fieldText(i.ingredients_name)}
        onPick={(i) =>
          form.setValues((f) => ({
            ...f,
            ingredient_sku: fieldText(i.ingredient_sku),
            ingredients_name: fieldText(i.ingredients_name),
            substantial_type: fieldText(i.substantial_type),
            batch_weight: fieldText(i.batch_weight),
            remaining_weight: fieldText(i.remaining_weight),
            unit_name: fieldText(i.unit_name),
          }))
        }
      />
      <TextField label="Substantial Type" value={v.substantial_type} slotProps={{ htmlInput: { readOnly: true } }} fullWidth />
      <SelectInput field={form.field('phase_type')} label="Phase Type" options={PHASE_OPTIONS} />
      <NumberInput
        field={{
          ...form.field('weight'),
          onChange: (w) => {
            setTouched(true);
            form.setField('weight', w);
          },
          error: refused ? shareMessage(v.remaining_weight, v.unit_name) : undefined,
        }}
        label="Weight per Unit"
        unit={v.unit_name}
      />
      <NumberInput field={form.field('batch_weight')} label="Weight per Batch" unit={v.unit_name} />
      <NumberInput field={form.field('remaining_weight')} label="Remaining Weight" unit={v.unit_name} />
    </CreatePage>
  );
}
