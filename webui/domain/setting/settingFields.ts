// The fields of the instrument settings' add and edit pages: digits-only numbers with ranges and
// a few fixed choices, their messages, and the "Changes Summary" of an edit.
import type { SelectOption } from '../../core/form/fields.tsx';
import type { FormRuleSet, Rule } from '../../core/form/rules.ts';
import { fieldText } from '../../core/ui/displayText.ts';

/** Every field is held as text. */
export type SettingForm = Record<string, string>;

export interface NumberField<Form extends SettingForm> {
  kind: 'number';
  key: keyof Form & string;
  label: string;
  /** Such as "ML" after the number. */
  unit?: string;
  min: number;
  max: number;
  /** Digits after the point (default 0: digits only). */
  decimals?: number;
  /** An empty field's message; default the key with underscores as spaces, then " is required". */
  required?: string;
  /** Below the minimum or not a number; default "Must be greater than 0". */
  below?: string;
}

export interface ChoiceField<Form extends SettingForm> {
  kind: 'choice';
  key: keyof Form & string;
  label: string;
  options: readonly SelectOption[];
  /** An empty choice's message; none when the field may stay empty (it has a default). */
  required?: string;
}

export type SettingField<Form extends SettingForm> = NumberField<Form> | ChoiceField<Form>;

export interface SettingCard<Form extends SettingForm> {
  title: string;
  fields: readonly SettingField<Form>[];
}

export const MUST_BE_POSITIVE = 'Must be greater than 0';
export const TOO_LARGE = 'Value too large';

/** "hose_length_m" gives "hose length m is required". */
export function keyRequired(key: string): string {
  return `${key.replace(/_/g, ' ')} is required`;
}

/** "hose_length_m" gives "Hose Length M:". */
export function summaryLabel(key: string): string {
  return `${key
    .split('_')
    .filter((w) => w !== '')
    .map((w) => w.charAt(0).toUpperCase() + w.slice(1))
    .join(' ')}:`;
}

export function numberRule(field: Pick<NumberField<SettingForm>, 'key' | 'min' | 'max' | 'required' | 'below'>): Rule {
  return (value) => {
    const text = fieldText(value).trim();
    if (text === '') return field.required ?? keyRequired(field.key);
    const n = Number(text);
    if (!Number.isFinite(n) || n < field.min) return field.below ?? MUST_BE_POSITIVE;
    if (n > field.max) return TOO_LARGE;
    return null;
  };
}

function choiceRule(message: string): Rule {
  return (value) => (fieldText(value).trim() === '' ? message : null);
}

export function allFields<Form extends SettingForm>(cards: readonly SettingCard<Form>[]): SettingField<Form>[] {
  return cards.flatMap((c) => c.fields);
}

export function settingRules<Form extends SettingForm>(cards: readonly SettingCard<Form>[]): FormRuleSet<Form> {
  const rules: Record<string, readonly Rule[]> = {};
  for (const f of allFields(cards)) {
    if (f.kind === 'number') rules[f.key] = [numberRule(f)];
    else if (f.required) rules[f.key] = [choiceRule(f.required)];
  }
  return rules as FormRuleSet<Form>;
}

/** Every field that must be filled is. */
export function requiredFilled<Form extends SettingForm>(cards: readonly SettingCard<Form>[], values: Form): boolean {
  return allFields(cards).every((f) => (f.kind === 'choice' && !f.required) || fieldText(values[f.key]).trim() !== '');
}

export interface SummaryLine {
  label: string;
  before: string;
  after: string;
}

/** Every loaded field, its old value and its new one. */
export function changesSummary<Form extends SettingForm>(loaded: Form, now: Form, keys: readonly (keyof Form & string)[]): SummaryLine[] {
  return keys.map((key) => ({ label: summaryLabel(key), before: fieldText(loaded[key]), after: fieldText(now[key]) }));
}

/** The form of a loaded record: each field as text ("" when missing). */
export function formOf<Form extends SettingForm>(record: Record<string, unknown> | null | undefined, keys: readonly (keyof Form & string)[]): Form {
  const form: Record<string, string> = {};
  for (const key of keys) form[key] = fieldText(record?.[key]);
  return form as Form;
}

/** Numbers as numbers (an empty field as 0), the rest as held. */
export function withNumbers<Form extends SettingForm>(values: Form, cards: readonly SettingCard<Form>[]): Record<keyof Form, string | number> {
  const out: Record<string, string | number> = { ...values };
  for (const f of allFields(cards)) if (f.kind === 'number') out[f.key] = Number(values[f.key]) || 0;
  return out as Record<keyof Form, string | number>;
}
