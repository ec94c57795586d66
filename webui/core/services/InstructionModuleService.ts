// Instruction modules, levels, module testing records (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, ListEnvelope, MessageEnvelope, Row } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';
import type { AllowedPrevInstruction, NextInstruction, PrevInstruction } from './InstructionArduinoService.ts';

const main = serviceClient(MAIN_BACKEND_URL);

/** One module of a module trial with its run rows. */
export interface TrialModule {
  instruction: { instruction_id: string; step_no: string | number; description: string };
  instruction_details: Row[];
}

/** A module testing trial as the trial lists show it. */
export interface ModuleTestingTrial {
  trial_id: string;
  /** Run key: device id, "-", machine id. */
  formula_id?: string;
  device_id?: string;
  machine_id?: string;
  machine_name?: string;
  notes?: string;
  start_at?: string;
  finish_at?: string;
  status?: string;
}

export interface DeleteModuleTestingRequest {
  factory_classification_id: string;
  trial_id: string;
}

export interface DeleteMultipleModuleTestingRequest {
  factory_classification_id: string;
  trial_ids: string[];
  role: string;
}

/** One step of an instruction module, as trial creation offers it. */
export interface ModuleStep {
  instruction_arduino_detail_id: string;
  step_no?: string | number;
  instruction_alias?: string;
  component_type_name?: string;
  sub_component_type_name?: string;
}

/** An instruction module with its steps (the modules of a machine type). */
export interface ModuleWithSteps {
  instruction: {
    instruction_id: string;
    default_step_no?: string | number;
    description?: string;
    process_type_id?: string;
    process_type_name?: string;
  };
  instruction_details: ModuleStep[];
}

/** `instruction_id` to the chosen `instruction_arduino_detail_id`s. */
export type StepSelection = Record<string, string[]>;
/** One-key objects: vial number (as text) to its count. */
export type VialCounts = Record<string, number>[];

/** A new trial of the classification tree. */
export interface GenerateModuleTestingRequest {
  factory_classification_id: string;
  classification: string;
  group_id: string;
  group_name: string;
  machine_type_id: string;
  machine_type_name: string;
  selected_module: StepSelection;
  loop: number | string;
  vials: VialCounts;
  role: string;
  user_id: string;
}

/** A new trial of the factory tree's earlier form. */
export interface GenerateMachineTestingRequest {
  factory_classification_id: string;
  machine_id: string;
  machine_name: string;
  selected_module: StepSelection;
  loop: number | string;
  vials: VialCounts;
  user_id: string;
}

export interface EditModuleOrderRequest {
  factory_classification_id: string;
  /** Every module id, in the new order. */
  instruction_ids: string[];
  user_id: string;
}

/** One module on a level, as the level reads give it. */
export interface ModuleLevelItem {
  default_step_no?: string | number;
  module_name?: string;
  instruction_id?: string;
  process_type_id?: string;
  process_type_name?: string;
}

/** A level of a level board: its number, its name (may be empty) and its modules in order. */
export interface ModuleLevel {
  level?: number | string;
  module_name?: string;
  items?: ModuleLevelItem[];
}

/** A level as a save sends it: its position on the board (from 1) and its modules in order. */
export interface SavedModuleLevel {
  level: number;
  items: { default_step_no: string | number; module_name: string; instruction_id: string }[];
}

export interface SaveModuleLevelRequest {
  factory_classification_id: string;
  datas: SavedModuleLevel[];
  user_id: string;
}

export interface SaveGroupModuleLevelRequest extends SaveModuleLevelRequest {
  group_id: string;
}

export interface EditPrevInstructionByGroupRequest {
  factory_classification_id: string;
  group_id: string;
  instruction_id: string;
  prev_mappings: AllowedPrevInstruction[];
  user_id: string;
}

/** Removes one previous-instruction link of a group member. */
export interface DeletePrevInstructionByGroupRequest {
  factory_classification_id: string;
  group_id: string;
  prev_instruction_id: string;
  /** The member shown. */
  next_instruction_id: string;
  user_id: string;
}

export const InstructionModuleService = {
  getInstructionModules<T = Row>(classificationId: QueryArg, keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getinstructionmodules${query([['factory_classification_id', classificationId], ['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  deleteInstructionModule(body: Row): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deleteinstructionarduinoh', body);
  },
  editStepInstructionModule(body: EditModuleOrderRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/editstepinstructionmodule', body);
  },
  getModuleLevel<T = Row>(classificationId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getmodulelevel${query([['factory_classification_id', classificationId]])}`);
  },
  getModuleTestingByID<T = TrialModule>(classificationId: QueryArg, trialId: QueryArg, role: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getmoduletestingbyid${query([['factory_classification_id', classificationId], ['trial_id', trialId], ['role', role]])}`);
  },
  getActiveModuleTesting<T = ModuleTestingTrial>(classificationId: QueryArg, role: QueryArg, keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getactivemoduletesting${query([['factory_classification_id', classificationId], ['role', role], ['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  deleteActiveModuleTesting(body: DeleteModuleTestingRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deleteactivemoduletesting', body);
  },
  deleteActiveMultipleModuleTesting(body: DeleteMultipleModuleTestingRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deleteactivemultiplemoduletesting', body);
  },
  getInstructionModuleByMachine<T = ModuleWithSteps>(classificationId: QueryArg, machineTypeId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getinstructionmodulesbymachine${query([['factory_classification_id', classificationId], ['machine_type_id', machineTypeId]])}`, { params: toPageParams(paging) });
  },
  generateModuleTesting(body: GenerateModuleTestingRequest | GenerateMachineTestingRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/generatemoduletesting', body);
  },
  saveModuleLevel(body: SaveModuleLevelRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/savemodulelevel', body);
  },
  getGroupModuleLevel<T = ModuleLevel>(classificationId: QueryArg, groupId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getgroupmodulelevel${query([['factory_classification_id', classificationId], ['group_id', groupId]])}`);
  },
  saveGroupModuleLevel(body: SaveGroupModuleLevelRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/savegroupmodulelevel', body);
  },
  getPrevInstructionArduinoByGroup<T = PrevInstruction>(classificationId: QueryArg, groupId: QueryArg, instructionId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getprevinstructionarduinobygroup${query([['factory_classification_id', classificationId], ['group_id', groupId], ['instruction_id', instructionId]])}`, { params: toPageParams(paging) });
  },
  getNextInstructionArduinoByGroup<T = NextInstruction>(classificationId: QueryArg, groupId: QueryArg, instructionId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getnextinstructionarduinobygroup${query([['factory_classification_id', classificationId], ['group_id', groupId], ['instruction_id', instructionId]])}`, { params: toPageParams(paging) });
  },
  getAllowedPrevInstructionArduinoByGroup<T = AllowedPrevInstruction>(classificationId: QueryArg, groupId: QueryArg, instructionId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getallowedprevinstructionarduinobygroup${query([['factory_classification_id', classificationId], ['group_id', groupId], ['instruction_id', instructionId]])}`, { params: toPageParams(paging) });
  },
  editPrevInstructionArduinoByGroup(body: EditPrevInstructionByGroupRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/editprevinstructionarduinobygroup', body);
  },
  /** Provisional path: to be confirmed with the main backend. */
  deletePrevInstructionArduinoByGroup(body: DeletePrevInstructionByGroupRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deleteprevinstructionarduinobygroup', body);
  },
};
