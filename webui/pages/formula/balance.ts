// The composition balance: the lines of a formula must add up exactly to its weight per unit.
// A loaded composition sums its lines rounded to hundredths; once a line is edited on the screen
// the sum takes the weights as entered. Nothing here is sent to the service.
import type { FormulaCompositionAnswer, FormulaCompositionLine } from '../../core/services/FormulaService.ts';
import { isFixedType } from './formulaRules.ts';

/** Rounded to hundredths as the two-decimal text shows it (0.125 gives 0.13, 1.005 gives 1.00). */
export function round2(n: number): number {
  return Number(n.toFixed(2));
}

/** A weight or figure as a number: texts are read, anything else is not a number. */
export function numberOf(value: unknown): number {
  if (typeof value === 'number') return value;
  if (typeof value === 'string' && value.trim() !== '') return Number(value);
  return Number.NaN;
}

export interface Balance {
  totalInserted: number;
  remaining: number;
  perBatch: number;
}

interface Figures {
  weight_per_unit: unknown;
  expected_result: unknown;
}

function balanceOf(total: number, figures: Figures): Balance {
  const totalInserted = round2(total);
  return {
    totalInserted,
    remaining: numberOf(figures.weight_per_unit) - totalInserted,
    perBatch: totalInserted * numberOf(figures.expected_result),
  };
}

/** On load: the sum of the lines each rounded to hundredths, rounded again. */
export function balanceOnLoad(lines: readonly FormulaCompositionLine[], figures: Figures): Balance {
  return balanceOf(lines.reduce((sum, l) => sum + round2(numberOf(l.weight)), 0), figures);
}

/** After an edit: the sum of the weights as held, rounded once. */
export function balanceAfterEdit(lines: readonly FormulaCompositionLine[], figures: Figures): Balance {
  return balanceOf(lines.reduce((sum, l) => sum + numberOf(l.weight), 0), figures);
}

/** The most a line may weigh: the remaining weight when its dialog opens plus its own weight. */
export function editCap(remaining: number, line: FormulaCompositionLine): number {
  return remaining + numberOf(line.weight);
}

// Sums of hundredths are not exact in binary: a value equal to the cap up to that noise is the cap.
const NOISE = 1e-9;

/** Whether a typed weight stays within the cap (inclusive). */
export function withinCap(typed: string, cap: number): boolean {
  const n = numberOf(typed);
  return !(n > cap + NOISE * Math.max(1, Math.abs(cap)));
}

/** The lines with one line's weight replaced by the text entered; nothing else changes. */
export function withWeight(lines: readonly FormulaCompositionLine[], sku: string, weight: string): FormulaCompositionLine[] {
  return lines.map((l) => (l.ingredient_sku === sku ? { ...l, weight } : l));
}

/** Saving needs a remaining weight of exactly 0 and no active ingredient or filler reading 0. */
export function canSaveComposition(balance: Balance, lines: readonly FormulaCompositionLine[]): boolean {
  return balance.remaining === 0 && !lines.some((l) => isFixedType(l.substantial_type) && numberOf(l.weight) === 0);
}

/** The composition answer when its lines are a list of lines with readable weights; null otherwise. */
export function compositionOf(data: unknown): FormulaCompositionAnswer | null {
  if (typeof data !== 'object' || data === null) return null;
  const lines = (data as { formula_compositions?: unknown }).formula_compositions;
  if (!Array.isArray(lines)) return null;
  const readable = lines.every((l) => typeof l === 'object' && l !== null && Number.isFinite(numberOf((l as { weight?: unknown }).weight)));
  return readable ? (data as FormulaCompositionAnswer) : null;
}
