// The pure rules of dispenser filling: the action the additions call for, the allowed range of one
// addition and its warning, and what the dispenser commands carry.
import type { AdditionalWeight } from '../../../core/services/IngredientService.ts';
import { fieldText } from '../../../core/ui/displayText.ts';

export const ONGOING = 'ONGOING';
export const SUCCESS = 'SUCCESS';

/** "FINISH" while any addition of the full list is under way, else "ADD". */
export function fillingAction(additions: readonly Pick<AdditionalWeight, 'status'>[]): 'ADD' | 'FINISH' {
  return additions.some((a) => a?.status === ONGOING) ? 'FINISH' : 'ADD';
}

export interface WeightRange {
  min: number;
  max: number;
}

/** The record's range, read as numbers (NaN when a bound is missing or not a number). */
export function rangeOf(record: { min_additional_weight?: unknown; max_additional_weight?: unknown } | null): WeightRange {
  const num = (v: unknown) => (v === null || v === undefined || fieldText(v).trim() === '' ? NaN : Number(v));
  return { min: num(record?.min_additional_weight), max: num(record?.max_additional_weight) };
}

/** "(between 0 and 500)" when the minimum is 0 or more and the maximum above 0, else "". */
export function rangeLabel({ min, max }: WeightRange): string {
  return min >= 0 && max > 0 ? `(between ${min} and ${max})` : '';
}

/** The warning under the field for a typed value below the minimum or above the maximum; it does not block. */
export function rangeWarning(typed: string, { min, max }: WeightRange): string {
  if (typed.trim() === '') return '';
  const v = Number(typed);
  if (!Number.isFinite(v)) return '';
  return v < min || v > max ? `Value must be between ${min} and ${max}` : '';
}

/** An addition needs a weight above 0. */
export function weightGiven(typed: string): boolean {
  const v = Number(typed);
  return typed.trim() !== '' && Number.isFinite(v) && v > 0;
}

/** The weight and unit a dispenser command carries: the last addition made on the screen, or none. */
export interface LastAddition {
  additional_weight: string;
  ingredients_unit: string;
}

export const NO_ADDITION: LastAddition = { additional_weight: '', ingredients_unit: '' };
