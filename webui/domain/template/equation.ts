// The template's test equation: its variable mappings, the built-in constant label and what the
// syntax check answers.
import type { VariableMapping } from '../../core/services/EquationService.ts';
import type { EquationLabel } from '../../core/services/EquationLabelService.ts';
import { text } from './body.ts';

/** Not stored by the service: values typed by the user. */
export const CONSTANT_LABEL = { label_id: 'EL00000', label_name: 'CONSTANT VALUE' } as const;

export const SOLUTION_TYPES = ['STANDARD', 'SAMPLE', 'BASELINE'] as const;

/** The mapping dialog's labels: the constant first, then every stored label. */
export function labelChoices(labels: readonly Pick<EquationLabel, 'label_id' | 'label_name'>[]): { label_id: string; label_name: string }[] {
  return [CONSTANT_LABEL, ...labels.filter((l) => l.label_id !== CONSTANT_LABEL.label_id)];
}

export function isConstant(mapping: Pick<VariableMapping, 'label_id'>): boolean {
  return mapping.label_id === CONSTANT_LABEL.label_id;
}

const record = (value: unknown): Record<string, unknown> =>
  value !== null && typeof value === 'object' && !Array.isArray(value) ? (value as Record<string, unknown>) : {};

function mapping(fields: Record<string, unknown>, variable: string): VariableMapping {
  return {
    variable,
    variable_description: text(fields.variable_description),
    label_id: text(fields.label_id),
    label_name: text(fields.label_name),
    solution_analysis_type: text(fields.solution_analysis_type),
    variable_value: text(fields.variable_value),
  };
}

/** Stored mappings as the table shows them; anything that is not a list gives none. */
export function storedMappings(value: unknown): VariableMapping[] {
  return Array.isArray(value) ? value.map((v) => mapping(record(v), text(record(v).variable))) : [];
}

/**
 * A passed syntax check replaces the table: each returned variable becomes a row, `name` giving
 * `variable`; null when the answer holds no list of variables.
 */
export function mappingsFromCheck(variables: unknown): VariableMapping[] | null {
  if (!Array.isArray(variables)) return null;
  // The table is replaced whole, so labels, types and values chosen before are dropped.
  return variables.map((v) => mapping(record(v), text(record(v).name)));
}

/** The backend's suggestions after a failed check, as one line ("" when it sent none). */
export function suggestionsText(suggestions: unknown): string {
  if (Array.isArray(suggestions)) return suggestions.map(text).filter((s) => s !== '').join(', ');
  return text(suggestions);
}

/** "Save" of the mapping dialog: the edited row replaces the row of the same variable. */
export function withMapping(rows: readonly VariableMapping[], edited: VariableMapping): VariableMapping[] {
  const value = isConstant(edited) ? edited.variable_value : '';
  return rows.map((r) => (r.variable === edited.variable ? { ...edited, variable_value: value } : r));
}

export function canSaveMapping(m: Pick<VariableMapping, 'label_id' | 'solution_analysis_type'>): boolean {
  return m.label_id !== '' && m.solution_analysis_type !== '';
}
