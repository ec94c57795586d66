// Formulas, compositions, formula trials and their logs (main backend, two clients; device core).
import { DEVICE_CORE_URL, MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, ListEnvelope, MessageEnvelope, Row } from './envelope.ts';
import type { IndicatorEntry } from './indicatorEntry.ts';
import type { SensorCompartmentCard, TrialCompositionLine, TrialHistoryRow, TrialParams, TrialRequestMode, TrialStateAnswer } from './InstructionArduinoService.ts';
import type { NeighbourProcedure } from './FormulaProcedureService.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);
const logs = serviceClient(MAIN_BACKEND_URL);
const core = serviceClient(DEVICE_CORE_URL);
// Clients whose methods come with the screens that call them.
void logs;

/** The trial of a formula, as the overwrite and the sync send it. */
export interface TrialFormulaRequest {
  trial_id: string;
  factory_id: string;
  formula_id: string;
  user_id: string;
}

export interface StartTrialFormulaRequest {
  factory_id: string;
  formula_id: string;
  trial_id: string;
  /** The process type filter, or "". */
  process_type_id: string;
  user_id: string;
}

export interface EditTrialFormulaParamsRequest {
  factory_id: string;
  formula_id: string;
  trial_id: string;
  header_id: string;
  /** The whole list of the row's entries. */
  instruction_params: IndicatorEntry[];
}

/** A formula (detail read); the list rows carry the same fields and `factory_name`. */
export interface Formula {
  formula_id: string;
  formula_name: string;
  factory_id: string;
  classification_id: string;
  factory_name?: string;
  expected_result: number | string;
  pack_name: string;
  weight_per_unit: number | string;
  weight_unit_name: string;
  weight_rsd: number | string;
  min_weight: number | string;
  max_weight: number | string;
  min_hardness: number | string;
  max_hardness: number | string;
  min_thickness: number | string;
  max_thickness: number | string;
  min_friability: number | string;
  max_friability: number | string;
  min_disintegration_time: number | string;
  max_disintegration_time: number | string;
  total_procedure: number | string;
  /** DRAFT, ON PROGRESS, ON CHECK, MS, TMS or FINAL. */
  formula_status: string;
}

/** One ingredient of a formula. The composition screen's answer names it `ingredient_name`, the detail rows `ingredients_name`. */
export interface FormulaCompositionLine {
  ingredient_sku: string;
  ingredient_name?: string;
  ingredients_name?: string;
  dispenser_position_no?: string | number;
  /** A number from the service; a line edited on the composition screen holds the text entered. */
  weight: number | string;
  unit_name: string;
  substantial_type: string;
  additional_pct?: number | string;
  updated_by?: string;
  updated_at?: string;
}

/** `getIngredientsForFormulaComposition`: the lines and the formula's figures. */
export interface FormulaCompositionAnswer {
  formula_compositions: FormulaCompositionLine[];
  pack_name: string;
  expected_result: number | string;
  weight_per_unit: number | string;
  weight_unit_name: string;
  weight_per_batch: number | string;
}

/** Every value as entered (text); names upper-cased. */
export interface AddFormulaRequest {
  formula_name: string;
  factory_id: string;
  classification_id: string;
  expected_result: string;
  pack_name: string;
  weight: string;
  unit_name: string;
  weight_rsd: string;
  min_hardness: string;
  max_hardness: string;
  min_thickness: string;
  max_thickness: string;
  min_friability: string;
  max_friability: string;
  min_disintegration_time: string;
  max_disintegration_time: string;
  user_id: string;
}

export interface EditFormulaCompositionRequest {
  factory_id: string;
  formula_id: string;
  ingredient_sku: string;
  ingredients_name: string;
  weight: number | string;
  unit_name: string;
  substantial_type: string;
  additional_pct: string;
  /** "EDIT GENERATE" from the generator. */
  action: string;
  updated_by: string;
}

/** One ingredient of a generation: the base weight and one "FORMULA-<n>" field per generated formula. */
export interface GeneratedIngredient {
  ingredient_sku: string;
  ingredients_name: string;
  substantial_type: string;
  weight: number | string;
  unit_name: string;
  [generated: string]: unknown;
}

export interface AutoGenerateAnswer {
  generate_id: string;
  by_ingredients: GeneratedIngredient[];
}

export interface CreateFormulasRequest {
  factory_id: string;
  formula_id: string;
  generate_id: string;
  user_id: string;
}

export interface DuplicateFormulaRequest {
  factory_id: string;
  formula_id: string;
  new_formula_name: string;
  user_id: string;
}

export interface SaveFormulaCompositionRequest {
  data: FormulaCompositionLine[];
}

/** A process type a new procedure may take. */
export interface ProcedureProcessType {
  process_type_id: string;
  process_type_name: string;
}

/** `getNewFormulaProcedure`: what the service proposes for a new step. */
export interface ProcedureProposal {
  /** The process type id. */
  process_type: string;
  step_no: number | string;
  sub_step_no: number | string;
  /** Sent back unchanged with the new procedure. */
  instructions: unknown;
  previous_procedure?: { procedure_id?: string } | null;
  machines?: { machine_id: string; machine_name: string }[];
}

export interface ReplacePrevProcedureRequest {
  factory_id: string;
  formula_id: string;
  /** The current previous procedure ("" when there is none). */
  prev_id: string;
  new_prev_id: string;
  procedure_id: string;
  user_id: string;
}

/** A row of a past formula trial: the trial's run row and its compartment. */
export interface PastTrialFormulaRow {
  header_id?: string;
  factory_compartment_name?: string;
  process_type_id?: string;
  process_type_name?: string;
  text_in_print?: string;
  component_type_name?: string;
  sub_component_type_name?: string;
  step_no?: string | number;
  sub_step_no?: string | number;
  based_step_on?: string;
  instruction_params?: unknown;
  arduino_mac?: string;
  /** "NaT" while not set. */
  start_at?: string;
  finish_at?: string;
  instruction_status?: string;
}

/** One sensor's summary over a formula trial. */
export interface SensorSummaryLogRow {
  component_type_id?: string;
  component_type_name?: string;
  sub_component_type_id?: string;
  sub_component_type_name?: string;
  limitation?: string | number;
  interval_read?: string | number;
  interval_return?: string | number;
  min_sensor_average_data?: string | number;
  max_sensor_average_data?: string | number;
  mean_sensor_data?: string | number;
  count_average?: string | number;
  min_sensor_outlier_data?: string | number;
  max_sensor_outlier_data?: string | number;
  count_outlier?: string | number;
  count_data?: string | number;
  start_time?: string;
  end_time?: string;
}

export const FormulaService = {
  getAllFormula<T = Row>(factoryId: QueryArg, keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getformulas${query([['factoryid', factoryId], ['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  deleteFormula(body: Row): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deleteformula', body);
  },
  /** `data` is a message ending in the new formula's id. */
  addFormula(body: AddFormulaRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/addformula', body);
  },
  getFormulaByID<T = Formula>(factoryId: QueryArg, formulaId: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/getformulabyid${query([['factoryid', factoryId], ['formulaid', formulaId]])}`);
  },
  getFormulaComposition<T = FormulaCompositionLine>(factoryId: QueryArg, formulaId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getformulacompositions${query([['factoryid', factoryId], ['formulaid', formulaId]])}`, { params: toPageParams(paging) });
  },
  editFormulaComposition(body: EditFormulaCompositionRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/editformulacomposition', body);
  },
  getAutoGenerateFormula<T = AutoGenerateAnswer>(factoryId: QueryArg, formulaId: QueryArg, userId: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/getautogenerateformula${query([['factory_id', factoryId], ['formula_id', formulaId], ['user_id', userId]])}`);
  },
  createFormulasFromAutoGenerate(body: CreateFormulasRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/createformulasfromautogenerate', body);
  },
  duplicateFormula(body: DuplicateFormulaRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/duplicateformula', body);
  },
  saveFormulaComposition(body: SaveFormulaCompositionRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/saveformulacomposition', body);
  },
  /** The process types the next procedure of a formula may take (not the process-type catalogue's method of that name). */
  getProcessTypes<T = ProcedureProcessType>(factoryId: QueryArg, formulaId: QueryArg, classificationId: QueryArg, prevId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(
      `/manufacture/master/getprocesstypenewformulaprocedure${query([['factory_id', factoryId], ['formula_id', formulaId], ['classification_id', classificationId], ['prev_id', prevId]])}`,
    );
  },
  getNewFormulaProcedure<T = ProcedureProposal>(factoryId: QueryArg, formulaId: QueryArg, processType: QueryArg, prevId: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/getnewformulaprocedure${query([['factory_id', factoryId], ['formula_id', formulaId], ['process_type', processType], ['prev_id', prevId]])}`);
  },
  /** The procedures allowed before a procedure of the process type. */
  getAllowedPrevProcedure<T = NeighbourProcedure>(factoryId: QueryArg, formulaId: QueryArg, classificationId: QueryArg, processType: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(
      `/manufacture/master/getallowedprevprocedure${query([['factory_id', factoryId], ['formula_id', formulaId], ['classification_id', classificationId], ['process_type', processType]])}`,
    );
  },
  /** A refusal explains itself in `data` and `error.message`. */
  replacePrevProcedure(body: ReplacePrevProcedureRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/replaceprevformulaprocedure', body);
  },
  /** `flag_last_idle`: "N" (the backend decides), "Y" (the last trial) or "NEW". */
  getTrialFormula<T = Row>(factoryId: QueryArg, formulaId: QueryArg, flagLastIdle: TrialRequestMode, userId: QueryArg): Answer<TrialStateAnswer<T>> {
    return main.get(`/manufacture/master/gettrialformula${query([['factory_id', factoryId], ['formula_id', formulaId], ['flag_last_idle', flagLastIdle], ['user_id', userId]])}`);
  },
  /** Answers like the trial state: the new trial's `trial_id`, `date` and `data`. */
  deleteTrialFormula<T = Row>(body: TrialFormulaRequest): Answer<TrialStateAnswer<T>> {
    return main.post('/manufacture/master/deletetrialformula', body);
  },
  getRetrialFormula<T = Row>(factoryId: QueryArg, formulaId: QueryArg, trialId: QueryArg, userId: QueryArg): Answer<TrialStateAnswer<T>> {
    return main.get(`/manufacture/master/retrialformula${query([['factory_id', factoryId], ['formula_id', formulaId], ['trial_id', trialId], ['user_id', userId]])}`);
  },
  /** Page 1 and limit 20, as they stand. */
  getSensorCompartmentFormula<T = SensorCompartmentCard>(factoryId: QueryArg, formulaId: QueryArg, trialId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/gettrialformulasensor${query([['factory_id', factoryId], ['formula_id', formulaId], ['trial_id', trialId], ['page', 1], ['limit', 20]])}`);
  },
  getTFormulaComposition<T = TrialCompositionLine>(factoryId: QueryArg, formulaId: QueryArg, trialId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/gettfpfortformula${query([['factory_id', factoryId], ['formula_id', formulaId], ['trial_id', trialId]])}`);
  },
  startTrial(body: StartTrialFormulaRequest): Answer<MessageEnvelope> {
    return core.post('/manufacture/server/core/main/starttrialwithheaderids', body);
  },
  syncTrialFormula(body: TrialFormulaRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/synctrialformula', body);
  },
  /** `data.instruction_params`: the formula trial row's indicator entries. */
  getListTrialFormulaByID<T = TrialParams>(headerId: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/gettrialformulabyheaderid${query([['header_id', headerId]])}`);
  },
  /** Answered with the trial state answer of the formula trial. */
  editInstructionParams<T = Row>(body: EditTrialFormulaParamsRequest): Answer<TrialStateAnswer<T>> {
    return main.post('/manufacture/master/edittrialformula', body);
  },
  getHistoryTrialFormula<T = TrialHistoryRow>(factoryId: QueryArg, formulaId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/gettrialformulahistory${query([['factory_id', factoryId], ['formula_id', formulaId]])}`, { params: toPageParams(paging) });
  },
  /** Every row of a past formula trial, unpaged. */
  getTrialFormulaByID<T = PastTrialFormulaRow>(factoryId: QueryArg, formulaId: QueryArg, trialId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/gettrialformulabyid${query([['factory_id', factoryId], ['formula_id', formulaId], ['trial_id', trialId]])}`);
  },
  /** One summary per sensor of the trial. */
  getLogSensor<T = SensorSummaryLogRow>(trialId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return logs.get(`/logs/getlogsensorbytrialid${query([['trial_id', trialId]])}`, { params: toPageParams(paging) });
  },
};
