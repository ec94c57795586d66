import { Box } from '@mui/material';
import type { FieldBinding } from '../../core/form/binding.ts';
import { NumberInput, SelectInput } from '../../core/form/fields.tsx';
import type { SettingField, SettingForm } from './settingFields.ts';

export interface SettingFieldSetProps<Form extends SettingForm> {
  fields: readonly SettingField<Form>[];
  bind(key: keyof Form & string): FieldBinding<string>;
  /** Fields locked while a call runs. */
  locked?: boolean;
}

/** One card's fields, two to a row. */
export function SettingFieldSet<Form extends SettingForm>({ fields, bind, locked }: SettingFieldSetProps<Form>) {
  return (
    <Box sx={{ display: 'grid', gridTemplateColumns: { xs: '1fr', md: '1fr 1fr' }, gap: 2 }}>
      {fields.map((f) =>
        f.kind === 'number' ? (
          <NumberInput key={f.key} field={bind(f.key)} label={f.label} unit={f.unit} decimals={f.decimals ?? 0} locked={locked} />
        ) : (
          <SelectInput key={f.key} field={bind(f.key)} label={f.label} options={f.options} locked={locked} />
        ),
      )}
    </Box>
  );
}
