// Procedures, procedure compositions and instructions (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, ListEnvelope, MessageEnvelope } from './envelope.ts';
import type { IndicatorEntry } from './indicatorEntry.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

/** One processing step of a formula. */
export interface FormulaProcedure {
  procedure_id: string;
  formula_id: string;
  factory_id: string;
  process_type_id: string;
  process_type_name: string;
  step_no: number | string;
  sub_step_no: number | string;
  text_in_print: string;
  /** "Y" when done by hand. */
  manual_yn: string;
  machine_id: string;
  machine_name: string;
  holder_id: string;
  holder_name: string;
  instructions?: unknown;
  previous_procedure_id?: string;
}

/** The previous or a next procedure of a procedure (also the allowed previous ones). */
export interface NeighbourProcedure {
  procedure_id: string;
  process_type_id: string;
  process_type_name: string;
  holder_id: string;
  holder_name: string;
  machine_id: string;
  machine_name: string;
  text_in_print: string;
}

/** The body of `addFormulaProcedure`; `editFormulaProcedure` adds `procedure_id`. */
export interface SaveFormulaProcedureRequest {
  formula_id: string;
  factory_id: string;
  instructions: unknown;
  process_type_id: string;
  holder_id: string;
  step_no: string;
  sub_step_no: string;
  text_in_print: string;
  manual_yn: string;
  machine_id: string;
  previous_procedure_id: string;
  user_id: string;
  procedure_id?: string;
}

/** One step of a procedure's instruction, with its parameters. */
export interface ProcedureInstructionStep {
  step_no: number | string;
  sub_step_no: number | string;
  component_type_name: string;
  /** The parameters as display text. */
  instruction_params: string;
  repeatable_yn: string;
  based_step_on: string;
  endpoint: string;
  instruction_params_detail: IndicatorEntry[];
}

export interface ProcedureInstruction {
  instruction_id: string;
  instruction_detail_id: string;
  procedure_description: string;
  process_type_id: string;
  total_instructions: number | string;
  details: ProcedureInstructionStep[];
}

export interface EditProcedureInstructionRequest {
  factory_id: string;
  procedure_id: string;
  instruction_id: string;
  instruction_detail_id: string;
  /** The whole edited list. */
  instruction_params: IndicatorEntry[];
  repeatable_yn: string;
  based_step_on: string;
  endpoint: string;
  user_id: string;
}

/** "FASE LUAR" or "FASE DALAM". */
export type PhaseType = string;

/** How much of one ingredient goes into one procedure. */
export interface ProcedureComposition {
  factory_id: string;
  formula_id: string;
  procedure_id: string;
  ingredient_sku: string;
  ingredients_name: string;
  weight: number | string;
  unit_name: string;
  substantial_type: string;
  phase_type: PhaseType;
  updated_by?: string;
  /** The detail read only: the service's figures, never sent. */
  batch_weight_formula?: number | string;
  remaining_weight_formula?: number | string;
}

/** An ingredient that can still be given to the procedure. */
export interface ProcedureCompositionIngredient {
  ingredient_sku: string;
  ingredients_name: string;
  substantial_type: string;
  batch_weight: number | string;
  remaining_weight: number | string;
  unit_name: string;
}

export interface SaveProcedureCompositionRequest {
  factory_id: string;
  formula_id: string;
  procedure_id: string;
  ingredient_sku: string;
  ingredients_name: string;
  weight: string;
  unit_name: string;
  substantial_type: string;
  phase_type: PhaseType;
  updated_by: string;
}

export interface DeleteProcedureCompositionRequest {
  factory_id: string;
  formula_id: string;
  procedure_id: string;
  ingredient_sku: string;
}

const ids = (factoryId: QueryArg, formulaId: QueryArg, procedureId: QueryArg) =>
  [['factoryid', factoryId], ['formulaid', formulaId], ['procedureid', procedureId]] as const;
// The single reads and the neighbour reads ask for the first row, written into the path as the service expects.
const FIRST_ROW = '&limit=1&page=1';

export const FormulaProcedureService = {
  getFormulaProcedures<T = FormulaProcedure>(factoryId: QueryArg, formulaId: QueryArg, procedureId: QueryArg, step: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getformulaprocedures${query([...ids(factoryId, formulaId, procedureId), ['step', step]])}`, { params: toPageParams(paging) });
  },
  deleteFormulaProcedure(body: { factory_id: string; formula_id: string; procedure_id: string; user_id: string }): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deleteformulaprocedure?', body);
  },
  /** `data` is the new procedure's id. */
  addFormulaProcedure(body: SaveFormulaProcedureRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/addformulaprocedure', body);
  },
  getFormulaProcedureByID<T = FormulaProcedure>(factoryId: QueryArg, formulaId: QueryArg, procedureId: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/getformulaprocedurebyid${query(ids(factoryId, formulaId, procedureId))}${FIRST_ROW}`);
  },
  editFormulaProcedure(body: SaveFormulaProcedureRequest & { procedure_id: string }): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/editformulaprocedure', body);
  },
  getFormulaProcedureInstructions<T = ProcedureInstruction>(factoryId: QueryArg, formulaId: QueryArg, procedureId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getformulaprocedureinstructions${query(ids(factoryId, formulaId, procedureId))}`, { params: toPageParams(paging) });
  },
  /** A refusal explains itself in `error.message`. */
  editProcedureInstruction(body: EditProcedureInstructionRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/editformulaprocedureinstructions', body);
  },
  /** A list holding the current previous procedure. */
  getFormulaProcedurePrev<T = NeighbourProcedure>(factoryId: QueryArg, formulaId: QueryArg, procedureId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getformulaprocedureprevs${query([...ids(factoryId, formulaId, procedureId), ['keyword', '']])}${FIRST_ROW}`);
  },
  getFormulaProcedureNext<T = NeighbourProcedure>(factoryId: QueryArg, formulaId: QueryArg, procedureId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getformulaprocedurenexts${query([...ids(factoryId, formulaId, procedureId), ['keyword', '']])}${FIRST_ROW}`);
  },
  getProcedureCompositions<T = ProcedureComposition>(factoryId: QueryArg, formulaId: QueryArg, procedureId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getformulaprocedurecompositions${query(ids(factoryId, formulaId, procedureId))}`, { params: toPageParams(paging) });
  },
  /** The card's path with the ingredient: one composition with the service's batch and remaining weights. */
  getProcedureCompositionByID<T = ProcedureComposition>(factoryId: QueryArg, formulaId: QueryArg, procedureId: QueryArg, ingredientSku: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/getformulaprocedurecompositions${query([...ids(factoryId, formulaId, procedureId), ['ingredient_sku', ingredientSku]])}`);
  },
  getFormulaCompositionsForProcedureComposition<T = ProcedureCompositionIngredient>(factoryId: QueryArg, formulaId: QueryArg, procedureId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(
      `/manufacture/master/getformulacompositionsforprocedurecomposition${query([['factory_id', factoryId], ['formula_id', formulaId], ['procedure_id', procedureId]])}`,
    );
  },
  addProcedureComposition(body: SaveProcedureCompositionRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/addformulaprocedurecomposition', body);
  },
  editProcedureComposition(body: SaveProcedureCompositionRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/editformulaprocedurecomposition', body);
  },
  deleteProcedureComposition(body: DeleteProcedureCompositionRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deleteformulaprocedurecomposition?', body);
  },
};
