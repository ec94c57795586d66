// The column changer's layout: lettered positions, column-type groups and their colours, and the
// absolute-encoder rows of every position.
import type { HplcColumnPosition } from '../../core/services/HplcSettingService.ts';
import { fieldText } from '../../core/ui/displayText.ts';

/** Position n (from 1) is the character 64 + n: "A" to "Z", then the characters after "Z". */
export const columnLetter = (n: number) => String.fromCharCode(64 + n);

export { countOf } from '../../core/ui/count.ts';
import { countOf } from '../../core/ui/count.ts';

export interface ColumnGroup {
  /** From 1. */
  number: number;
  /** Its first position (from 1). */
  first: number;
  size: number;
}

/** base = total / types rounded down; the first `total % types` groups hold one more. */
export function columnGroups(total: unknown, types: unknown): ColumnGroup[] {
  const t = countOf(total);
  const k = countOf(types);
  if (t === 0 || k === 0) return [];
  const base = Math.floor(t / k);
  const rest = t % k;
  const groups: ColumnGroup[] = [];
  let first = 1;
  for (let i = 1; i <= k; i++) {
    const size = base + (i <= rest ? 1 : 0);
    if (size === 0) continue;
    groups.push({ number: i, first, size });
    first += size;
  }
  return groups;
}

const GROUP_COLOURS = ['#c8e6c9', '#bbdefb', '#fff9c4'];
export const OUTSIDE_COLOUR = '#f5f5f5';

/** By group number modulo 3: 1 light blue, 2 light yellow, 0 light green. */
export const groupColour = (group: number) => GROUP_COLOURS[group % 3]!;

export function columnColour(position: number, groups: readonly ColumnGroup[]): string {
  const g = groups.find((x) => position >= x.first && position < x.first + x.size);
  return g ? groupColour(g.number) : OUTSIDE_COLOUR;
}

/** A column slot or type row as read: the name by position. */
export interface ColumnName {
  hplc_position_num?: unknown;
  hplc_column_name?: unknown;
  hplc_type_name?: unknown;
}

/** Position to name; a slot names its type when it carries no column name. */
export function namesByPosition(rows: readonly ColumnName[]): Map<number, string> {
  const names = new Map<number, string>();
  for (const r of rows) {
    const position = countOf(r?.hplc_position_num);
    const name = fieldText(r?.hplc_column_name) || fieldText(r?.hplc_type_name);
    if (position && name && !names.has(position)) names.set(position, name);
  }
  return names;
}

/** The name of the first of the group's positions that has one, else "COLUMN TYPE " + its number. */
export function groupName(group: ColumnGroup, names: ReadonlyMap<number, string>): string {
  for (let p = group.first; p < group.first + group.size; p++) {
    const name = names.get(p);
    if (name) return name;
  }
  return `COLUMN TYPE ${group.number}`;
}

export interface EncoderRow {
  order_num: number;
  column_num: string;
  /** As typed; "" saves 0. */
  analyze_coordinate_position: string;
  cleaning_coordinate_position: string;
}

/** One row per column; stored rows are matched by letter and fill its coordinates. */
export function encoderRows(total: unknown, stored: readonly Partial<Record<keyof HplcColumnPosition, unknown>>[]): EncoderRow[] {
  const byLetter = new Map(stored.map((s) => [fieldText(s?.column_num), s]));
  return Array.from({ length: countOf(total) }, (_, i) => {
    const letter = columnLetter(i + 1);
    const s = byLetter.get(letter);
    return {
      order_num: i + 1,
      column_num: letter,
      analyze_coordinate_position: fieldText(s?.analyze_coordinate_position) || '0',
      cleaning_coordinate_position: fieldText(s?.cleaning_coordinate_position) || '0',
    };
  });
}

export function encoderBody(rows: readonly EncoderRow[], classificationId: string): HplcColumnPosition[] {
  return rows.map((r) => ({
    analyze_coordinate_position: Number(r.analyze_coordinate_position) || 0,
    cleaning_coordinate_position: Number(r.cleaning_coordinate_position) || 0,
    column_num: r.column_num,
    factory_classification_id: classificationId,
    order_num: r.order_num,
  }));
}
