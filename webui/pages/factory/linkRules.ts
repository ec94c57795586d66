// Rules of the machine-Arduino link page: the form held while editing and the save request.
import type { IndicatorEntry } from '../../core/services/indicatorEntry.ts';
import type { MachineArduinoLink, SaveMachineArduinoRequest } from '../../core/services/MachineService.ts';

export interface LinkForm {
  process_type_id: string;
  process_type_name: string;
  arduino_group_id: string;
  arduino_group_name: string;
  arduino_id: string;
  mac_address: string;
  component_type_id: string;
  component_type_name: string;
  sub_component_type_id: string;
  sub_component_type_name: string;
  service: string;
  timeout_server: string;
  regulation_default: IndicatorEntry[];
  regulation_pin: IndicatorEntry[];
  regulation_limitation: IndicatorEntry[];
  instruction_home: IndicatorEntry[];
  /** "Enable Home": on when the link has home entries stored, so a save keeps them. */
  home_enabled: boolean;
}

const text = (v: unknown) => (v === undefined || v === null ? '' : String(v));

/** A regulation list of an answer; a text ("" when home is off) or anything else reads as none. */
export function entryList(v: unknown): IndicatorEntry[] {
  return Array.isArray(v) ? v.filter((e): e is IndicatorEntry => e !== null && typeof e === 'object' && typeof (e as { indicator_key?: unknown }).indicator_key === 'string') : [];
}

export function linkForm(link: Partial<MachineArduinoLink>): LinkForm {
  const home = entryList(link.instruction_home);
  return {
    process_type_id: text(link.process_type_id),
    process_type_name: text(link.process_type_name),
    arduino_group_id: text(link.arduino_group_id),
    arduino_group_name: text(link.arduino_group_name),
    arduino_id: text(link.arduino_id),
    mac_address: text(link.mac_address),
    component_type_id: text(link.component_type_id),
    component_type_name: text(link.component_type_name),
    sub_component_type_id: text(link.sub_component_type_id),
    sub_component_type_name: text(link.sub_component_type_name),
    service: text(link.service),
    timeout_server: text(link.timeout_server),
    regulation_default: entryList(link.regulation_default),
    regulation_pin: entryList(link.regulation_pin),
    regulation_limitation: entryList(link.regulation_limitation),
    instruction_home: home,
    home_enabled: home.length > 0,
  };
}

export interface LinkContext {
  machineArduinoId: string;
  factoryId: string;
  userId: string;
}

export function saveLinkRequest(form: LinkForm, ctx: LinkContext): SaveMachineArduinoRequest {
  return {
    machine_arduino_id: ctx.machineArduinoId,
    factory_id: ctx.factoryId,
    process_type_id: form.process_type_id,
    component_type_id: form.component_type_id,
    sub_component_type_id: form.sub_component_type_id,
    arduino_id: form.arduino_id,
    arduino_group_id: form.arduino_group_id,
    service: form.service,
    timeout_server: form.timeout_server,
    regulation_default: form.regulation_default,
    regulation_pin: form.regulation_pin,
    regulation_limitation: form.regulation_limitation,
    instruction_home: form.home_enabled ? form.instruction_home : '',
    user_id: ctx.userId,
  };
}
