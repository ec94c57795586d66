// The pure rules of the group and mapping screens: a group's sequence of modules, its answer, the
// new id in a create answer, and the regulation codec between editable rows and what is stored.
import { minLength, required, type FormRuleSet, type Rule } from '../../../core/form/rules.ts';
import type { Regulation } from '../../../core/services/GroupInstructionService.ts';
import { fieldText } from '../../../core/ui/displayText.ts';

/** One place of a group's sequence; a module may stand in several. */
export interface GroupMember {
  instruction_id: string;
  default_step_no: string;
  description: string;
}

export interface GroupForm {
  group_name: string;
  sequence: GroupMember[];
}

export const EMPTY_GROUP: GroupForm = { group_name: '', sequence: [] };

const nonEmpty =
  (message: string): Rule =>
  (value) =>
    Array.isArray(value) && value.length > 0 ? null : message;

export const GROUP_RULES: FormRuleSet<GroupForm> = {
  group_name: [required('Group name is required'), minLength(3, 'Group name must be at least 3 characters')],
  sequence: [nonEmpty('At least one instruction module is required')],
};

function asRecord(v: unknown): Record<string, unknown> | null {
  return v !== null && typeof v === 'object' && !Array.isArray(v) ? (v as Record<string, unknown>) : null;
}

/** A member from a row that carries the module's id, number and description (a group row or a module header). */
export function memberOf(row: unknown): GroupMember | null {
  const r = asRecord(row);
  const id = fieldText(r?.instruction_id);
  if (!r || id === '') return null;
  return { instruction_id: id, default_step_no: fieldText(r.default_step_no), description: fieldText(r.description) };
}

/**
 * The group read: one row per member in sequence order. The name comes from the first row; rows
 * without a module id are dropped; anything but a list is a group without members.
 */
export function groupFromRows(data: unknown): GroupForm {
  const rows: unknown[] = Array.isArray(data) ? data : [];
  const sequence = rows.map(memberOf).filter((m): m is GroupMember => m !== null);
  return { group_name: fieldText(asRecord(rows[0])?.group_name), sequence };
}

/** The module at the end of the sequence, again if it is already there. */
export function appendMember(sequence: readonly GroupMember[], member: GroupMember): GroupMember[] {
  return [...sequence, member];
}

/** The sequence without the place at `index` (from 0); the same module elsewhere stays. */
export function removeAt(sequence: readonly GroupMember[], index: number): GroupMember[] {
  return sequence.filter((_, k) => k !== index);
}

export function inSequence(sequence: readonly GroupMember[], instructionId: string): boolean {
  return sequence.some((m) => m.instruction_id === instructionId);
}

export { GROUP_ID_PATTERN, newGroupId } from '../../../domain/group/groupId.ts';

// ---- regulation ----

/** One editable line of a regulation, as shown: the attribute name with spaces, both upper case. */
export interface RegulationRow {
  key: string;
  value: string;
}

export const ATTRIBUTE_NAMES = ['ANALYSIS PURPOSE', 'TYPE OF SOLUTION ANALYSIS', 'TYPE OF ANALYSIS', 'SAMPLE ORIGIN PROCESS', 'PURPOSE OF INJECTION'] as const;
export const ATTRIBUTE_VALUES = ['BATCH PRODUCTION', 'PRODUCT DEVELOPMENT', 'BASELINE', 'DISSOLUTION', 'GRANULE', 'ANALYZE'] as const;

const complete = (row: RegulationRow) => row.key.trim() !== '' && row.value.trim() !== '';

/** Rows with both a key and a value. */
export function validCount(rows: readonly RegulationRow[]): number {
  return rows.filter(complete).length;
}

/** The stored name of a shown key: lower case, each run of white space one "_". */
export function storedKey(key: string): string {
  return key.trim().toLowerCase().replace(/\s+/g, '_');
}

/** The shown name of a stored key: "_" as spaces, upper case. */
export function shownKey(key: string): string {
  return key.replace(/_/g, ' ').toUpperCase();
}

/** What is sent: the complete rows in row order, each one key to its upper-cased value. */
export function regulationOf(rows: readonly RegulationRow[]): Regulation {
  return rows.filter(complete).map((r) => ({ [storedKey(r.key)]: r.value.trim().toUpperCase() }));
}

/** A stored regulation as a value: a JSON text parsed (null when it is not JSON), anything else as it is. */
function parsed(regulation: unknown): unknown {
  if (typeof regulation !== 'string') return regulation;
  try {
    return JSON.parse(regulation) as unknown;
  } catch {
    return null;
  }
}

function entriesOf(value: unknown): [string, unknown][] {
  const objects = Array.isArray(value) ? value : [value];
  return objects.flatMap((o) => Object.entries(asRecord(o) ?? {}));
}

/**
 * The rows of a stored regulation (a JSON text, a list of one-key objects, or one object of several
 * keys): one row per key. Anything that is not such a value gives no rows.
 */
export function rowsOfRegulation(regulation: unknown): RegulationRow[] {
  return entriesOf(parsed(regulation)).map(([key, value]) => ({ key: shownKey(key), value: fieldText(value) }));
}

/** The regulation cell of the mapping list: one line per entry of a JSON list, else null (the raw text is shown). */
export function regulationLines(regulation: unknown): RegulationRow[] | null {
  const value = parsed(regulation);
  if (!Array.isArray(value)) return null;
  return entriesOf(value).map(([key, v]) => ({ key: shownKey(key), value: fieldText(v) }));
}

export interface MappingForm {
  group_id: string;
  group_name: string;
  rows: RegulationRow[];
}

export const EMPTY_MAPPING: MappingForm = { group_id: '', group_name: '', rows: [] };

export const MAPPING_RULES: FormRuleSet<MappingForm> = {
  group_id: [required('Group instruction is required')],
  rows: [(rows) => (validCount(rows) > 0 ? null : 'At least one regulation entry is required')],
};

/** A mapping read as its form: the group and one row per stored key. */
export function mappingForm(record: unknown): MappingForm {
  const r = asRecord(record);
  return { group_id: fieldText(r?.group_id), group_name: fieldText(r?.group_name), rows: rowsOfRegulation(r?.regulation) };
}
