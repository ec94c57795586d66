// The optional min/max rule of the regulation entry editor (instruction home entries): the range
// shown after the value's label and the message that blocks a value outside it.
import type { IndicatorEntry } from '../../core/services/indicatorEntry.ts';
import { limitOf, outOfRange, rangeLabel, rangeMessage } from '../trial/indicatorRules.ts';

/** " (between 1 and 10)" for a range from 0 or more up to above 0, else "". */
export function entryRangeLabel(entry: IndicatorEntry): string {
  return rangeLabel(limitOf(entry.indicator_min), limitOf(entry.indicator_max));
}

/** The message for a typed value outside the entry's range; 0/0 accepts anything, an empty field shows none. */
export function entryRangeMessage(value: string, entry: IndicatorEntry): string | undefined {
  const min = limitOf(entry.indicator_min);
  const max = limitOf(entry.indicator_max);
  if (value.trim() === '' || !outOfRange(value, min, max)) return undefined;
  return rangeMessage(min, max);
}
