// Rules of the procedure screens: what a proposal fills into the creation form, how steps and
// neighbours read, and the share check of a procedure composition.
import type { ProcedureProposal } from '../../../core/services/FormulaService.ts';
import type { NeighbourProcedure } from '../../../core/services/FormulaProcedureService.ts';
import { fieldText } from '../../../core/ui/displayText.ts';
import { numberOf } from '../balance.ts';

/** The weighed-composition process type: its procedures have no machine or holder. */
export const NO_MACHINE_PROCESS_TYPE = 'PT00009';

export function hidesMachine(processTypeId: unknown): boolean {
  return processTypeId === NO_MACHINE_PROCESS_TYPE;
}

/** The fields of a procedure as the creation and detail forms hold them. */
export interface ProcedureForm {
  process_type_id: string;
  process_type_name: string;
  step_no: string;
  sub_step_no: string;
  instructions: unknown;
  previous_procedure_id: string;
  text_in_print: string;
  manual: boolean;
  machine_id: string;
  holder_id: string;
}

export const EMPTY_PROCEDURE: ProcedureForm = {
  process_type_id: '',
  process_type_name: '',
  step_no: '',
  sub_step_no: '',
  instructions: '',
  previous_procedure_id: '',
  text_in_print: '',
  manual: false,
  machine_id: '',
  holder_id: '',
};

/** The fields a procedure write sends from the form. */
export function procedureBody(f: ProcedureForm) {
  return {
    process_type_id: f.process_type_id,
    holder_id: f.holder_id,
    step_no: f.step_no,
    sub_step_no: f.sub_step_no,
    text_in_print: f.text_in_print,
    manual_yn: f.manual ? 'Y' : 'N',
    machine_id: f.machine_id,
  };
}

/** A proposal fills the type, the step numbers, the instructions and the previous procedure; what was typed stays. */
export function withProposal(form: ProcedureForm, proposal: ProcedureProposal): ProcedureForm {
  return {
    ...form,
    process_type_id: fieldText(proposal.process_type) || form.process_type_id,
    step_no: fieldText(proposal.step_no),
    sub_step_no: fieldText(proposal.sub_step_no),
    instructions: proposal.instructions ?? '',
    previous_procedure_id: fieldText(proposal.previous_procedure?.procedure_id),
  };
}

/** The machine choices of a proposal (none when it carries no list). */
export function proposalMachines(proposal: ProcedureProposal | null): { machine_id: string; machine_name: string }[] {
  return Array.isArray(proposal?.machines) ? proposal.machines : [];
}

/** "<id> - <name>" */
export function pair(id: unknown, name: unknown): string {
  return `${fieldText(id)} - ${fieldText(name)}`;
}

/** "<step_no>.<sub_step_no>" */
export function stepText(row: { step_no?: unknown; sub_step_no?: unknown }): string {
  return `${fieldText(row.step_no)}.${fieldText(row.sub_step_no)}`;
}

/** A previous procedure as the creation form's choice reads. */
export function prevChoiceLabel(p: NeighbourProcedure): string {
  return `${fieldText(p.procedure_id)} - ${fieldText(p.process_type_name)} - ${fieldText(p.text_in_print)}`;
}

/** A previous procedure as the replacement confirmation names it. */
export function replacementLabel(p: NeighbourProcedure): string {
  return [p.procedure_id, p.process_type_name, p.holder_name, p.machine_name].map(fieldText).join(' - ');
}

/** A refused replacement: the service's text and its message. */
export function replaceRefusal(body: unknown): string {
  const b = (body ?? {}) as { data?: unknown; error?: { message?: unknown } };
  return `${fieldText(b.data)} : ${fieldText(b.error?.message)}`;
}

// ---- procedure compositions ----

export const PHASES: readonly string[] = ['FASE LUAR', 'FASE DALAM'];
export const PHASE_OPTIONS = PHASES.map((p) => ({ value: p, label: p }));

/** A loaded phase outside the two shows as no choice. */
export function phaseShown(phase: unknown): string {
  return typeof phase === 'string' && PHASES.includes(phase) ? phase : '';
}

/** A share is accepted when it reads as a number of at most the remaining weight; an empty or unreadable one is refused. */
export function shareAccepted(typed: string, remaining: unknown): boolean {
  const n = numberOf(typed);
  return Number.isFinite(n) && n <= numberOf(remaining);
}

export function shareMessage(remaining: unknown, unit: unknown): string {
  return `Weight per Unit cannot exceed Remaining Weight ${fieldText(remaining)} ${fieldText(unit)}`;
}
