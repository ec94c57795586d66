// Value rules of an indicator entry: the range label, the out-of-range message, whether a value may
// be submitted, and writing an edited value back into its list. The step editors use the same rules.
import type { IndicatorDefault, IndicatorEntry } from '../../core/services/indicatorEntry.ts';
import { fieldText } from '../../core/ui/displayText.ts';

/** The entry while it is edited: limits as numbers (NaN when missing), the value a number when numeric. */
export interface EditedEntry extends IndicatorEntry {
  indicator_min: number;
  indicator_max: number;
}

/** A limit as a number: texts are read as numbers; a missing or unreadable limit is NaN. */
export function limitOf(v: unknown): number {
  if (typeof v === 'number') return v;
  if (typeof v === 'string') return Number.parseFloat(v);
  return Number.NaN;
}

function numericText(v: string): boolean {
  return v.trim() !== '' && Number.isFinite(Number(v));
}

export function editedCopy(entry: IndicatorEntry): EditedEntry {
  const value = entry.indicator_value;
  return {
    ...entry,
    indicator_min: limitOf(entry.indicator_min),
    indicator_max: limitOf(entry.indicator_max),
    indicator_value: typeof value === 'string' && numericText(value) ? Number(value) : value,
  };
}

/** The allowed values in the order given; an empty list means a free number. */
export function allowedValues(entry: IndicatorEntry): string[] {
  const list: readonly IndicatorDefault[] = Array.isArray(entry.indicator_default) ? entry.indicator_default : [];
  return list.flatMap((d) => {
    const v = typeof d === 'object' && d !== null ? ('value' in d ? d.value : d.indicator_value) : d;
    return typeof v === 'string' || typeof v === 'number' ? [String(v)] : [];
  });
}

/** Both limits 0: any value is accepted. */
export function isFree(min: number, max: number): boolean {
  return min === 0 && max === 0;
}

/** " (between 0 and 100)" after "Indicator Value", only for a range from 0 or more up to above 0. */
export function rangeLabel(min: number, max: number): string {
  return min >= 0 && max > 0 ? ` (between ${min} and ${max})` : '';
}

/** The field's message flag: from the number read from the field, so an empty field shows none. */
export function outOfRange(typed: string | number, min: number, max: number): boolean {
  if (isFree(min, max)) return false;
  const n = typeof typed === 'number' ? typed : Number.parseFloat(typed);
  return n < min || n > max;
}

export function rangeMessage(min: number, max: number): string {
  return `Value must be between ${min} and ${max}`;
}

/**
 * "Submit" compares the value itself with the limits: an empty value counts as 0, a text that is
 * no number (an allowed value) never fails, and a missing limit leaves its side open.
 */
export function canSubmit(value: string | number, min: number, max: number): boolean {
  if (isFree(min, max)) return true;
  const n = typeof value === 'number' ? value : Number(value);
  return !(n < min || n > max);
}

/** The list with the entry of the same key given the new value; an entry with a new key is appended. */
export function writeBack(list: readonly IndicatorEntry[], edited: IndicatorEntry): IndicatorEntry[] {
  const at = list.findIndex((e) => e.indicator_key === edited.indicator_key);
  if (at < 0) return [...list, edited];
  return list.map((e, i) => (i === at ? { ...e, indicator_value: edited.indicator_value } : e));
}

/** The entries of a load answer; anything that is not a list of entries reads as none. */
export function entriesOf(value: unknown): IndicatorEntry[] {
  const list = (value as { instruction_params?: unknown } | null | undefined)?.instruction_params;
  if (!Array.isArray(list)) return [];
  return list.filter(
    (e): e is IndicatorEntry => typeof e === 'object' && e !== null && typeof (e as { indicator_key?: unknown }).indicator_key === 'string',
  );
}

/** "900 ML": the value, a space and the unit. */
export function valueWithUnit(e: IndicatorEntry): string {
  return `${fieldText(e.indicator_value)} ${fieldText(e.indicator_unit)}`;
}
