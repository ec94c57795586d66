// The auto-sampler's rules: the setting's save rule, the vial names and grid, and the encoder
// positions in their fixed order (HOME, WASTE, the injectors, the vials).
import type { AutoSamplerPosition, AutoSamplerValues } from '../../core/services/AutoSamplerSettingService.ts';
import { fieldText } from '../../core/ui/displayText.ts';

export const VALUE_KEYS = ['total_column_vial', 'total_row_vial', 'total_column_active', 'total_row_active', 'total_injector', 'syringe_capacity'] as const;
export type ValueKey = (typeof VALUE_KEYS)[number];
/** The setting's values as the fields hold them. */
export type ValuesForm = Record<ValueKey, string>;

/** Missing values read as 0. */
export function valuesForm(row: unknown): ValuesForm {
  const r = row !== null && typeof row === 'object' ? (row as Record<string, unknown>) : {};
  return Object.fromEntries(VALUE_KEYS.map((k) => [k, fieldText(r[k]) || '0'])) as ValuesForm;
}

/** Integers as whole numbers, the capacity as a decimal. */
export function samplerValues(form: ValuesForm): AutoSamplerValues {
  const whole = (k: ValueKey) => Math.trunc(Number(form[k]) || 0);
  return {
    total_column_vial: whole('total_column_vial'),
    total_row_vial: whole('total_row_vial'),
    total_column_active: whole('total_column_active'),
    total_row_active: whole('total_row_active'),
    total_injector: whole('total_injector'),
    syringe_capacity: Number(form.syringe_capacity) || 0,
  };
}

/** "Save Settings": every value above 0 and each active count at most its total. */
export function settingValid(form: ValuesForm): boolean {
  const v = samplerValues(form);
  return VALUE_KEYS.every((k) => v[k] > 0) && v.total_column_active <= v.total_column_vial && v.total_row_active <= v.total_row_vial;
}

/** Row r (from 1) is named like a spreadsheet column: 1 "A", 26 "Z", 27 "AA". */
export function vialRowName(row: number): string {
  let n = Math.floor(row);
  let name = '';
  while (n > 0) {
    const rest = (n - 1) % 26;
    name = String.fromCharCode(65 + rest) + name;
    n = Math.floor((n - 1) / 26);
  }
  return name;
}

export interface VialCell {
  name: string;
  active: boolean;
}

/** One line per tray row and one cell per column; active within the first active rows and columns. */
export function vialGrid(v: Pick<AutoSamplerValues, 'total_row_vial' | 'total_column_vial' | 'total_row_active' | 'total_column_active'>): VialCell[][] {
  return Array.from({ length: Math.max(0, v.total_row_vial) }, (_, r) => {
    const row = vialRowName(r + 1);
    return Array.from({ length: Math.max(0, v.total_column_vial) }, (_, c) => ({ name: `${row}${c + 1}`, active: r < v.total_row_active && c < v.total_column_active }));
  });
}

export type PositionKind = 'home' | 'waste' | 'injector' | 'vial';

/** A position as the encoder table holds it: coordinates as text. */
export interface PositionRow {
  order_num: number;
  position_name: string;
  kind: PositionKind;
  syringe_coordinate_position: string;
  needle_coordinate_position: string;
  /** Injectors only. */
  sample_loop_volume_ml: string;
  position_description: string;
}

/** HOME 1, WASTE 2, "INJECTOR i" at 2 + i, "VIAL j" at 2 + injectors + j. */
export function positionNames(injectors: number, vials: number): { name: string; kind: PositionKind; order: number }[] {
  const out: { name: string; kind: PositionKind; order: number }[] = [
    { name: 'HOME', kind: 'home', order: 1 },
    { name: 'WASTE', kind: 'waste', order: 2 },
  ];
  for (let i = 1; i <= injectors; i++) out.push({ name: `INJECTOR ${i}`, kind: 'injector', order: 2 + i });
  for (let j = 1; j <= vials; j++) out.push({ name: `VIAL ${j}`, kind: 'vial', order: 2 + injectors + j });
  return out;
}

type Stored = Partial<Record<keyof AutoSamplerPosition, unknown>>;

function positionRow(spec: { name: string; kind: PositionKind; order: number }, stored: Stored | undefined): PositionRow {
  return {
    order_num: spec.order,
    position_name: spec.name,
    kind: spec.kind,
    syringe_coordinate_position: fieldText(stored?.syringe_coordinate_position) || '0',
    needle_coordinate_position: fieldText(stored?.needle_coordinate_position) || '0',
    sample_loop_volume_ml: spec.kind === 'injector' ? fieldText(stored?.sample_loop_volume_ml) || '0' : '',
    position_description: fieldText(stored?.position_description),
  };
}

/** Every position for the counts, from the stored ones by name (coordinates "0" when not stored). */
export function positionsFrom(stored: readonly Stored[], injectors: number, vials: number): PositionRow[] {
  const byName = new Map(stored.map((s) => [fieldText(s?.position_name).toUpperCase(), s]));
  return positionNames(injectors, vials).map((spec) => positionRow(spec, byName.get(spec.name)));
}

/** The rows for new counts, keeping the values of the rows that still exist. */
export function rebuildPositions(rows: readonly PositionRow[], injectors: number, vials: number): PositionRow[] {
  const byName = new Map(rows.map((r) => [r.position_name, r]));
  return positionNames(injectors, vials).map((spec) => {
    const old = byName.get(spec.name);
    return old ? { ...old, order_num: spec.order } : positionRow(spec, undefined);
  });
}

export const positionsComplete = (rows: readonly PositionRow[]) =>
  rows.every((r) => r.syringe_coordinate_position.trim() !== '' && r.needle_coordinate_position.trim() !== '');

/** Every position in order, coordinates as numbers, descriptions in capitals. */
export function positionsBody(rows: readonly PositionRow[], classificationId: string, processTypeId: string): AutoSamplerPosition[] {
  return rows.map((r) => ({
    order_num: r.order_num,
    position_name: r.position_name,
    factory_classification_id: classificationId,
    process_type_id: processTypeId,
    syringe_coordinate_position: Number(r.syringe_coordinate_position) || 0,
    needle_coordinate_position: Number(r.needle_coordinate_position) || 0,
    position_description: r.position_description.toUpperCase(),
    ...(r.kind === 'injector' ? { sample_loop_volume_ml: Number(r.sample_loop_volume_ml) || 0 } : {}),
  }));
}
