// The dissolution settings page's rules: the purging time, the revolver and container rows as
// read and as saved, and what a save needs.
import type { ContainerPosition, RevolverPosition } from '../../core/services/DissolutionSettingService.ts';
import type { RowResult } from '../../core/services/envelope.ts';
import { fieldText } from '../../core/ui/displayText.ts';
import { FILTER_KEYS, type FilterKey } from '../../domain/setting/dissolutionValues.ts';

// Shared with the factories' calibration pages.
export { purgingTime } from '../../domain/setting/dissolutionValues.ts';

export { countOf } from '../../core/ui/count.ts';

export interface RevolverRow {
  hole_number: number;
  /** As typed; "" while not set. */
  coordinate_position: string;
}

export function blankRevolverRows(holes: number): RevolverRow[] {
  return Array.from({ length: holes }, (_, i) => ({ hole_number: i + 1, coordinate_position: '' }));
}

/**
 * Rows from hole 1 to the largest stored hole (the hole total when none is stored), each with its
 * stored coordinate or empty. Not a list: blank rows for every hole.
 */
export function revolverRows(stored: unknown, holes: number): RevolverRow[] {
  if (!Array.isArray(stored)) return blankRevolverRows(holes);
  const byHole = new Map<number, string>();
  for (const item of stored as Partial<RevolverPosition>[]) {
    const hole = Math.floor(Number(item?.hole_number));
    if (Number.isFinite(hole) && hole > 0) byHole.set(hole, fieldText(item?.coordinate_position));
  }
  const last = byHole.size ? Math.max(...byHole.keys()) : holes;
  return Array.from({ length: last }, (_, i) => ({ hole_number: i + 1, coordinate_position: byHole.get(i + 1) ?? '' }));
}

export const revolverComplete = (rows: readonly RevolverRow[]) => rows.every((r) => r.coordinate_position.trim() !== '');

export const revolverBody = (rows: readonly RevolverRow[]): RevolverPosition[] =>
  rows.map((r) => ({ hole_number: r.hole_number, coordinate_position: Number(r.coordinate_position) || 0 }));

/** A container row as the editor holds it: numbers as typed. */
export interface ContainerRow {
  position_id: string;
  solvent_id: string;
  solvent_name: string;
  changeable_yn: 'Y' | 'N';
  container_shape: string;
  container_length: string;
  container_width: string;
  container_height: string;
  min_capacity: string;
  max_capacity: string;
}

export const CONTAINER_NUMBERS = ['container_length', 'container_width', 'container_height', 'min_capacity', 'max_capacity'] as const;
export const SHAPES = ['Rectangle', 'Cube', 'Cylinder'] as const;

/** The service's true or false reads as "Y" or "N"; anything else is "N". */
export function yesNo(value: unknown): 'Y' | 'N' {
  if (value === true) return 'Y';
  return typeof value === 'string' && value.trim().toUpperCase() === 'Y' ? 'Y' : 'N';
}

export function blankContainer(position: number): ContainerRow {
  return {
    position_id: String(position), solvent_id: '', solvent_name: '', changeable_yn: 'N', container_shape: '',
    container_length: '0', container_width: '0', container_height: '0', min_capacity: '0', max_capacity: '0',
  };
}

export const blankContainers = (total: number): ContainerRow[] => Array.from({ length: total }, (_, i) => blankContainer(i + 1));

function containerRow(item: Partial<Record<keyof ContainerPosition, unknown>>, at: number): ContainerRow {
  const row = blankContainer(at + 1);
  row.position_id = fieldText(item.position_id) || row.position_id;
  row.solvent_id = fieldText(item.solvent_id);
  row.solvent_name = fieldText(item.solvent_name);
  row.changeable_yn = yesNo(item.changeable_yn);
  row.container_shape = fieldText(item.container_shape);
  for (const key of CONTAINER_NUMBERS) row[key] = fieldText(item[key]) || '0';
  return row;
}

/** The stored rows, or blank rows for every container when there are none. */
export function containerRows(data: unknown, total: number): ContainerRow[] {
  if (!Array.isArray(data) || data.length === 0) return blankContainers(total);
  return data.map((item, i) => containerRow(item !== null && typeof item === 'object' ? (item as Record<string, unknown>) : {}, i));
}

/** The edit copy: the rows, extended with blank rows up to the container total. */
export function editCopy(rows: readonly ContainerRow[], total: number): ContainerRow[] {
  const copy = rows.map((r) => ({ ...r }));
  for (let p = copy.length + 1; p <= total; p++) copy.push(blankContainer(p));
  return copy;
}

export const containerComplete = (r: ContainerRow) => r.solvent_id.trim() !== '' && r.solvent_name.trim() !== '' && r.container_shape.trim() !== '';

export const containerBody = (rows: readonly ContainerRow[]): ContainerPosition[] =>
  rows.map((r) => {
    const numbers = Object.fromEntries(CONTAINER_NUMBERS.map((k) => [k, Number(r[k]) || 0])) as Record<(typeof CONTAINER_NUMBERS)[number], number>;
    const position = Number(r.position_id);
    return { position_id: Number.isFinite(position) ? position : r.position_id, solvent_id: r.solvent_id, solvent_name: r.solvent_name, changeable_yn: r.changeable_yn, container_shape: r.container_shape, ...numbers };
  });

export interface FailedRow {
  position: string;
  message: string;
}

/** The rows a partly failed upsert did not save, by position (the result's own, else the row sent at its place). */
export function failedContainers(results: readonly RowResult[], sent: readonly ContainerRow[]): FailedRow[] {
  return results.flatMap((r, i) => (r.ok ? [] : [{ position: r.position ?? sent[i]?.position_id ?? String(i + 1), message: r.message }]));
}

export const FAILED_CONTAINERS = 'Failed to save container positions';

/** "Failed to save container positions: position 2 (Solvent not found), position 4". */
export function failedContainersText(failed: readonly FailedRow[]): string {
  if (failed.length === 0) return FAILED_CONTAINERS;
  return `${FAILED_CONTAINERS}: ${failed.map((f) => `position ${f.position}${f.message ? ` (${f.message})` : ''}`).join(', ')}`;
}

export { FILTER_KEYS, type FilterKey };
export type FilterForm = Record<FilterKey, string>;

/** The first filter row's seven fields, missing ones empty. */
export function filterForm(row: unknown): FilterForm {
  const r = row !== null && typeof row === 'object' ? (row as Record<string, unknown>) : {};
  return Object.fromEntries(FILTER_KEYS.map((k) => [k, fieldText(r[k])])) as FilterForm;
}

export const filterComplete = (f: FilterForm) => FILTER_KEYS.every((k) => f[k].trim() !== '');

export const filterBody = (f: FilterForm) => Object.fromEntries(FILTER_KEYS.map((k) => [k, Number(f[k]) || 0])) as Record<FilterKey, number>;

export const FILTER_CHOICES = [
  { value: 'Group Process', label: 'Group Process (Batch Product)' },
  { value: 'Sample ID', label: 'Sample ID (Sample Number)' },
] as const;
