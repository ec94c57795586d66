// State of the module trial monitor: the trial's modules and rows, the open sections, the live
// readings and the two pop-ups. Events go through the reducer, so they always merge into the rows
// shown at that moment.
import { mergeRunRowsA, readFormA } from '../../../core/events/runRows.ts';
import { nextReadings } from '../../../core/events/sensors.ts';
import type { HandlingNotice, RunRow, SensorReading } from '../../../core/events/types.ts';

/** The classification-tree screen is the full form; the factory-tree screen a reduced one. */
export type MonitorTree = 'classification' | 'factory';

export interface MonitorModule {
  instruction: { instruction_id: string; step_no?: string | number; description?: string };
  instruction_details: RunRow[];
}

export interface Popup {
  open: boolean;
  notice: HandlingNotice | null;
}

export interface MonitorState {
  modules: MonitorModule[];
  /** `instruction_id`s of the open sections. */
  expanded: ReadonlySet<string>;
  readings: readonly SensorReading[];
  errorPopup: Popup;
  resumePopup: Popup;
}

export type MonitorAction =
  | { type: 'loaded'; modules: MonitorModule[] }
  | { type: 'event'; payload: unknown; trialId: string; tree: MonitorTree }
  | { type: 'toggle'; id: string }
  | { type: 'expandAll' }
  | { type: 'closeAll' }
  /** "OK" of the resume pop-up closes both pop-ups; their close icons only their own. */
  | { type: 'closePopup'; which: 'error' | 'resume' | 'both' };

const CLOSED: Popup = { open: false, notice: null };

export const initialMonitorState: MonitorState = {
  modules: [],
  expanded: new Set(),
  readings: [],
  errorPopup: CLOSED,
  resumePopup: CLOSED,
};

function isRecord(v: unknown): v is Record<string, unknown> {
  return typeof v === 'object' && v !== null && !Array.isArray(v);
}

/** The trial answer as modules; entries that are not modules are dropped, rows default to none. */
export function readModules(data: unknown): MonitorModule[] {
  if (!Array.isArray(data)) return [];
  return data.filter(isRecord).map((m) => {
    const ins = isRecord(m.instruction) ? m.instruction : {};
    return {
      instruction: {
        instruction_id: typeof ins.instruction_id === 'string' ? ins.instruction_id : String(ins.instruction_id ?? ''),
        step_no: ins.step_no as string | number | undefined,
        description: typeof ins.description === 'string' ? ins.description : '',
      },
      instruction_details: Array.isArray(m.instruction_details) ? (m.instruction_details.filter(isRecord) as unknown as RunRow[]) : [],
    };
  });
}

export interface RunKey {
  formulaId: string;
  deviceId: string;
  machineId: string;
}

/**
 * The run key from `formula_id` of the first module's first row: device id, "-", machine id.
 * Null when there is no row or the key lacks either id; the run controls then stay off, since a
 * command with empty ids would reach the device core.
 */
export function runKeyOf(modules: readonly MonitorModule[]): RunKey | null {
  const first = modules[0]?.instruction_details[0];
  const formulaId = typeof first?.formula_id === 'string' ? first.formula_id : '';
  const [deviceId = '', machineId = ''] = formulaId.split('-');
  if (deviceId.trim() === '' || machineId.trim() === '') return null;
  return { formulaId, deviceId, machineId };
}

function withExpanded(expanded: ReadonlySet<string>, id: string): ReadonlySet<string> {
  if (expanded.has(id)) return expanded;
  const next = new Set(expanded);
  next.add(id);
  return next;
}

function applyEvent(state: MonitorState, payload: unknown, trialId: string, tree: MonitorTree): MonitorState {
  const event = readFormA(payload);
  let { modules, expanded } = state;

  if (event.updates.length > 0) {
    let lastOngoing: string | null = null;
    let changed = false;
    const merged = modules.map((m) => {
      const r = mergeRunRowsA(m.instruction_details, event.updates);
      if (r.turnedOngoing.length > 0) lastOngoing = m.instruction.instruction_id;
      if (!r.changed) return m;
      changed = true;
      return { ...m, instruction_details: r.rows };
    });
    if (changed) modules = merged;
    if (lastOngoing !== null) expanded = withExpanded(expanded, lastOngoing);
  }
  const next = { ...state, modules, expanded };

  const errorForUs = event.errorNotice && (tree === 'classification' || event.errorNotice.trial_id === trialId);
  if (errorForUs) return { ...next, errorPopup: { open: true, notice: event.errorNotice ?? null } };
  if (event.resumeNotice && event.resumeNotice.trial_id === trialId) {
    return { ...next, resumePopup: { open: true, notice: event.resumeNotice } };
  }
  if (tree === 'factory') return next;
  const readings = nextReadings(state.readings, event.readings, event.updates.length);
  return readings === state.readings ? next : { ...next, readings };
}

export function monitorReducer(state: MonitorState, action: MonitorAction): MonitorState {
  switch (action.type) {
    case 'loaded':
      return { ...state, modules: action.modules };
    case 'event':
      return applyEvent(state, action.payload, action.trialId, action.tree);
    case 'toggle': {
      const next = new Set(state.expanded);
      if (!next.delete(action.id)) next.add(action.id);
      return { ...state, expanded: next };
    }
    case 'expandAll':
      return { ...state, expanded: new Set(state.modules.map((m) => m.instruction.instruction_id)) };
    case 'closeAll':
      return { ...state, expanded: new Set() };
    case 'closePopup': {
      const error = action.which === 'resume' ? state.errorPopup : { ...state.errorPopup, open: false };
      const resume = action.which === 'error' ? state.resumePopup : { ...state.resumePopup, open: false };
      return { ...state, errorPopup: error, resumePopup: resume };
    }
  }
}

/** Every "ONGOING" row, module order then row order. */
export function ongoingRows(modules: readonly MonitorModule[]): RunRow[] {
  return modules.flatMap((m) => m.instruction_details.filter((r) => r.instruction_status === 'ONGOING'));
}

/** Whether every module's section is open ("Expand All" shows otherwise). */
export function allExpanded(state: { modules: readonly MonitorModule[]; expanded: ReadonlySet<string> }): boolean {
  return state.modules.every((m) => state.expanded.has(m.instruction.instruction_id));
}
