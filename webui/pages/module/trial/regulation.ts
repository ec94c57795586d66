// The regulation edit record of one run row: the row's parameter and regulation sets as objects,
// a copy of each as opened, and the bodies of the two saves. Keys are never added or removed.
import { paramsForEditing } from '../../../core/events/format.ts';
import type { RunRow } from '../../../core/events/types.ts';
import type { UpdateInstructionParamsRequest, UpdateMachineRegulationRequest } from '../../../core/services/MachineArduinoTemplateService.ts';

export type ParamSet = Record<string, string>;
export type RegulationSetName = 'regulation_default' | 'regulation_pin' | 'regulation_limitation';
export type EditableSetName = RegulationSetName | 'instruction_params';

export interface RegulationRecord {
  header_id: string;
  arduino_id: string;
  machine_id: string;
  arduino_group_id: string;
  process_type_id: string;
  component_type_id: string;
  sub_component_type_id: string;
  instruction_id: string;
  instruction_arduino_detail_id: string;
  regulation_default: ParamSet;
  regulation_pin: ParamSet;
  regulation_limitation: ParamSet;
  instruction_params: ParamSet;
  old_regulation_default: ParamSet;
  old_regulation_pin: ParamSet;
  old_regulation_limitation: ParamSet;
  old_instruction_params: ParamSet;
  user_id: string;
}

export const REGULATION_SETS: { set: RegulationSetName; title: string }[] = [
  { set: 'regulation_default', title: 'Default Setting' },
  { set: 'regulation_pin', title: 'Pin' },
  { set: 'regulation_limitation', title: 'Limitations' },
];

const text = (v: unknown) => (typeof v === 'string' ? v : typeof v === 'number' ? String(v) : '');

/** The record opened from a row: a text that does not parse gives an empty set. */
export function regulationRecord(row: RunRow, userId: string): RegulationRecord {
  const sets = {
    regulation_default: paramsForEditing(row.regulation_default),
    regulation_pin: paramsForEditing(row.regulation_pin),
    regulation_limitation: paramsForEditing(row.regulation_limitation),
    instruction_params: paramsForEditing(row.instruction_params),
  };
  return {
    header_id: text(row.header_id),
    arduino_id: text(row.arduino_id),
    machine_id: text(row.machine_id),
    arduino_group_id: text(row.arduino_group_id),
    process_type_id: text(row.process_type_id),
    component_type_id: text(row.component_type_id),
    sub_component_type_id: text(row.sub_component_type_id),
    instruction_id: text(row.instruction_id),
    instruction_arduino_detail_id: text(row.instruction_arduino_detail_id),
    ...sets,
    old_regulation_default: { ...sets.regulation_default },
    old_regulation_pin: { ...sets.regulation_pin },
    old_regulation_limitation: { ...sets.regulation_limitation },
    old_instruction_params: { ...sets.instruction_params },
    user_id: userId,
  };
}

/** A typed value: instruction parameters are upper-cased, regulation values kept as typed. */
export function typedValue(set: EditableSetName, typed: string): string {
  return set === 'instruction_params' ? typed.toUpperCase() : typed;
}

/** The record with one value changed; a key the set does not hold is ignored. */
export function withValue(record: RegulationRecord, set: EditableSetName, key: string, typed: string): RegulationRecord {
  if (!Object.hasOwn(record[set], key)) return record;
  return { ...record, [set]: { ...record[set], [key]: typedValue(set, typed) } };
}

export interface TrialIds {
  classificationId: string;
  trialId: string;
}

export function instructionParamsBody(r: RegulationRecord, ids: TrialIds): UpdateInstructionParamsRequest {
  return {
    factory_classification_id: ids.classificationId,
    trial_id: ids.trialId,
    header_id: r.header_id,
    instruction_id: r.instruction_id,
    instruction_arduino_detail_id: r.instruction_arduino_detail_id,
    process_type_id: r.process_type_id,
    component_type_id: r.component_type_id,
    sub_component_type_id: r.sub_component_type_id,
    machine_id: r.machine_id,
    arduino_id: r.arduino_id,
    instruction_params: r.instruction_params,
    old_instruction_params: r.old_instruction_params,
    user_id: r.user_id,
  };
}

/** All three regulation sets, changed or not. */
export function machineRegulationBody(r: RegulationRecord, ids: TrialIds): UpdateMachineRegulationRequest {
  return {
    factory_classification_id: ids.classificationId,
    trial_id: ids.trialId,
    process_type_id: r.process_type_id,
    component_type_id: r.component_type_id,
    sub_component_type_id: r.sub_component_type_id,
    machine_id: r.machine_id,
    arduino_id: r.arduino_id,
    regulation_default: r.regulation_default,
    regulation_pin: r.regulation_pin,
    regulation_limitation: r.regulation_limitation,
    user_id: r.user_id,
  };
}
