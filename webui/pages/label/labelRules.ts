// The label form's checks; the create and detail screens word the selection messages differently.
import { minLength, required, type FormRuleSet } from '../../core/form/rules.ts';

/** The label a row action hands to the detail screen. */
export const LABEL_ID_KEY = 'LabelID';

export interface LabelForm {
  label_name: string;
  database_name: string;
  table_name: string;
  column_name: string;
}

export const EMPTY_LABEL: LabelForm = { label_name: '', database_name: '', table_name: '', column_name: '' };

const nameRules = [required('Label name is required'), minLength(2, 'Label name must be at least 2 characters')];

export const CREATE_RULES: FormRuleSet<LabelForm> = {
  label_name: nameRules,
  database_name: [required('Database selection is required')],
  table_name: [required('Table selection is required')],
  column_name: [required('Column selection is required')],
};

export const DETAIL_RULES: FormRuleSet<LabelForm> = {
  label_name: nameRules,
  database_name: [required('Database is required')],
  table_name: [required('Table is required')],
  column_name: [required('Column is required')],
};

/** Choosing a database clears the table and the column; choosing a table clears the column. */
export function withCatalogueChoice(form: LabelForm, key: 'database_name' | 'table_name' | 'column_name', value: string): LabelForm {
  if (key === 'database_name') return { ...form, database_name: value, table_name: '', column_name: '' };
  if (key === 'table_name') return { ...form, table_name: value, column_name: '' };
  return { ...form, column_name: value };
}
