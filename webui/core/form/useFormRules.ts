import { useCallback, useMemo, useState } from 'react';
import { fieldError, formErrors, type FormErrors, type FormRuleSet } from './rules.ts';

export interface FormRulesController<Form> {
  /** The message shown under a field: once it has been left (or the form submitted), then as it changes. */
  error(key: keyof Form): string | undefined;
  /** Marks a field as left (its blur). */
  touch(key: keyof Form): void;
  /** The submit action: shows every field's message; true when the form breaks no rule. */
  checkAll(): boolean;
  /** No field breaks a rule, shown or not. */
  valid: boolean;
  /** Every broken field, shown or not. */
  errors: FormErrors<Form>;
  /** Forgets which fields were left (a cleared form). */
  reset(): void;
}

/** Shows a form's rule messages the way users expect: not before a field has been left. */
export function useFormRules<Form>(values: Form | null, rules: FormRuleSet<Form>): FormRulesController<Form> {
  const [touched, setTouched] = useState<ReadonlySet<keyof Form>>(() => new Set());
  const errors = useMemo(() => (values ? formErrors(rules, values) : {}), [values, rules]);
  const touch = useCallback((key: keyof Form) => {
    setTouched((t) => (t.has(key) ? t : new Set(t).add(key)));
  }, []);
  const checkAll = useCallback(() => {
    setTouched(new Set(Object.keys(rules) as (keyof Form)[]));
    return values !== null && Object.keys(formErrors(rules, values)).length === 0;
  }, [values, rules]);
  const reset = useCallback(() => setTouched(new Set()), []);
  return {
    error: (key) => (touched.has(key) && values ? fieldError(rules, key, values) : undefined),
    touch,
    checkAll,
    valid: Object.keys(errors).length === 0,
    errors,
    reset,
  };
}
