// What typed text a template field keeps, beyond the kit's number sanitiser.
import { sanitiseNumber } from '../../core/form/sanitise.ts';

/** "0.000" becomes "0" (target concentration and active weight). */
export function collapseZero(value: string): string {
  return value === '0.000' ? '0' : value;
}

/** The target concentration as kept: a number, at most 3 decimals (further digits dropped), "0.000" as "0". */
export function targetConcentrationValue(typed: string): string {
  return collapseZero(sanitiseNumber(typed, { decimals: 3 }));
}

/** The typed value of a constant mapping: an optional leading minus, digits and one decimal point; null ignores the keystroke. */
export function mappingValueInput(text: string): string | null {
  return /^-?\d*\.?\d*$/.test(text) ? text : null;
}
