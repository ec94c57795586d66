// The HPLC column type form of the creation and detail pages and the creation page's rules.
import { maxLength, minLength, required, type FormRuleSet, type Rule } from '../../core/form/index.ts';
import type { HplcColumn, HplcColumnFields } from '../../core/services/HplcColumnService.ts';
import { fieldText } from '../../core/ui/displayText.ts';

/** Every field as typed; the sizes are the number fields' texts. */
export type ColumnForm = { [K in keyof HplcColumnFields]: string };

export const EMPTY_COLUMN: ColumnForm = {
  hplc_column_usp: '',
  hplc_column_code: '',
  hplc_column_catalog: '',
  hplc_column_name: '',
  hplc_column_length: '',
  hplc_column_diameter: '',
  hplc_column_inner_diameter: '',
  hplc_column_chemistry_type: '',
  hplc_column_brand_name: '',
  hplc_column_description: '',
};

/** Above 0; an untouched size counts as 0. */
const positive =
  (message: string): Rule =>
  (value) => {
    const n = Number(fieldText(value).trim() || '0');
    return Number.isNaN(n) || n <= 0 ? message : null;
  };

export const CREATE_RULES: FormRuleSet<ColumnForm> = {
  hplc_column_name: [required('Column name is required'), minLength(2, 'Column name must be at least 2 characters')],
  hplc_column_usp: [minLength(2, 'USP classification must be at least 2 characters')],
  hplc_column_code: [minLength(2, 'Code must be at least 2 characters')],
  hplc_column_catalog: [minLength(2, 'Catalog must be at least 2 characters')],
  hplc_column_length: [positive('Column length must be greater than 0')],
  hplc_column_diameter: [positive('Column diameter must be greater than 0')],
  hplc_column_inner_diameter: [positive('Inner diameter must be greater than 0')],
  hplc_column_chemistry_type: [minLength(2, 'Chemistry type must be at least 2 characters')],
  hplc_column_brand_name: [minLength(2, 'Brand name must be at least 2 characters')],
  hplc_column_description: [maxLength(300, 'Description must be under 300 characters')],
};

/** The detail page saves once the column has a name. */
export const named = (f: ColumnForm) => f.hplc_column_name.trim() !== '';

const SIZES = ['hplc_column_length', 'hplc_column_diameter', 'hplc_column_inner_diameter'] as const;

/** The ten fields as sent: texts as typed, a size as its typed text or 0 when left empty. */
export function columnFields(f: ColumnForm): HplcColumnFields {
  const out: HplcColumnFields = { ...f };
  for (const key of SIZES) out[key] = f[key].trim() === '' ? 0 : f[key];
  return out;
}

export function toColumnForm(c: HplcColumn): ColumnForm {
  const form = { ...EMPTY_COLUMN };
  for (const key of Object.keys(EMPTY_COLUMN) as (keyof ColumnForm)[]) form[key] = fieldText(c[key]);
  return form;
}

/** A pick list's rows as the texts it suggests (rows keyed by the field, or plain texts). */
export function suggestionTexts(rows: readonly unknown[], key: keyof HplcColumnFields): string[] {
  const out = new Set<string>();
  for (const row of rows) {
    const value = row !== null && typeof row === 'object' ? (row as Record<string, unknown>)[key] : row;
    const text = fieldText(value).trim();
    if (text) out.add(text);
  }
  return [...out];
}
