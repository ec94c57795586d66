// The rules the instruction trial and the formula trial share: the trial state answer, which rows
// are shown, run and edited, the readiness chips and the compartment sensor cards.
import type { CompartmentSensorUpdate, ProcessTypeSensorUpdate, TextOrNumber } from '../../core/events/types.ts';
import type { SensorCompartmentCard } from '../../core/services/InstructionArduinoService.ts';

export const VIEWDATA = 'VIEWDATA';
export const NEEDDELETE = 'NEEDDELETE';
export const NEEDCONFIRM = 'NEEDCONFIRM';
export const COMPARTMENT_SENSOR = 'COMPARTMENT SENSOR';
export const NOT_READY = 'NOT READY';
export const READY = 'READY';

/** What a trial state answer leads to: a dialog, or the rows. */
export type TrialStep = 'overwrite' | 'newTrial' | 'view';

export function trialStep(status: unknown): TrialStep {
  if (status === NEEDDELETE) return 'overwrite';
  if (status === NEEDCONFIRM) return 'newTrial';
  return 'view';
}

/** The fields of a trial state answer the screens keep; anything malformed reads as empty. */
export interface TrialStateRead<R> {
  status: string;
  trialId: string;
  date: string;
  rows: R[];
}

function text(v: unknown): string {
  return v === undefined || v === null ? '' : typeof v === 'string' ? v : String(v);
}

export function readTrialState<R>(body: unknown): TrialStateRead<R> {
  const b = typeof body === 'object' && body !== null && !Array.isArray(body) ? (body as Record<string, unknown>) : {};
  const rows = Array.isArray(b.data) ? (b.data.filter((r) => typeof r === 'object' && r !== null) as R[]) : [];
  return { status: text(b.status), trialId: text(b.trial_id), date: text(b.date), rows };
}

interface TypedRow {
  process_type_id?: string;
  process_type_name?: string;
  instruction_status?: string;
  text_in_print?: string;
}

/** The rows of the chosen process type, or every row without a filter. */
export function shownRows<R extends TypedRow>(rows: readonly R[], filterId: string): readonly R[] {
  return filterId ? rows.filter((r) => r.process_type_id === filterId) : rows;
}

/** Start waits while a shown row runs or has run. */
export function startBlocked(shown: readonly TypedRow[]): boolean {
  return shown.some((r) => r.instruction_status === 'ONGOING' || r.instruction_status === 'SUCCESS');
}

const EDITABLE = new Set(['IDLE', 'SKIP', 'ERROR']);

/** A row's parameters may change while it has not run, was skipped or failed; compartment sensors never. */
export function rowEditable(row: TypedRow): boolean {
  return EDITABLE.has(text(row.instruction_status)) && row.process_type_name !== COMPARTMENT_SENSOR;
}

export type RowAction = { kind: 'restart' | 'edit'; enabled: boolean };

export const RESTARTABLE_TEXT = 'MENYALAKAN SENSOR';

/** The instruction trial's row button: restart for a finished sensor step under a filter, else edit. */
export function instructionRowAction(row: TypedRow, filtered: boolean): RowAction {
  const compartment = row.process_type_name === COMPARTMENT_SENSOR;
  if (filtered && row.instruction_status === 'SUCCESS' && text(row.text_in_print).includes(RESTARTABLE_TEXT)) {
    return { kind: 'restart', enabled: !compartment };
  }
  return { kind: 'edit', enabled: rowEditable(row) };
}

// ---- readiness chips ----

export interface ProcessTypeChip {
  process_type_id: string;
  process_type_name: string;
  status: string;
  arduinoStatuses: { mac: string; status: string }[];
}

/** Every chip starts "NOT READY" with no Arduino statuses. */
export function initialChips(types: readonly { process_type_id?: unknown; process_type_name?: unknown }[]): ProcessTypeChip[] {
  return types.map((t) => ({ process_type_id: text(t.process_type_id), process_type_name: text(t.process_type_name), status: NOT_READY, arduinoStatuses: [] }));
}

/** `updatedata/statusarduino`: each chip takes the event's word for its name, or "NOT READY". */
export function applyReadiness(chips: readonly ProcessTypeChip[], event: unknown): ProcessTypeChip[] {
  const map = typeof event === 'object' && event !== null && !Array.isArray(event) ? (event as Record<string, unknown>) : {};
  return chips.map((c) => {
    const word = Object.hasOwn(map, c.process_type_name) ? text(map[c.process_type_name]) : '';
    const status = word === '' ? NOT_READY : word;
    return status === c.status ? c : { ...c, status };
  });
}

export type ChipColour = 'success' | 'error' | 'default';

/** Instruction trial: READY or not. */
export function instructionChipColour(status: string): ChipColour {
  return status === READY ? 'success' : 'error';
}

/** Formula trial: READY, NOT READY, anything else neutral. */
export function formulaChipColour(status: string): ChipColour {
  return status === READY ? 'success' : status === NOT_READY ? 'error' : 'default';
}

// ---- compartment sensor cards ----

const UNITS: Readonly<Record<string, string>> = { TEMPERATURE: '°C', HUMIDITY: '%RH', MAGNAHELIC: 'Pa' };

export function sensorUnit(componentType: unknown): string {
  const t = text(componentType);
  return Object.hasOwn(UNITS, t) ? UNITS[t]! : '';
}

/** Inside [min, max] is "in", outside "out", a value that is no number (or "-") "none". */
export type CardTone = 'in' | 'out' | 'none';

function num(v: unknown): number {
  if (typeof v === 'number') return v;
  const t = text(v).trim();
  return t === '' ? NaN : Number(t);
}

export function cardTone(card: Pick<SensorCompartmentCard, 'last_average_value' | 'min_sensor_value' | 'max_sensor_value'>): CardTone {
  const v = num(card.last_average_value);
  if (!Number.isFinite(v)) return 'none';
  return v < num(card.min_sensor_value) || v > num(card.max_sensor_value) ? 'out' : 'in';
}

/**
 * `updatedata/sensorupdate`: a card with an update of its sub-component takes the last value of
 * `data` as its average (none when `data` is empty) and `outlier_data` as its last outlier time.
 * Cards without an update keep their identity.
 */
export function applySensorUpdates<C extends SensorCompartmentCard>(cards: readonly C[], updates: unknown): readonly C[] {
  const list = Array.isArray(updates) ? (updates.filter((u) => typeof u === 'object' && u !== null) as CompartmentSensorUpdate[]) : [];
  if (list.length === 0) return cards;
  let changed = false;
  const out = cards.map((card) => {
    const u = list.find((x) => text(x.sub_component_type_name) !== '' && x.sub_component_type_name === card.sub_component_type_name);
    if (!u) return card;
    changed = true;
    const data = Array.isArray(u.data) ? u.data : [];
    const last: TextOrNumber | undefined = data[data.length - 1];
    return { ...card, last_average_value: last === undefined || last === null ? '' : last, last_outlier_time: text(u.outlier_data) };
  });
  return changed ? out : cards;
}

export interface DryingReadings {
  title: string;
  readings: { sub_component_type_name?: string; sensor_value?: TextOrNumber }[];
}

/** `updatedata/sensorprocesstypeupdate`: a non-empty list replaces title and readings; otherwise both empty. */
export function nextDrying(event: unknown): DryingReadings {
  const e = (typeof event === 'object' && event !== null && !Array.isArray(event) ? event : {}) as ProcessTypeSensorUpdate;
  const list = Array.isArray(e.data) ? e.data.filter((r) => typeof r === 'object' && r !== null) : [];
  return list.length === 0 ? { title: '', readings: [] } : { title: text(e.title), readings: list };
}

/** A composition amount: the value, 0 when empty. */
export function zeroIfEmpty(v: unknown): string {
  const t = text(v);
  return t.trim() === '' ? '0' : t;
}
