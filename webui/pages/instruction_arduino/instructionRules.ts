// The new-instruction form: its values, when it may be sent, and where a created instruction leads.
import { extractIdFromMessage } from '../../core/notices/messageId.ts';
import type { InstructionModuleHeader } from '../../core/services/InstructionArduinoService.ts';
import { fieldText } from '../../core/ui/displayText.ts';

export interface InstructionForm {
  process_type_id: string;
  description: string;
  service: string;
  port: string;
  endpoint: string;
  repeatable: boolean;
}

export const EMPTY_INSTRUCTION: InstructionForm = { process_type_id: '', description: '', service: '', port: '', endpoint: '', repeatable: true };

/** Only the description and the process type are needed. */
export function createComplete(f: InstructionForm): boolean {
  return f.description.trim() !== '' && f.process_type_id !== '';
}

/** The new id in "...ID: 1234" opens that instruction; an answer without one leads to the list. */
export function createdInstructionRoute(answer: unknown, list: string): { id: string | null; route: string } {
  const id = extractIdFromMessage(answer, /ID:\s*(\d+)/);
  return { id, route: id ? `${list}/${encodeURIComponent(id)}` : list };
}

/** The header form of a loaded instruction; the service choice is upper-cased as the services list it. */
export function instructionForm(m: InstructionModuleHeader): InstructionForm {
  return {
    process_type_id: fieldText(m.process_type_id),
    description: fieldText(m.description),
    service: fieldText(m.service).toUpperCase(),
    port: fieldText(m.port),
    endpoint: fieldText(m.endpoint),
    repeatable: fieldText(m.repeatable_yn) !== 'N',
  };
}

/** "Submit" needs a change in one of the five fields the header edits (the port follows the service). */
export function instructionChanged(f: InstructionForm, loaded: InstructionForm): boolean {
  return f.process_type_id !== loaded.process_type_id || f.description !== loaded.description || f.service !== loaded.service || f.endpoint !== loaded.endpoint || f.repeatable !== loaded.repeatable;
}

/** The value written into an entry: a number when the entry takes free numbers and the text is one. */
export function typedValue(typed: string | number, hasChoices: boolean): string | number {
  if (typeof typed === 'number' || hasChoices) return typed;
  const t = typed.trim();
  return t !== '' && Number.isFinite(Number(t)) ? Number(t) : typed;
}
