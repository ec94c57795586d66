// The HPLC calibration's rules: how the setting read is taken, the lettered rows with the stored
// coordinates, and what a save sends.
import type { OneRead } from '../../core/services/envelope.ts';
import type { HplcCalibrationPosition } from '../../core/services/HplcSettingService.ts';
import { countOf } from '../../core/ui/count.ts';
import { fieldText } from '../../core/ui/displayText.ts';

/** Position n (from 1) is the character 64 + n, as the classification's layout letters them. */
export const columnLetter = (n: number) => String.fromCharCode(64 + n);

export const NO_PORT = 'HPLC port not found';

export type SettingTake = { setting: Record<string, unknown>; total: number } | { setting: null; error: string };

const record = (v: unknown): Record<string, unknown> | null => (v !== null && typeof v === 'object' && !Array.isArray(v) ? (v as Record<string, unknown>) : null);

/**
 * The setting read: a failing answer whose `data.total` is 0 (or whose `data` is no record) has no
 * port; another failing answer shows its message; a success without a record has no port either.
 */
export function takeSetting(read: OneRead<unknown>, networkError: string): SettingTake {
  if (read.ok) {
    const setting = record(read.value);
    return setting ? { setting, total: countOf(setting.total_column_available) } : { setting: null, error: NO_PORT };
  }
  if (read.reason === 'network') return { setting: null, error: networkError };
  const total = Number(record(read.data)?.total);
  if (!Number.isFinite(total) || total === 0) return { setting: null, error: NO_PORT };
  return { setting: null, error: read.message || NO_PORT };
}

/** A row of the table: a coordinate holds the value as loaded until a text is typed over it. */
export interface HplcRow {
  order_num: number;
  column_num: string;
  analyze_coordinate_position: unknown;
  cleaning_coordinate_position: unknown;
}

export type Coordinate = 'analyze_coordinate_position' | 'cleaning_coordinate_position';

/** n lettered rows, filled from the stored positions with the same letter; others are dropped. */
export function hplcRows(total: number, stored: readonly unknown[]): HplcRow[] {
  const byLetter = new Map<string, Record<string, unknown>>();
  for (const s of stored) {
    const r = record(s);
    const letter = fieldText(r?.column_num);
    if (r && letter && !byLetter.has(letter)) byLetter.set(letter, r);
  }
  return Array.from({ length: total }, (_, k) => {
    const column_num = columnLetter(k + 1);
    const s = byLetter.get(column_num);
    const keep = (v: unknown) => (v === null || v === undefined ? '' : v);
    return { order_num: k + 1, column_num, analyze_coordinate_position: keep(s?.analyze_coordinate_position), cleaning_coordinate_position: keep(s?.cleaning_coordinate_position) };
  });
}

export const isEmptyCoordinate = (v: unknown) => fieldText(v).trim() === '';

/** The view shows 0 for an empty coordinate. */
export const coordinateView = (v: unknown) => (isEmptyCoordinate(v) ? '0' : fieldText(v));

export const hplcComplete = (rows: readonly HplcRow[]) => rows.every((r) => !isEmptyCoordinate(r.analyze_coordinate_position) && !isEmptyCoordinate(r.cleaning_coordinate_position));

export interface HplcOwner {
  classificationId: string;
  factoryId: string;
  companyId: string;
}

/** One element per row in table order; coordinates as typed or as loaded. */
export function hplcBody(rows: readonly HplcRow[], owner: HplcOwner): HplcCalibrationPosition[] {
  return rows.map((r) => ({
    analyze_coordinate_position: r.analyze_coordinate_position as HplcCalibrationPosition['analyze_coordinate_position'],
    cleaning_coordinate_position: r.cleaning_coordinate_position as HplcCalibrationPosition['cleaning_coordinate_position'],
    column_num: r.column_num,
    factory_classification_id: owner.classificationId,
    factory_id: owner.factoryId,
    company_id: owner.companyId,
    order_num: r.order_num,
  }));
}
