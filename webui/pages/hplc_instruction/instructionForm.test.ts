import { describe, expect, it } from 'vitest';
import { fieldError } from '../../core/form/index.ts';
import { typedValue } from '../../core/ui/search.tsx';
import { CREATE_RULES, DETAIL_RULES, instructionBody, moveCode, sequenceList, sequenceText, type InstructionForm } from './instructionForm.ts';

const form = (function_instruction: string, sequence = ['PURGE']): InstructionForm => ({ function_instruction, sequence });

describe('function text and sequence rules', () => {
  it.each<[string, InstructionForm, string | undefined, string | undefined]>([
    ['four characters', form('PURG'), undefined, 'Function instruction must be at least 5 characters'],
    ['five characters', form('PURGE'), undefined, undefined],
    ['two characters', form('PU'), 'Function instruction must be at least 3 characters', 'Function instruction must be at least 5 characters'],
    ['blanks only', form('   '), 'Function instruction is required', 'Function instruction is required'],
    ['four characters inside blanks', form('  PURG  '), undefined, 'Function instruction must be at least 5 characters'],
  ])('%s: creation %s, detail %s', (_, values, onCreate, onDetail) => {
    expect(fieldError(CREATE_RULES, 'function_instruction', values)).toBe(onCreate);
    expect(fieldError(DETAIL_RULES, 'function_instruction', values)).toBe(onDetail);
  });

  it.each<[string[], string | undefined]>([
    [[], 'At least one sequence is required'],
    [['FLUSH', 'FLUSH'], undefined],
  ])('sequence %j', (sequence, message) => {
    expect(fieldError(CREATE_RULES, 'sequence', form('FLUSH PUMP', sequence))).toBe(message);
  });

  it('"flush pump" typed key by key keeps its blank and is trimmed only when sent', () => {
    let text = '';
    for (const key of 'flush pump ') text = typedValue(text + key, true);
    expect(text).toBe('FLUSH PUMP ');
    expect(instructionBody(form(text, ['FLUSH'])).function_instruction).toBe('FLUSH PUMP');
  });
});

describe('sequence', () => {
  it.each<[string, number, -1 | 1, string[]]>([
    ['up', 2, -1, ['A', 'C', 'B']],
    ['down', 0, 1, ['B', 'A', 'C']],
    ['the first up', 0, -1, ['A', 'B', 'C']],
    ['the last down', 2, 1, ['A', 'B', 'C']],
  ])('moves %s', (_, index, direction, out) => {
    expect(moveCode(['A', 'B', 'C'], index, direction)).toEqual(out);
  });

  it.each<[unknown, string[], string]>([
    [['PURGE', 'PURGE'], ['PURGE', 'PURGE'], 'PURGE, PURGE'],
    ['PURGE, START', ['PURGE', 'START'], 'PURGE, START'],
    [null, [], '-'],
  ])('service form %j', (value, list, text) => {
    expect(sequenceList(value)).toEqual(list);
    expect(sequenceText(value)).toBe(text);
  });
});
