// /factory/[factoryID]/formula/add: a new formula of the working factory; its fourteen values are
// sent as typed, and the new formula opens under the id that ends the service's message.
import { Stack } from '@mui/material';
import { ChoiceInput, CreatePage, NumberInput, TextInput, useChoices, useForm } from '../../core/form/index.ts';
import type { ReadNotices, WriteNotices } from '../../core/notices/index.ts';
import { FormulaService } from '../../core/services/FormulaService.ts';
import { InstructionArduinoService } from '../../core/services/InstructionArduinoService.ts';
import { HandOverKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { fieldText } from '../../core/ui/displayText.ts';
import { formulaPaths, useFormulaContext } from './context.ts';
import { HeaderLines } from './FormulaHeader.tsx';
import { EMPTY_FORMULA, formulaComplete, newFormulaId, type FormulaForm } from './formulaRules.ts';

interface Unit {
  unit: string;
}

const UNITS: ReadNotices = {
  success: 'Success get data unit names',
  serverError: 'Failed to get data unit names',
  networkError: 'Failed to get data unit names',
  notFoundCase: false,
};
const CREATE: WriteNotices = { serverError: 'Add New Formula Failed', networkError: 'Add New Formula Failed', failureFrom: 'data' };

/** The numeric fields after the unit, with the text after each value. */
const LIMITS: readonly (readonly [keyof FormulaForm, string, string])[] = [
  ['weight_rsd', 'Relative Standard Deviation', '%'],
  ['min_hardness', 'Expected Min Hardness', 'KP'],
  ['max_hardness', 'Expected Max Hardness', 'KP'],
  ['min_thickness', 'Expected Min Thickness', 'mm'],
  ['max_thickness', 'Expected Max Thickness', 'mm'],
  ['min_friability', 'Expected Min Friability', '%'],
  ['max_friability', 'Expected Max Friability', '%'],
  ['min_disintegration_time', 'Expected Min Disintegration Time', 's'],
  ['max_disintegration_time', 'Expected Max Disintegration Time', 's'],
];

export default function FormulaAddPage() {
  const ctx = useFormulaContext();
  const paths = formulaPaths(ctx);
  const form = useForm<FormulaForm>(EMPTY_FORMULA);
  const units = useChoices<Unit>({ load: () => InstructionArduinoService.getUnits<Unit>(), notices: UNITS });

  return (
    <CreatePage
      form={form}
      backTo={paths.list}
      texts={{
        back: 'Back to Formulas',
        title: 'ADD FORMULA',
        description: <HeaderLines ctx={ctx} />,
        create: 'Submit',
        spinnerTitle: 'Saving Formula...',
      }}
      canCreate={formulaComplete}
      confirm={(v) => ({
        title: 'You have entered a new Formula',
        values: [
          { label: 'Factory ID', value: ctx.factoryId },
          { label: 'Classification ID', value: ctx.classificationId },
          { label: 'Formula Name', value: v.formula_name },
          { label: 'Expected Result', value: `${v.expected_result} ${v.pack_name}` },
          { label: 'Weight per Unit', value: `${v.weight} ${v.unit_name}` },
          ...LIMITS.map(([key, label, unit]) => ({ label, value: `${v[key]} ${unit}` })),
        ],
        question: 'Are you sure?',
        actionLabel: 'Yes',
        cancelLabel: 'No',
        actionDisabled: !formulaComplete(v),
      })}
      save={(v) => FormulaService.addFormula({ ...v, factory_id: ctx.factoryId, classification_id: ctx.classificationId, user_id: ctx.userId })}
      notices={CREATE}
      doneTo={(result) => {
        const id = newFormulaId((result.body as { data?: unknown } | undefined)?.data);
        // A success without the id in its text has no formula to open: back to the list.
        if (!id) return paths.list;
        sessionStore.setItem(HandOverKey.formulaId, id);
        return paths.formula(id);
      }}
    >
      <TextInput field={form.field('formula_name')} label="Formula Name" upperCase />
      <Stack direction="row" spacing={2}>
        <NumberInput field={form.field('expected_result')} label="Expected Result" />
        <TextInput field={form.field('pack_name')} label="" placeholder="PACK NAME" upperCase />
      </Stack>
      <NumberInput field={form.field('weight')} label="Weight per Unit" />
      <ChoiceInput<Unit>
        field={form.field('unit_name')}
        label="Weight Unit"
        options={units.options}
        loading={units.loading}
        optionKey={(u) => u.unit}
        optionLabel={(u) => fieldText(u.unit)}
      />
      {LIMITS.map(([key, label, unit]) => (
        <NumberInput key={key} field={form.field(key)} label={label} unit={unit} />
      ))}
    </CreatePage>
  );
}
