// The rules of the module and step screens, as plain functions.
import { minLength, required, type FormRuleSet, type Rule } from '../../core/form/rules.ts';
import { isEndpointText } from '../../core/form/filters.ts';
import { extractIdFromMessage } from '../../core/notices/messageId.ts';
import type { IndicatorEntry } from '../../core/services/indicatorEntry.ts';
import type { InstructionModuleHeader, MappedStep } from '../../core/services/InstructionArduinoService.ts';
import { fieldText } from '../../core/ui/displayText.ts';
import type { ModuleTree } from './moduleTree.ts';

/** The module header's fields on the new-module form and the module screen. */
export interface ModuleForm {
  process_type_id: string;
  machine_type_id: string;
  description: string;
  service: string;
  port: string;
  endpoint: string;
  repeatable: boolean;
}

export const EMPTY_MODULE: ModuleForm = { process_type_id: '', machine_type_id: '', description: '', service: '', port: '', endpoint: '', repeatable: true };

const endpointChars: Rule = (v) => (isEndpointText(fieldText(v)) ? null : 'Endpoint can only contain letters and numbers');

export const CREATE_RULES: FormRuleSet<ModuleForm> = {
  process_type_id: [required('Process type is required')],
  description: [required('Module description is required'), minLength(3, 'Description must be at least 3 characters')],
  service: [required('Service is required')],
  endpoint: [required('Endpoint is required'), endpointChars],
};

export const EDIT_RULES: FormRuleSet<ModuleForm> = {
  process_type_id: [required('Process type is required')],
  description: [required('Description is required'), minLength(3, 'Description must be at least 3 characters')],
  service: [required('Service is required')],
  endpoint: [required('Endpoint is required')],
};

/** "Create Module" needs these four filled. */
export function createComplete(f: ModuleForm): boolean {
  return [f.description, f.process_type_id, f.service, f.endpoint].every((v) => v.trim() !== '');
}

/** The form of a loaded module; the service choice is the module's service upper-cased. */
export function moduleForm(m: InstructionModuleHeader): ModuleForm {
  return {
    process_type_id: fieldText(m.process_type_id),
    machine_type_id: fieldText(m.machine_type_id),
    description: fieldText(m.description),
    service: fieldText(m.service).toUpperCase(),
    port: fieldText(m.port),
    endpoint: fieldText(m.endpoint),
    repeatable: m.repeatable_yn !== 'N',
  };
}

/** "Save Changes": any of the six fields differs (the factory tree has no machine type). */
export function moduleChanged(form: ModuleForm, loaded: ModuleForm, tree: ModuleTree): boolean {
  const keys: (keyof ModuleForm)[] = ['description', 'process_type_id', 'service', 'endpoint', 'repeatable'];
  if (tree === 'classification') keys.push('machine_type_id');
  return keys.some((k) => form[k] !== loaded[k]);
}

export interface MachineTypeChoice {
  machine_type_id: string;
  machine_type: string;
}

/** The machine types of a list of machines, each once, in the order first seen. */
export function machineTypesOf(machines: readonly { machine_type_id?: unknown; machine_type?: unknown }[]): MachineTypeChoice[] {
  const seen = new Set<string>();
  const out: MachineTypeChoice[] = [];
  for (const m of machines) {
    const id = fieldText(m.machine_type_id);
    if (id === '' || seen.has(id)) continue;
    seen.add(id);
    out.push({ machine_type_id: id, machine_type: fieldText(m.machine_type) });
  }
  return out;
}

/** The list's "Save Order": the card's steps in their new order, numbered 1..n. */
export function renumberSteps<S extends { step_no?: unknown }>(steps: readonly S[]): (S & { step_no: number })[] {
  return steps.map((s, i) => ({ ...s, step_no: i + 1 }));
}

/** Where a created module leads: its screen when the answer names its id, else the module list. */
export function createdModuleRoute(answer: string, moduleBase: string): { id: string | null; route: string } {
  const id = extractIdFromMessage(answer, /ID:\s*(\d+)/);
  return { id, route: id ? `${moduleBase}/${encodeURIComponent(id)}` : moduleBase };
}

// ---- step screen ----

export interface StepForm {
  step_no: string;
  component_type_id: string;
  component_type_name: string;
  sub_component_type_id: string;
  sub_component_type_name: string;
  instruction_alias: string;
  next_step_on: string;
  instruction_params: IndicatorEntry[];
}

const positiveNumber: Rule = (v) => {
  const text = fieldText(v).trim();
  if (text === '') return null;
  const n = Number(text);
  return Number.isFinite(n) && n > 0 ? null : 'Step number must be a positive number';
};

export const STEP_RULES: FormRuleSet<StepForm> = {
  step_no: [required('Step number is required'), positiveNumber],
  component_type_id: [required('Component type is required')],
  sub_component_type_id: [required('Sub component is required')],
  instruction_alias: [required('Instruction alias is required'), minLength(3, 'Instruction alias must be at least 3 characters')],
};

const isEntry = (e: unknown): e is IndicatorEntry => typeof e === 'object' && e !== null && typeof (e as { indicator_key?: unknown }).indicator_key === 'string';

/** A step's parameters: a list of entries, or a JSON text of one; anything else is none. */
export function paramsOf(value: unknown): IndicatorEntry[] {
  let list = value;
  if (typeof value === 'string') {
    try {
      list = JSON.parse(value);
    } catch {
      return [];
    }
  }
  return Array.isArray(list) ? list.filter(isEntry) : [];
}

/** The value written into an entry: a number when the entry takes free numbers and the text is one. */
export function entryValue(typed: string | number, hasChoices: boolean): IndicatorEntry['indicator_value'] {
  if (typeof typed === 'number' || hasChoices) return typed;
  const t = typed.trim();
  return t !== '' && Number.isFinite(Number(t)) ? Number(t) : typed;
}

/** Rows of both mappings are told apart by their step (a mechanism by its own id). */
export function mappedKey(row: MappedStep): string {
  const id = fieldText(row.instruction_arduino_detail_id);
  return id !== '' ? id : `step:${fieldText(row.step_no)}`;
}

/** Resume candidates: the module's steps numbered below the step's own (as loaded). */
export function resumeCandidates<S extends { step_no?: unknown }>(steps: readonly S[], current: number): S[] {
  return steps.filter((s) => Number(s.step_no) < current);
}
