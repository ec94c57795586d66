// Rules of the process type page and the template detail: the machine choice to save, the
// template form and the requests built from it.
import type {
  AddMachineArduinoTemplateRequest,
  EditMachineArduinoTemplateRequest,
  MachineArduinoTemplate,
} from '../../../core/services/MachineArduinoTemplateService.ts';
import { mergeTicks } from '../../../core/list/tickChoice.ts';
import type { IndicatorEntry } from '../../../core/services/indicatorEntry.ts';

/**
 * The machines to save: those chosen before that are still ticked, in their earlier order, then
 * the new ticks in the order they were ticked.
 */
export function machineIdsToSave(previous: readonly string[], ticked: readonly string[]): string[] {
  return mergeTicks(previous, ticked, (id) => id);
}

export const NEW_TEMPLATE_TIMEOUT = '90';

/** The choices of a template, as the add form and the detail card hold them. */
export interface TemplateForm {
  arduino_group_id: string;
  arduino_group_name: string;
  arduino_id: string;
  mac_address: string;
  component_type_id: string;
  component_type_name: string;
  sub_component_type_id: string;
  sub_component_type_name: string;
  machine_type_id: string;
  machine_type: string;
  service: string;
  timeout_server: string;
}

export function emptyTemplateForm(): TemplateForm {
  return {
    arduino_group_id: '',
    arduino_group_name: '',
    arduino_id: '',
    mac_address: '',
    component_type_id: '',
    component_type_name: '',
    sub_component_type_id: '',
    sub_component_type_name: '',
    machine_type_id: '',
    machine_type: '',
    service: '',
    timeout_server: NEW_TEMPLATE_TIMEOUT,
  };
}

const text = (v: unknown) => (v === undefined || v === null ? '' : String(v));

export function templateForm(t: Partial<MachineArduinoTemplate>): TemplateForm {
  return {
    arduino_group_id: text(t.arduino_group_id),
    arduino_group_name: text(t.arduino_group_name),
    arduino_id: text(t.arduino_id),
    mac_address: text(t.mac_address),
    component_type_id: text(t.component_type_id),
    component_type_name: text(t.component_type_name),
    sub_component_type_id: text(t.sub_component_type_id),
    sub_component_type_name: text(t.sub_component_type_name),
    machine_type_id: text(t.machine_type_id),
    machine_type: text(t.machine_type),
    service: text(t.service),
    timeout_server: text(t.timeout_server),
  };
}

/**
 * A new group or component: the lists below it were read for the new choice, so the choices
 * made under the old one no longer apply.
 */
export function chooseGroup(form: TemplateForm, id: string, name: string): TemplateForm {
  if (id === form.arduino_group_id) return form;
  return {
    ...form,
    arduino_group_id: id,
    arduino_group_name: name,
    arduino_id: '',
    mac_address: '',
    component_type_id: '',
    component_type_name: '',
    sub_component_type_id: '',
    sub_component_type_name: '',
  };
}

export function chooseComponent(form: TemplateForm, id: string, name: string): TemplateForm {
  if (id === form.component_type_id) return form;
  return { ...form, component_type_id: id, component_type_name: name, sub_component_type_id: '', sub_component_type_name: '' };
}

interface Context {
  classificationId: string;
  processTypeId: string;
  userId: string;
}

function choiceFields(form: TemplateForm, ctx: Context) {
  return {
    factory_classification_id: ctx.classificationId,
    process_type_id: ctx.processTypeId,
    component_type_id: form.component_type_id,
    sub_component_type_id: form.sub_component_type_id,
    arduino_id: form.arduino_id,
    arduino_group_id: form.arduino_group_id,
    machine_type_id: form.machine_type_id,
    timeout_server: form.timeout_server,
    service: form.service,
    user_id: ctx.userId,
  };
}

export function addTemplateRequest(form: TemplateForm, ctx: Context): AddMachineArduinoTemplateRequest {
  return { ...choiceFields(form, ctx), action: 'ADD' };
}

export interface Regulations {
  regulation_default: IndicatorEntry[];
  regulation_pin: IndicatorEntry[];
  regulation_limitation: IndicatorEntry[];
}

export function editTemplateRequest(
  form: TemplateForm,
  regulations: Regulations,
  ctx: Context & { machineArduinoId: string },
): EditMachineArduinoTemplateRequest {
  return {
    ...choiceFields(form, ctx),
    action: 'EDIT',
    machine_arduino_id: ctx.machineArduinoId,
    regulation_default: regulations.regulation_default,
    regulation_pin: regulations.regulation_pin,
    regulation_limitation: regulations.regulation_limitation,
    instruction_home: '',
  };
}

/** The regulation lists of an answer; anything but a list gives none. */
export function regulationsOf(t: Partial<MachineArduinoTemplate> | null | undefined): Regulations {
  const list = (v: unknown): IndicatorEntry[] =>
    Array.isArray(v) ? v.filter((e): e is IndicatorEntry => e !== null && typeof e === 'object' && 'indicator_key' in e) : [];
  return {
    regulation_default: list(t?.regulation_default),
    regulation_pin: list(t?.regulation_pin),
    regulation_limitation: list(t?.regulation_limitation),
  };
}
