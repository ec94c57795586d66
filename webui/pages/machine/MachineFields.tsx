// The fields of the machine creation and detail pages and the three pick lists they read.
import { ChoiceInput, NumberInput, TextInput, useChoices, type FieldBinding, type FormCardSpec } from '../../core/form/index.ts';
import type { ReadNotices } from '../../core/notices/index.ts';
import { IngredientService } from '../../core/services/IngredientService.ts';
import { MachineService } from '../../core/services/MachineService.ts';
import type { MachineType } from '../../core/services/MachineTypeService.ts';
import { ProcessTypeService } from '../../core/services/ProcessTypeService.ts';
import { fieldText } from '../../core/ui/displayText.ts';
import type { MachineForm } from './machineForm.ts';

interface ProcessType {
  process_type_id: string;
  process_type_name: string;
}
interface Unit {
  ingredients_unit: string;
}

/** The pick lists' notices: the creation page shows failures only, the detail page successes too. */
function pickNotices(withSuccess: boolean) {
  const notices = (success: string, server: string, network: string): ReadNotices => ({
    success: withSuccess ? success : undefined,
    serverError: `Server error: Failed to get data ${server}`,
    networkError: `Network error: Failed to get data ${network}`,
  });
  return withSuccess
    ? {
        units: notices('Success get data Ingredient Units', 'Ingredient Units', 'Ingredient Units'),
        processTypes: notices('Success get data Process Type', 'Process Type', 'Process Type'),
        machineTypes: notices('Success get data machine types', 'machine types', 'machine types'),
      }
    : {
        units: notices('', 'ingredient units', 'ingredient units'),
        processTypes: notices('', 'Process Types', 'Process Type'),
        machineTypes: notices('', 'machine types', 'machine types'),
      };
}
const CREATE_PICKS = pickNotices(false);
const DETAIL_PICKS = pickNotices(true);

export function useMachineChoices(page: 'create' | 'detail') {
  const texts = page === 'create' ? CREATE_PICKS : DETAIL_PICKS;
  const units = useChoices<Unit>({ load: () => IngredientService.getIngredientUnits<Unit>('', { page: 0, limit: 0 }), notices: texts.units });
  const processTypes = useChoices<ProcessType>({ load: () => ProcessTypeService.getProcessTypes<ProcessType>('', { page: 0, limit: 0 }), notices: texts.processTypes });
  const machineTypes = useChoices<MachineType>({ load: () => MachineService.getMachineTypes<MachineType>(), notices: texts.machineTypes });
  return { units, processTypes, machineTypes };
}

export type MachineChoices = ReturnType<typeof useMachineChoices>;

interface FieldsProps {
  field<K extends keyof MachineForm>(key: K): FieldBinding<MachineForm[K]>;
  setValues(update: (f: MachineForm) => MachineForm): void;
  values: MachineForm | null;
  choices: MachineChoices;
  /** The creation page marks the required fields in their labels. */
  marked: boolean;
}

const mark = (label: string, marked: boolean) => (marked ? `${label} *` : label);

/** The "Machine Information" card's fields. */
export function MachineInformationFields({ field, setValues, values, choices, marked }: FieldsProps) {
  return (
    <>
      <TextInput field={field('machine_name')} label={mark('Machine Name', marked)} placeholder="Enter machine name" upperCase />
      <ChoiceInput<ProcessType>
        field={field('process_type_id')}
        label={mark('Process Type', marked)}
        placeholder="Select process type"
        options={choices.processTypes.options}
        loading={choices.processTypes.loading}
        optionKey={(p) => p.process_type_id}
        optionLabel={(p) => fieldText(p.process_type_name)}
        onPick={(p) => setValues((v) => ({ ...v, process_type_id: fieldText(p.process_type_id), process_type_name: fieldText(p.process_type_name) }))}
        shown={values?.process_type_name}
      />
      <ChoiceInput<MachineType>
        field={field('machine_type')}
        label={mark('Machine Type', marked)}
        placeholder="Select machine type"
        options={choices.machineTypes.options}
        loading={choices.machineTypes.loading}
        optionKey={(t) => t.machine_type}
        optionLabel={(t) => fieldText(t.machine_type)}
        shown={values?.machine_type}
      />
      <NumberInput field={field('machine_capacity')} label={mark('Machine Capacity', marked)} placeholder="Enter capacity" />
      <ChoiceInput<Unit>
        field={field('machine_capacity_unit')}
        label={mark('Machine Capacity Unit', marked)}
        placeholder="Select capacity unit"
        options={choices.units.options}
        loading={choices.units.loading}
        optionKey={(u) => u.ingredients_unit}
        optionLabel={(u) => fieldText(u.ingredients_unit)}
        shown={values?.machine_capacity_unit}
      />
      <NumberInput field={field('schedule_calibrate_repeat_month')} label={mark('Schedule Calibrate Repeat (Months)', marked)} placeholder="Enter months" unit="months" />
    </>
  );
}

/** The specification and description cards. */
export function machineTextCards(field: FieldsProps['field']): FormCardSpec[] {
  return [
    {
      title: 'Machine Specifications *',
      content: <TextInput field={field('machine_spec')} label="" placeholder="Enter machine specifications and technical details..." rows={4} upperCase />,
    },
    {
      title: 'Machine Details *',
      content: <TextInput field={field('machine_detail')} label="" placeholder="Enter detailed description, features, and operational notes..." rows={4} />,
    },
  ];
}
