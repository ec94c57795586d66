// The four fields of a label, with the database → table → column cascade.
import { SelectInput, TextInput } from '../../core/form/fields.tsx';
import type { FieldBinding } from '../../core/form/binding.ts';
import type { Catalogue } from './useCatalogue.ts';
import { withCatalogueChoice, type LabelForm } from './labelRules.ts';

export interface LabelFieldsProps {
  field<K extends keyof LabelForm>(key: K): FieldBinding<LabelForm[K]>;
  values: LabelForm | null;
  setValues(update: (form: LabelForm) => LabelForm): void;
  catalogue: Catalogue;
  placeholders: { name: string; database: string; table: string; column: string };
}

const options = (values: readonly string[]) => values.map((v) => ({ value: v, label: v }));

export function LabelFields({ field, values, setValues, catalogue, placeholders }: LabelFieldsProps) {
  const database = values?.database_name ?? '';
  const table = values?.table_name ?? '';
  const cascade = (key: 'database_name' | 'table_name' | 'column_name') => {
    const binding = field(key);
    return {
      ...binding,
      onChange: (value: string) => {
        setValues((f) => withCatalogueChoice(f, key, value));
        if (key === 'database_name') catalogue.loadTables(value);
        if (key === 'table_name') catalogue.loadColumns(database, value);
      },
    };
  };
  return (
    <>
      <TextInput field={field('label_name')} label="Label Name *" placeholder={placeholders.name} upperCase />
      <SelectInput field={cascade('database_name')} label="Database *" placeholder={placeholders.database} options={options(catalogue.databases)} />
      <SelectInput
        field={cascade('table_name')}
        label="Table *"
        placeholder={database ? placeholders.table : 'Please select database first'}
        options={options(catalogue.tables)}
        locked={!database}
      />
      <SelectInput
        field={cascade('column_name')}
        label="Column *"
        placeholder={table ? placeholders.column : 'Please select table first'}
        options={options(catalogue.columns)}
        locked={!table}
      />
    </>
  );
}
