// The rows of a group template: copies of a chosen template, their run order, and the edits a
// row's controls make, each addressed by the row's order, template and sample.
import { moveItem } from '../../../core/dnd/moveItem.ts';
import type { Row } from '../../../core/services/envelope.ts';
import type { GroupRow } from '../../../core/services/TemplateProcessService.ts';
import { text } from '../../../domain/template/body.ts';
import { listStatusColor, type ChipColor } from '../listFormat.ts';

/** The purposes of injection, in the order they are offered. */
export const PURPOSES = ['CLEANSE CHECKER', 'ANALYZE', 'STANDARD CHECKER', 'DETECTOR CHECKER'] as const;

// A row's key for drawing and dragging. A symbol: it follows the row through every copy made of
// it and never reaches a request body.
const ROW_KEY = Symbol('group row');
type Keyed = GroupRow & { [ROW_KEY]?: string };
let lastKey = 0;

/** The row with a drawing key of its own. */
export function keyed(row: GroupRow): GroupRow {
  return { ...row, [ROW_KEY]: `row-${++lastKey}` } as Keyed;
}

/** The key a row is drawn and dragged by; rows that came without one fall back to their address. */
export function rowKey(row: GroupRow): string {
  return (row as Keyed)[ROW_KEY] ?? `${String(row.group_order_num)}|${text(row.template_id)}|${text(row.sample_id)}`;
}

/** How many vials a template brings: its `sample_total` as a whole number, at least 1. */
export function vialCount(sampleTotal: unknown): number {
  const n = typeof sampleTotal === 'number' ? sampleTotal : typeof sampleTotal === 'string' && sampleTotal.trim() !== '' ? Number(sampleTotal.trim()) : NaN;
  return Number.isFinite(n) ? Math.max(1, Math.trunc(n)) : 1;
}

/** The rows with one copy of the template per vial appended: sample ids T-1..T-n, run orders after the last row. */
export function withCopies(rows: readonly GroupRow[], template: Row): GroupRow[] {
  const id = text(template.template_id);
  const copies = Array.from({ length: vialCount(template.sample_total) }, (_, i) =>
    keyed({
      ...template,
      template_id: id,
      sample_id: `${id}-${i + 1}`,
      group_order_num: rows.length + i + 1,
      purpose_of_injection: text(template.purpose_of_injection),
      total_injection: text(template.total_injection),
    }),
  );
  return [...rows, ...copies];
}

/** Run orders 1..n in list order; rows already in place stay the same objects. */
export function renumber(rows: readonly GroupRow[]): GroupRow[] {
  return rows.map((r, i) => (r.group_order_num === i + 1 ? r : { ...r, group_order_num: i + 1 }));
}

/** A drop: the row moved from one place to another and every row renumbered; a drop in place changes nothing. */
export function reorder(rows: GroupRow[], from: number, to: number): GroupRow[] {
  if (from === to) return rows;
  return renumber(moveItem(rows, from, to));
}

/** Which row a control speaks for. */
export type RowAddress = Pick<GroupRow, 'group_order_num' | 'template_id' | 'sample_id'>;

const isAt = (r: GroupRow, at: RowAddress) =>
  String(r.group_order_num) === String(at.group_order_num) && text(r.template_id) === text(at.template_id) && text(r.sample_id) === text(at.sample_id);

/** "Delete": the row gone and the rest renumbered. */
export function removeRow(rows: readonly GroupRow[], at: RowAddress): GroupRow[] {
  return renumber(rows.filter((r) => !isAt(r, at)));
}

/** A purpose or injection count typed in one row. */
export function updateRow(rows: readonly GroupRow[], at: RowAddress, patch: Partial<Pick<GroupRow, 'purpose_of_injection' | 'total_injection'>>): GroupRow[] {
  return rows.map((r) => (isAt(r, at) ? { ...r, ...patch } : r));
}

/** The group list's status chip: the template list's colours, with CLEANING as info. */
export function groupStatusColor(status: unknown): ChipColor {
  return status === 'CLEANING' ? 'info' : listStatusColor(status);
}
