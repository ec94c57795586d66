// Field rules of forms: plain functions from a value (and the whole form) to a message or nothing.
import { fieldText } from '../ui/displayText.ts';

/** A rule: the message when the value breaks it, else null. */
export type Rule<V = unknown, Form = unknown> = (value: V, form: Form) => string | null;

/** The rules of each field, checked in order; the first broken one gives the message. */
export type FormRuleSet<Form> = { [K in keyof Form]?: readonly Rule<Form[K], Form>[] };

export type FormErrors<Form> = Partial<Record<keyof Form, string>>;

/** Required after trimming. */
export function required(message: string): Rule {
  return (value) => (fieldText(value).trim() === '' ? message : null);
}

/** At least `n` characters after trimming; an empty value is left to `required`. */
export function minLength(n: number, message: string): Rule {
  return (value) => {
    const text = fieldText(value).trim();
    return text !== '' && text.length < n ? message : null;
  };
}

/** At most `n` characters as typed. */
export function maxLength(n: number, message: string): Rule {
  return (value) => (fieldText(value).length > n ? message : null);
}

/** The message of the first rule a field breaks, else undefined. */
export function fieldError<Form>(rules: FormRuleSet<Form>, key: keyof Form, form: Form): string | undefined {
  for (const rule of rules[key] ?? []) {
    const message = rule(form[key], form);
    if (message) return message;
  }
  return undefined;
}

/** Every broken field with its message. */
export function formErrors<Form>(rules: FormRuleSet<Form>, form: Form): FormErrors<Form> {
  const errors: FormErrors<Form> = {};
  for (const key of Object.keys(rules) as (keyof Form)[]) {
    const message = fieldError(rules, key, form);
    if (message) errors[key] = message;
  }
  return errors;
}
