import { describe, expect, it } from 'vitest';
import { fieldError, formErrors, maxLength, minLength, required, type FormRuleSet } from './rules.ts';
import { sanitiseNumber } from './sanitise.ts';

type Form = { name: string; description: string; classification: string };
const RULES: FormRuleSet<Form> = {
  name: [required('Name is required'), minLength(2, 'Name must be at least 2 characters')],
  classification: [required('Classification is required')],
  description: [maxLength(5, 'Description must be under 5 characters')],
};
const form = (over: Partial<Form>): Form => ({ name: 'AB', description: '', classification: 'C1', ...over });

describe('field rules', () => {
  it.each<[string, Partial<Form>, keyof Form, string | undefined]>([
    ['a valid name', {}, 'name', undefined],
    ['an empty name', { name: '' }, 'name', 'Name is required'],
    ['a name of blanks counts as empty', { name: '   ' }, 'name', 'Name is required'],
    ['one letter', { name: 'A' }, 'name', 'Name must be at least 2 characters'],
    ['one letter inside blanks', { name: ' A ' }, 'name', 'Name must be at least 2 characters'],
    ['the limit itself', { description: '12345' }, 'description', undefined],
    ['one past the limit', { description: '123456' }, 'description', 'Description must be under 5 characters'],
    ['no classification', { classification: '' }, 'classification', 'Classification is required'],
    ['a value of another type counts as empty', { name: { x: 1 } as unknown as string }, 'name', 'Name is required'],
  ])('%s', (_, over, key, message) => {
    expect(fieldError(RULES, key, form(over))).toBe(message);
  });

  it('formErrors lists every broken field with its first message', () => {
    expect(formErrors(RULES, form({ name: '', classification: '', description: '1234567' }))).toEqual({
      name: 'Name is required',
      classification: 'Classification is required',
      description: 'Description must be under 5 characters',
    });
    expect(formErrors(RULES, form({}))).toEqual({});
  });
});

describe('sanitiseNumber', () => {
  it.each<[string, number | undefined, string]>([
    ['12.5', undefined, '12.5'],
    ['12,5', undefined, '12.5'],
    ['-3', undefined, '3'],
    ['1-2', undefined, '12'],
    ['1.2.3', undefined, '1.23'],
    ['1,2,3', undefined, '1.23'],
    ['abc4d', undefined, '4'],
    ['1e5', undefined, '15'],
    ['3.14159', 2, '3.14'],
    ['3,14159', 2, '3.14'],
    ['3.', 2, '3.'],
    ['.5', 2, '.5'],
    ['12.5', 0, '12'],
    ['7.', 0, '7'],
    ['', 2, ''],
  ])('%s with %s decimals gives %s', (text, decimals, out) => {
    expect(sanitiseNumber(text, { decimals })).toBe(out);
  });

  it.each<[string, string]>([
    ['-2.5', '-2.5'],
    ['-', '-'],
    ['1-2', '12'],
    ['--3', '-3'],
    ['-1,5-', '-1.5'],
  ])('signed: %s gives %s', (text, out) => {
    expect(sanitiseNumber(text, { signed: true })).toBe(out);
  });
});
