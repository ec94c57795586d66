// The dissolution calibration's rules: the auto-filter figures and whether a save inserts or
// edits, the revolver holes, and the container rows.
import type { FactoryRevolverPosition } from '../../core/services/DissolutionSettingService.ts';
import type { ListRead } from '../../core/services/envelope.ts';
import { fieldText } from '../../core/ui/displayText.ts';
import { FILTER_KEYS, type FilterKey } from '../../domain/setting/dissolutionValues.ts';

export type { FilterKey };

const record = (v: unknown): Record<string, unknown> | null => (v !== null && typeof v === 'object' && !Array.isArray(v) ? (v as Record<string, unknown>) : null);

export type FilterValues = Record<FilterKey, string>;

export const EMPTY_FILTER: FilterValues = Object.fromEntries(FILTER_KEYS.map((k) => [k, ''])) as FilterValues;

/** The stored record's seven values; a missing, empty or 0 value becomes empty. */
export function filterValues(stored: unknown): FilterValues {
  const r = record(stored);
  return Object.fromEntries(
    FILTER_KEYS.map((k) => {
      const text = fieldText(r?.[k]);
      return [k, text === '' || Number(text) === 0 ? '' : text];
    }),
  ) as FilterValues;
}

/** An auto-filter field takes a change only when it is all digits (or empty). */
export const digitsOnly = (text: string) => /^\d*$/.test(text);

export interface FilterLoad {
  values: FilterValues;
  /** The factory has its record: a save edits it, whatever its values; only without one it inserts. */
  stored: boolean;
}

/** The auto-filter read: its first element, if any. */
export function takeFilter(rows: readonly unknown[]): FilterLoad {
  return rows.length > 0 ? { values: filterValues(rows[0]), stored: true } : { values: EMPTY_FILTER, stored: false };
}

export const filterSaveKind = (load: FilterLoad): 'edit' | 'insert' => (load.stored ? 'edit' : 'insert');

/** The auto-filter read as the page takes it: any answer without an element (a refused one too) holds none; null when no answer came. */
export const filterFromRead = (read: ListRead<unknown>): FilterLoad | null => (read.outcome === 'network' ? null : takeFilter(read.rows));

/** A revolver hole as the page holds it: the coordinate as text, the stored row's fields kept. */
export interface RevolverRow {
  hole_number: number | string;
  coordinate_position: string;
  /** The stored row, sent back with the coordinate as it stands. */
  stored: Record<string, unknown>;
}

/** Where the stored positions sit: a list in `error.message`, else a list in `data`; null when neither. */
export function revolverListOf(body: Record<string, unknown> | null): unknown[] | null {
  const inError = record(body?.error)?.message;
  if (Array.isArray(inError)) return inError;
  return Array.isArray(body?.data) ? body.data : null;
}

export function revolverRows(list: readonly unknown[]): RevolverRow[] {
  return list.map((item) => {
    const r = record(item) ?? {};
    const raw = r.hole_number;
    return { hole_number: typeof raw === 'number' || typeof raw === 'string' ? raw : '', coordinate_position: fieldText(r.coordinate_position), stored: r };
  });
}

/** H holes numbered 1..H without coordinates. */
export const revolverDefaults = (holes: number): RevolverRow[] => Array.from({ length: holes }, (_, k) => ({ hole_number: k + 1, coordinate_position: '', stored: {} }));

/** The loaded positions: the answer's list (in `error.message` or `data`), else, and when no answer came, H default holes. */
export function loadedRevolver(read: ListRead<unknown>, holes: number): RevolverRow[] {
  const list = read.outcome === 'network' ? null : revolverListOf(record(read.body));
  return list ? revolverRows(list.filter((x) => x !== null && x !== undefined)) : revolverDefaults(holes);
}

/** An empty coordinate, or 0 as loaded, is not set. */
export const coordinateUnset = (v: string) => v.trim() === '' || Number(v) === 0;

export const revolverComplete = (rows: readonly RevolverRow[]) => rows.every((r) => !coordinateUnset(r.coordinate_position));

export function revolverBody(rows: readonly RevolverRow[]): FactoryRevolverPosition[] {
  return rows.map((r) => ({ ...r.stored, hole_number: r.hole_number, coordinate_position: Number(r.coordinate_position) }));
}

/** A container row as the read-only tab shows it. */
export type ContainerRow = Record<string, unknown> & { position_id: unknown };

/** C rows numbered 1..C: no solvent, not changeable, every other field empty. */
export const containerDefaults = (containers: number): ContainerRow[] =>
  Array.from({ length: containers }, (_, k) => ({
    position_id: k + 1,
    solvent_id: '',
    solvent_name: '',
    changeable_yn: false,
    container_shape: '',
    container_length: '',
    container_width: '',
    container_height: '',
    min_capacity: '',
    max_capacity: '',
  }));

/** True or "Y" read as "Yes" (the setting may store either). */
export const changeableText = (v: unknown) => (v === true || v === 'Y' ? 'Yes' : 'No');

/** "id - name" when both are set, else "Not set". */
export function containerSolvent(row: Record<string, unknown>): string {
  const id = fieldText(row.solvent_id);
  const name = fieldText(row.solvent_name);
  return id && name ? `${id} - ${name}` : 'Not set';
}
