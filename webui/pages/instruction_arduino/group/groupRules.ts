// The pure rules of a factory's instruction groups: the ticked sequence, when a group may be
// sent, the group read, and where a created group leads.
import { toggleTick } from '../../../core/list/ticks.ts';
import type { FactoryInstruction } from '../../../core/services/InstructionArduinoService.ts';
import { fieldText } from '../../../core/ui/displayText.ts';
import { newGroupId } from '../../../domain/group/groupId.ts';

export interface InstructionGroupForm {
  group_name: string;
  /** In run order: the order of ticking. */
  instruction_ids: string[];
}

export const EMPTY_INSTRUCTION_GROUP: InstructionGroupForm = { group_name: '', instruction_ids: [] };

/** A tick appends the instruction to the end; an untick takes it out (so a re-tick moves it to the end). */
export function tickInstruction(ids: readonly string[], id: string): string[] {
  return toggleTick(ids, id, (x) => x);
}

/** A group needs a name and at least one instruction. */
export function groupComplete(f: InstructionGroupForm): boolean {
  return f.group_name.trim() !== '' && f.instruction_ids.length > 0;
}

/** The group read (one record) as its form; anything else is a group without name or members. */
export function groupFormOf(data: unknown): InstructionGroupForm {
  const r = data !== null && typeof data === 'object' && !Array.isArray(data) ? (data as Record<string, unknown>) : {};
  const ids = Array.isArray(r.instruction_ids) ? r.instruction_ids.map(fieldText).filter((id) => id !== '') : [];
  return { group_name: fieldText(r.group_name), instruction_ids: ids };
}

/** The members as the view lists them: the factory's instructions in the sequence, in list order. */
export function membersInListOrder(instructions: readonly FactoryInstruction[], ids: readonly string[]): FactoryInstruction[] {
  const members = new Set(ids);
  return instructions.filter((i) => members.has(fieldText(i.instruction_id)));
}

/** "... ID: G0012" opens group G0012; an answer without an id leads to the group list. */
export function createdGroupRoute(answer: unknown, groups: string): { id: string | null; route: string } {
  const id = newGroupId(answer);
  return { id, route: id ? `${groups}/${encodeURIComponent(id)}` : groups };
}
