import { required, type FormRuleSet } from '../../core/form/rules.ts';

export interface MappingForm {
  position_objective: string;
  group_instruction_id: string;
  purpose: string;
}

export const EMPTY_MAPPING: MappingForm = { position_objective: '', group_instruction_id: '', purpose: '' };

export const MAPPING_RULES: FormRuleSet<MappingForm> = {
  position_objective: [required('Position objective is required')],
  group_instruction_id: [required('Group instruction is required')],
  purpose: [required('Purpose is required')],
};

export const mappingFilled = (f: MappingForm) => f.position_objective.trim() !== '' && f.group_instruction_id.trim() !== '' && f.purpose.trim() !== '';
