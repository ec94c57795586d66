// Rules of the classification screens: the create form's field checks and the hub's working
// copy of the process steps.
import type { ClassificationStep, EditFactoryClassificationRequest } from '../../core/services/FactoryClassificationService.ts';

export const NAME_MAX = 100;
export const SPECIFICATION_MAX = 300;

/** The create form's name check; lengths count the text as typed, blanks included. */
export function nameMessage(name: string): string | undefined {
  if (name.trim() === '') return 'Classification name is required';
  if (name.length < 2) return 'Classification name must be at least 2 characters';
  return undefined;
}

export function specificationMessage(specification: string): string | undefined {
  if (specification.trim() === '') return 'General specification is required';
  if (specification.length < 5) return 'General specification must be at least 5 characters';
  if (specification.length > SPECIFICATION_MAX) return 'General specification must be less than 300 characters';
  return undefined;
}

/** A process type as the pickers and step tables hold it. */
export interface ProcessTypeChoice {
  process_type_id: string;
  process_type_name: string;
}

export interface Step extends ProcessTypeChoice {
  step_no: number;
}

/** Numbers the steps 1..n in list order. */
export function renumber(steps: readonly ProcessTypeChoice[]): Step[] {
  return steps.map((s, i) => ({ ...s, step_no: i + 1 }));
}

/** The steps of an answer, in list order; anything but a list gives none. */
export function stepsOf(details: unknown): Step[] {
  if (!Array.isArray(details)) return [];
  const steps = details.filter(
    (d): d is ClassificationStep => d !== null && typeof d === 'object' && 'process_type_id' in d,
  );
  return renumber(steps.map((d) => ({ process_type_id: String(d.process_type_id ?? ''), process_type_name: String(d.process_type_name ?? '') })));
}

/** Appends the ticked types that are not yet steps, numbered on; current steps stay as they are. */
export function appendSteps(steps: readonly Step[], ticked: readonly ProcessTypeChoice[]): { steps: Step[]; added: number } {
  const have = new Set(steps.map((s) => s.process_type_id));
  const fresh: ProcessTypeChoice[] = [];
  for (const t of ticked) {
    if (have.has(t.process_type_id)) continue;
    have.add(t.process_type_id);
    fresh.push({ process_type_id: t.process_type_id, process_type_name: t.process_type_name });
  }
  return { steps: renumber([...steps, ...fresh]), added: fresh.length };
}

export type MoveDirection = 'up' | 'down';

export function canMove(index: number, count: number, direction: MoveDirection): boolean {
  return direction === 'up' ? index > 0 && index < count : index >= 0 && index < count - 1;
}

/** Swaps a step with its neighbour and renumbers; a move past an end changes nothing. */
export function moveStep(steps: readonly Step[], index: number, direction: MoveDirection): Step[] {
  if (!canMove(index, steps.length, direction)) return [...steps];
  const to = direction === 'up' ? index - 1 : index + 1;
  const next = [...steps];
  [next[index], next[to]] = [next[to]!, next[index]!];
  return renumber(next);
}

/** The hub's steps: the working copy shown and the list as last loaded. */
export interface StepState {
  loaded: Step[];
  steps: Step[];
}

export type StepAction =
  | { type: 'loaded'; steps: Step[] }
  | { type: 'change'; steps: Step[] }
  /** A cancelled add or arrangement puts the list back as loaded. */
  | { type: 'restore' };

export function stepReducer(state: StepState, action: StepAction): StepState {
  switch (action.type) {
    case 'loaded':
      return { loaded: action.steps, steps: action.steps };
    case 'change':
      return { ...state, steps: renumber(action.steps) };
    case 'restore':
      return { ...state, steps: state.loaded };
  }
}

/** The hub's edit request: the card's fields and the steps in list order, numbered 1..n. */
export function editRequest(
  classificationId: string,
  fields: { classification_name: string; general_specification: string },
  steps: readonly ProcessTypeChoice[],
  userId: string,
): EditFactoryClassificationRequest {
  return {
    classification_id: classificationId,
    classification_name: fields.classification_name,
    general_specification: fields.general_specification,
    process_type_ids: steps.map((s) => s.process_type_id),
    user_id: userId,
    step_no: steps.map((_, i) => i + 1),
  };
}
