import { useCallback, useRef, useState } from 'react';
import type { DetailCardController } from '../detail/useDetailCard.ts';
import type { FormRuleSet } from './rules.ts';
import { useFormRules, type FormRulesController } from './useFormRules.ts';

/** What a field of the field set needs from its form: value, change, leave, message, lock. */
export interface FieldBinding<V> {
  value: V | undefined;
  onChange(value: V): void;
  onBlur?(): void;
  error?: string;
  disabled?: boolean;
}

export interface FormController<Form> {
  values: Form;
  setField<K extends keyof Form>(key: K, value: Form[K]): void;
  /** Several fields at once (a pick that stores an id and a name). */
  setValues(update: (values: Form) => Form): void;
  /** Back to the starting values, no messages shown. */
  reset(values?: Form): void;
  /** The binding of one field, for the field set. */
  field<K extends keyof Form>(key: K): FieldBinding<Form[K]>;
  rules: FormRulesController<Form>;
}

const NO_RULES = {};

/** A form's values and its rules; the create pages and record dialogs hold their fields here. */
export function useForm<Form extends object>(initial: Form, rules: FormRuleSet<Form> = NO_RULES): FormController<Form> {
  const [values, setValuesState] = useState<Form>(initial);
  const start = useRef(initial);
  const check = useFormRules<Form>(values, rules);
  const setField = useCallback(<K extends keyof Form>(key: K, value: Form[K]) => {
    setValuesState((v) => ({ ...v, [key]: value }));
  }, []);
  const { reset: resetRules, touch } = check;
  const reset = useCallback(
    (next?: Form) => {
      if (next) start.current = next;
      setValuesState(start.current);
      resetRules();
    },
    [resetRules],
  );
  return {
    values,
    setField,
    setValues: setValuesState,
    reset,
    field: (key) => ({
      value: values[key],
      onChange: (value) => setField(key, value),
      onBlur: () => touch(key),
      error: check.error(key),
    }),
    rules: check,
  };
}

export interface DetailFormController<Form> {
  /** The binding of one field of the card: locked in view mode. */
  field<K extends keyof Form>(key: K): FieldBinding<Form[K]>;
  rules: FormRulesController<Form>;
}

/** Binds the field set to a detail card's form (locked unless editing), with optional rules. */
export function useDetailForm<Rec, Form extends object>(
  detail: DetailCardController<Rec, Form>,
  rules: FormRuleSet<Form> = NO_RULES,
): DetailFormController<Form> {
  const check = useFormRules<Form>(detail.form, rules);
  return {
    field: (key) => ({
      value: detail.form?.[key],
      onChange: (value) => detail.setField(key, value),
      onBlur: () => check.touch(key),
      error: detail.editing ? check.error(key) : undefined,
      disabled: !detail.editing,
    }),
    rules: check,
  };
}
