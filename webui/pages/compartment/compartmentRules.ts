// Rules of the compartment pages and their regulation editor: reading a detail answer, the
// sub-components still free, the limitation range, building and replacing compartment Arduinos,
// and the bodies of the saves.
import type {
  CompartmentArduino,
  CompartmentProcessType,
  CompartmentRangeEntry,
  CompartmentValueEntry,
} from '../../core/services/FactoryService.ts';
import type { ComponentTypeIndicatorRow } from '../../core/services/IndicatorService.ts';
import type { SubComponentChoice } from '../../core/services/SubComponentArduinoService.ts';

export interface Compartment {
  process_types: CompartmentProcessType[];
  arduinos: CompartmentArduino[];
}

const text = (v: unknown) => (v === undefined || v === null ? '' : String(v));
const records = (v: unknown): Record<string, unknown>[] =>
  Array.isArray(v) ? v.filter((x): x is Record<string, unknown> => x !== null && typeof x === 'object' && !Array.isArray(x)) : [];

function valueEntries(v: unknown): CompartmentValueEntry[] {
  return records(v).map((e) => ({ indicator_key: text(e.indicator_key), indicator_value: text(e.indicator_value), ...(e.indicator_unit ? { indicator_unit: text(e.indicator_unit) } : {}) }));
}

function rangeEntries(v: unknown): CompartmentRangeEntry[] {
  return records(v).map((e) => ({
    indicator_key: text(e.indicator_key),
    indicator_min: text(e.indicator_min),
    indicator_max: text(e.indicator_max),
    ...(e.indicator_unit ? { indicator_unit: text(e.indicator_unit) } : {}),
  }));
}

/** The two lists of a detail answer (beside `error`); anything that is not a list reads as none. */
export function compartmentOf(body: unknown): Compartment {
  const b = body !== null && typeof body === 'object' ? (body as Record<string, unknown>) : {};
  return {
    process_types: records(b.compartment_process_types).map((p) => ({ process_type_id: text(p.process_type_id), process_type_name: text(p.process_type_name) })),
    arduinos: records(b.compartment_arduinos).map((a) => ({
      arduino_id: text(a.arduino_id),
      mac_address: text(a.mac_address),
      component_type_id: text(a.component_type_id),
      component_type_name: text(a.component_type_name),
      sub_component_type_id: text(a.sub_component_type_id),
      sub_component_type: text(a.sub_component_type),
      regulation_pin: valueEntries(a.regulation_pin),
      regulation_default: valueEntries(a.regulation_default),
      regulation_limitation: rangeEntries(a.regulation_limitation),
    })),
  };
}

/** The sub-components a compartment can still take: each sub-component type at most once. */
export function freeSubComponents(choices: readonly SubComponentChoice[], arduinos: readonly CompartmentArduino[]): SubComponentChoice[] {
  const used = new Set(arduinos.map((a) => a.sub_component_type_id));
  return choices.filter((c) => !used.has(text(c.sub_component_type_id)));
}

export const RANGE_REFUSED = 'Invalid value range: minimum value should be less than maximum value.';

/** A limitation's bounds, compared as decimals: empty blocks the submit, min above max is refused. */
export function limitationCheck(min: string, max: string): { ok: boolean; message?: string } {
  if (min.trim() === '' || max.trim() === '') return { ok: false };
  const lo = Number.parseFloat(min);
  const hi = Number.parseFloat(max);
  if (!Number.isFinite(lo) || !Number.isFinite(hi) || lo < 0 || hi < 0) return { ok: false };
  if (lo > hi) return { ok: false, message: RANGE_REFUSED };
  return { ok: true };
}

/** The indicator rows with one row's value changed (rows are found by their indicator name). */
export function setRowValue(rows: readonly ComponentTypeIndicatorRow[], name: string, value: string): ComponentTypeIndicatorRow[] {
  return rows.map((r) => (r.indicator_name === name ? { ...r, indicator_value: value } : r));
}

export function setRowRange(rows: readonly ComponentTypeIndicatorRow[], name: string, min: string, max: string): ComponentTypeIndicatorRow[] {
  return rows.map((r) => (r.indicator_name === name ? { ...r, indicator_min: min, indicator_max: max } : r));
}

/** A value entry set by key; a key not yet in the list is appended. */
export function setValueEntry(list: readonly CompartmentValueEntry[], key: string, value: string): CompartmentValueEntry[] {
  return list.some((e) => e.indicator_key === key)
    ? list.map((e) => (e.indicator_key === key ? { ...e, indicator_value: value } : e))
    : [...list, { indicator_key: key, indicator_value: value }];
}

export function setRangeEntry(list: readonly CompartmentRangeEntry[], key: string, min: string, max: string): CompartmentRangeEntry[] {
  return list.some((e) => e.indicator_key === key)
    ? list.map((e) => (e.indicator_key === key ? { ...e, indicator_min: min, indicator_max: max } : e))
    : [...list, { indicator_key: key, indicator_min: min, indicator_max: max }];
}

export interface EditorChoice {
  arduino_id: string;
  mac_address: string;
  component_type_id: string;
  component_type_name: string;
  sub_component_type_id: string;
  sub_component_type_name: string;
}

/** An entry is found again by its sub-component, so an entry needs one (and its Arduino and component). */
export function choiceComplete(c: EditorChoice): boolean {
  return c.arduino_id !== '' && c.component_type_id !== '' && c.sub_component_type_id !== '';
}

/** The compartment Arduino the editor adds: keys from `indicator_alias`. */
export function buildArduino(
  c: EditorChoice,
  pins: readonly ComponentTypeIndicatorRow[],
  defaults: readonly ComponentTypeIndicatorRow[],
  limits: readonly ComponentTypeIndicatorRow[],
): CompartmentArduino {
  return {
    arduino_id: c.arduino_id,
    mac_address: c.mac_address,
    component_type_id: c.component_type_id,
    component_type_name: c.component_type_name,
    sub_component_type_id: c.sub_component_type_id,
    sub_component_type: c.sub_component_type_name,
    regulation_pin: pins.map((r) => ({ indicator_key: text(r.indicator_alias), indicator_value: text(r.indicator_value) })),
    regulation_default: defaults.map((r) => ({ indicator_key: text(r.indicator_alias), indicator_value: text(r.indicator_value) })),
    regulation_limitation: limits.map((r) => ({ indicator_key: text(r.indicator_alias), indicator_min: text(r.indicator_min), indicator_max: text(r.indicator_max) })),
  };
}

/** The compartment's Arduinos with the entry of the same sub-component replaced. */
export function replaceArduino(list: readonly CompartmentArduino[], edited: CompartmentArduino): CompartmentArduino[] {
  return list.map((a) => (a.sub_component_type_id === edited.sub_component_type_id ? edited : a));
}

/** Without the entry of that component and sub-component. */
export function removeArduino(list: readonly CompartmentArduino[], gone: CompartmentArduino): CompartmentArduino[] {
  return list.filter((a) => !(a.component_type_id === gone.component_type_id && a.sub_component_type_id === gone.sub_component_type_id));
}

/** Process types go with their names when the compartment is created, as ids when it is changed. */
export function processTypeDetails(types: readonly CompartmentProcessType[], mode: 'create' | 'update'): CompartmentProcessType[] | { process_type_id: string }[] {
  return mode === 'create' ? types.map((t) => ({ process_type_id: t.process_type_id, process_type_name: t.process_type_name })) : types.map((t) => ({ process_type_id: t.process_type_id }));
}

/** "name (alias)" for pin and default rows; "alias (name)" for limitation rows, the name only when different. */
export function indicatorLabel(r: ComponentTypeIndicatorRow, kind: 'value' | 'limitation'): string {
  const name = text(r.indicator_name);
  const alias = text(r.indicator_alias);
  if (kind === 'value') return alias ? `${name} (${alias})` : name;
  return alias && alias !== name ? `${alias} (${name})` : alias || name;
}
