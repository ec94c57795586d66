// The HPLC instruction form: its function text and its ordered button codes.
import { minLength, required, type FormRuleSet } from '../../core/form/index.ts';
import type { HplcInstruction } from '../../core/services/HplcButtonInstructionService.ts';
import { displayText, fieldText } from '../../core/ui/displayText.ts';

export interface InstructionForm {
  function_instruction: string;
  /** Button codes in order; a code may repeat. */
  sequence: string[];
}

export const EMPTY_INSTRUCTION: InstructionForm = { function_instruction: '', sequence: [] };

export const INSTRUCTION_ID_KEY = 'HplcInstructionID';

const sequenceRule = (codes: string[]) => (codes.length === 0 ? 'At least one sequence is required' : null);

function rules(min: number): FormRuleSet<InstructionForm> {
  return {
    function_instruction: [required('Function instruction is required'), minLength(min, `Function instruction must be at least ${min} characters`)],
    sequence: [sequenceRule],
  };
}
export const CREATE_RULES = rules(3);
export const DETAIL_RULES = rules(5);

/** What a write sends of the form: the function text trimmed (it is only upper-cased as typed). */
export const instructionBody = (f: InstructionForm) => ({ function_instruction: f.function_instruction.trim(), sequence: [...f.sequence] });

/** The by-id read's sequence as a list of codes (a joined text is split at its commas). */
export function sequenceList(value: unknown): string[] {
  if (Array.isArray(value)) return value.map((v) => displayText(v, '')).filter((v) => v !== '');
  const text = fieldText(value);
  return text ? text.split(',').map((v) => v.trim()).filter(Boolean) : [];
}

/** The list's sequence as the service renders it: a text unchanged, a list joined. */
export function sequenceText(value: unknown): string {
  return Array.isArray(value) ? value.map((v) => displayText(v, '')).join(', ') : displayText(value);
}

export function toInstructionForm(i: HplcInstruction): InstructionForm {
  return { function_instruction: fieldText(i.function_instruction), sequence: sequenceList(i.sequence) };
}

/** The sequence with the code at `index` swapped with its neighbour (-1 above, 1 below); unchanged at an end. */
export function moveCode(codes: readonly string[], index: number, direction: -1 | 1): string[] {
  const other = index + direction;
  if (index < 0 || other < 0 || index >= codes.length || other >= codes.length) return [...codes];
  const next = [...codes];
  next[index] = codes[other]!;
  next[other] = codes[index]!;
  return next;
}
