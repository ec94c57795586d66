// The trial creation form as plain state: mode, group or machine type, loop count, the step
// selection and the vials, with the rules that change them and the bodies they are sent as.
import type {
  GenerateMachineTestingRequest,
  GenerateModuleTestingRequest,
  ModuleWithSteps,
  StepSelection,
  VialCounts,
} from '../../../core/services/InstructionModuleService.ts';

export type CreationMode = '' | 'GROUP_INSTRUCTION' | 'MACHINE';

/** A row of the machine list call: a machine type (classification tree) or a machine (factory tree). */
export interface MachineOption {
  machine_type_id?: string;
  machine_type?: string;
  machine_id?: string;
  machine_name?: string;
  process_type_id?: string;
}

export interface GroupChoice {
  group_id: string;
  group_name: string;
}

export interface CreationForm {
  mode: CreationMode;
  group: GroupChoice | null;
  machine: MachineOption | null;
  /** "" until the field is used, 0 when it is cleared. */
  loop: number | '';
  /** The modules of the chosen machine type. */
  modules: ModuleWithSteps[];
  selection: StepSelection;
  vials: VialCounts;
  /** Vial positions of the machine type; 0 = no vial choice. */
  totalVials: number;
}

export const EMPTY_FORM: CreationForm = { mode: '', group: null, machine: null, loop: '', modules: [], selection: {}, vials: [], totalVials: 0 };

/** The auto-sampler process type: only its machines offer vials. */
export const AUTO_SAMPLER_PROCESS_TYPE = 'PT00024';
/** Group mode always offers ten vials. */
export const GROUP_VIALS = 10;
export const VIAL_MIN = 1;
export const VIAL_MAX = 99;

// ---- vials ----

export function vialNumber(v: Record<string, number>): number {
  return Number(Object.keys(v)[0]);
}

export function chosenVials(vials: VialCounts): number[] {
  return vials.map(vialNumber);
}

/** A typed vial count: not a number or below 1 gives 1, above 99 gives 99. */
export function clampVialCount(typed: string | number): number {
  const n = Math.trunc(Number(typed));
  if (!Number.isFinite(n) || n < VIAL_MIN) return VIAL_MIN;
  return Math.min(n, VIAL_MAX);
}

/** Adds the vial with count 1 (at the end, or in number order) or removes it. */
export function toggleVial(vials: VialCounts, n: number, sorted: boolean): VialCounts {
  if (chosenVials(vials).includes(n)) return vials.filter((v) => vialNumber(v) !== n);
  const next = [...vials, { [String(n)]: 1 }];
  return sorted ? next.sort((a, b) => vialNumber(a) - vialNumber(b)) : next;
}

export function setVialCount(vials: VialCounts, n: number, typed: string | number): VialCounts {
  const count = clampVialCount(typed);
  return vials.map((v) => (vialNumber(v) === n ? { [String(n)]: count } : v));
}

export type ChoiceState = 'all' | 'some' | 'none';

export function vialsState(vials: VialCounts, total: number): ChoiceState {
  if (vials.length === 0) return 'none';
  return total > 0 && vials.length >= total ? 'all' : 'some';
}

/** "Select All Vials": every vial 1..total with count 1, or none when all are chosen. */
export function selectAllVials(vials: VialCounts, total: number): VialCounts {
  if (vialsState(vials, total) === 'all') return [];
  return Array.from({ length: total }, (_, i) => ({ [String(i + 1)]: 1 }));
}

// ---- steps ----

export type ModuleChoice = 'Selected' | 'Partially Selected' | 'Not Selected';

const stepIds = (m: ModuleWithSteps) => m.instruction_details.map((d) => d.instruction_arduino_detail_id);

export function moduleChoice(m: ModuleWithSteps, selection: StepSelection): ModuleChoice {
  const chosen = selection[m.instruction.instruction_id]?.length ?? 0;
  if (chosen === 0) return 'Not Selected';
  return chosen >= m.instruction_details.length ? 'Selected' : 'Partially Selected';
}

function withModule(selection: StepSelection, moduleId: string, steps: string[]): StepSelection {
  const next = { ...selection };
  if (steps.length === 0) delete next[moduleId];
  else next[moduleId] = steps;
  return next;
}

/** The module's box: all its steps, or none when all are chosen. */
export function toggleModule(selection: StepSelection, m: ModuleWithSteps): StepSelection {
  const all = moduleChoice(m, selection) === 'Selected';
  return withModule(selection, m.instruction.instruction_id, all ? [] : stepIds(m));
}

/** A step's box, keeping the steps in the module's order. */
export function toggleStep(selection: StepSelection, m: ModuleWithSteps, stepId: string): StepSelection {
  const id = m.instruction.instruction_id;
  const chosen = new Set(selection[id] ?? []);
  if (chosen.has(stepId)) chosen.delete(stepId);
  else chosen.add(stepId);
  return withModule(selection, id, stepIds(m).filter((s) => chosen.has(s)));
}

export function modulesState(selection: StepSelection, modules: readonly ModuleWithSteps[]): ChoiceState {
  const withSteps = modules.filter((m) => m.instruction_details.length > 0);
  const states = withSteps.map((m) => moduleChoice(m, selection));
  if (states.length > 0 && states.every((s) => s === 'Selected')) return 'all';
  return Object.keys(selection).length > 0 ? 'some' : 'none';
}

/** "Select All Modules": every step of every module, or nothing when all are chosen. */
export function selectAllModules(selection: StepSelection, modules: readonly ModuleWithSteps[]): StepSelection {
  if (modulesState(selection, modules) === 'all') return {};
  const next: StepSelection = {};
  for (const m of modules) if (m.instruction_details.length > 0) next[m.instruction.instruction_id] = stepIds(m);
  return next;
}

/** "Selected Modules:": only modules whose every step is chosen. */
export function fullySelectedCount(selection: StepSelection, modules: readonly ModuleWithSteps[]): number {
  return modules.filter((m) => m.instruction_details.length > 0 && moduleChoice(m, selection) === 'Selected').length;
}

export function hasSteps(selection: StepSelection): boolean {
  return Object.values(selection).some((steps) => steps.length > 0);
}

// ---- the form ----

export type CreationTree = 'classification' | 'factory';

export type CreationAction =
  | { type: 'mode'; mode: CreationMode }
  | { type: 'group'; group: GroupChoice }
  | { type: 'machine'; machine: MachineOption | null }
  | { type: 'modules'; modules: ModuleWithSteps[] }
  | { type: 'totalVials'; total: number }
  | { type: 'loop'; typed: string }
  | { type: 'toggleVial'; n: number }
  | { type: 'allVials' }
  | { type: 'vialCount'; n: number; typed: string }
  | { type: 'toggleModule'; module: ModuleWithSteps }
  | { type: 'toggleStep'; module: ModuleWithSteps; stepId: string }
  | { type: 'allModules' };

/** The loop field's text as the form keeps it: cleared gives 0. */
export function loopOf(typed: string): number {
  const n = Math.trunc(Number(typed));
  return typed.trim() === '' || !Number.isFinite(n) ? 0 : n;
}

/** The vial positions on offer. */
export function vialTotal(form: CreationForm): number {
  return form.mode === 'GROUP_INSTRUCTION' ? GROUP_VIALS : form.totalVials;
}

export function creationReducer(form: CreationForm, action: CreationAction): CreationForm {
  switch (action.type) {
    case 'mode':
      return { ...EMPTY_FORM, mode: action.mode };
    case 'group':
      return { ...form, group: action.group };
    case 'machine':
      // A new machine replaces the shown modules and its own vial total comes with it: nothing
      // chosen for the previous one is kept.
      return { ...form, machine: action.machine, modules: [], selection: {}, vials: [], totalVials: 0 };
    case 'modules':
      return { ...form, modules: action.modules };
    case 'totalVials':
      return { ...form, totalVials: action.total, vials: form.vials.filter((v) => vialNumber(v) <= action.total) };
    case 'loop':
      return { ...form, loop: loopOf(action.typed) };
    case 'toggleVial':
      return { ...form, vials: toggleVial(form.vials, action.n, form.mode !== 'GROUP_INSTRUCTION') };
    case 'allVials':
      return { ...form, vials: selectAllVials(form.vials, vialTotal(form)) };
    case 'vialCount':
      return { ...form, vials: setVialCount(form.vials, action.n, action.typed) };
    case 'toggleModule':
      return { ...form, selection: toggleModule(form.selection, action.module) };
    case 'toggleStep':
      return { ...form, selection: toggleStep(form.selection, action.module, action.stepId) };
    case 'allModules':
      return { ...form, selection: selectAllModules(form.selection, form.modules) };
  }
}

/** "Generate Trial" waits for a complete form: a choice to run, a loop count, and steps in machine mode. */
export function canGenerate(form: CreationForm, tree: CreationTree): boolean {
  const loopOk = typeof form.loop === 'number' && form.loop >= 1;
  if (!loopOk) return false;
  if (tree === 'factory' || form.mode === 'MACHINE') return form.machine !== null && hasSteps(form.selection);
  return form.mode === 'GROUP_INSTRUCTION' && form.group !== null;
}

export interface SenderIds {
  classificationId: string;
  role: string;
  userId: string;
}

export function generateBody(form: CreationForm, ids: SenderIds): GenerateModuleTestingRequest {
  return {
    factory_classification_id: ids.classificationId,
    classification: form.mode,
    group_id: form.group?.group_id ?? '',
    group_name: form.group?.group_name ?? '',
    machine_type_id: form.machine?.machine_type_id ?? '',
    machine_type_name: form.machine?.machine_type ?? '',
    selected_module: form.selection,
    loop: form.loop,
    vials: form.vials,
    role: ids.role,
    user_id: ids.userId,
  };
}

export function machineGenerateBody(form: CreationForm, ids: SenderIds): GenerateMachineTestingRequest {
  return {
    factory_classification_id: ids.classificationId,
    machine_id: form.machine?.machine_id ?? '',
    machine_name: form.machine?.machine_name ?? '',
    selected_module: form.selection,
    loop: form.loop,
    vials: form.vials,
    user_id: ids.userId,
  };
}

/** The machine list's options once each: several machines of one type read as one type. */
export function distinctOptions(rows: readonly MachineOption[], key: 'machine_type_id' | 'machine_id'): MachineOption[] {
  const seen = new Set<string>();
  return rows.filter((r) => {
    const id = r[key] ?? '';
    if (seen.has(id)) return false;
    seen.add(id);
    return true;
  });
}
