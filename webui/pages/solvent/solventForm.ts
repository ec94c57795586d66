// The solvent form of the creation and detail pages, and the creation page's rules.
import { maxLength, minLength, required, type FormRuleSet } from '../../core/form/index.ts';
import type { Solvent, SolventClassification } from '../../core/services/SolventService.ts';
import { displayText } from '../../core/ui/displayText.ts';

export type SolventForm = Pick<Solvent, 'solvent_name' | 'solvent_description' | 'solvent_classification_id' | 'solvent_classification_name'>;

export const EMPTY_SOLVENT: SolventForm = { solvent_name: '', solvent_description: '', solvent_classification_id: '', solvent_classification_name: '' };

export const CREATE_RULES: FormRuleSet<SolventForm> = {
  solvent_classification_id: [required('Classification is required')],
  solvent_name: [required('Solvent name is required'), minLength(2, 'Solvent name must be at least 2 characters')],
  solvent_description: [maxLength(200, 'Description must be under 200 characters')],
};

/** A picked classification: its id and its name travel together. */
export function withClassification(form: SolventForm, picked: SolventClassification): SolventForm {
  return { ...form, solvent_classification_id: picked.solvent_classification_id, solvent_classification_name: picked.solvent_classification_name };
}

/** How a classification reads in the picker. */
export const classificationLabel = (c: SolventClassification) => `${displayText(c.solvent_classification_id, '')} - ${displayText(c.solvent_classification_name, '')}`;

/** The detail page's "Save Changes" needs all three. */
export const detailComplete = (f: SolventForm) => f.solvent_name.trim() !== '' && f.solvent_description.trim() !== '' && f.solvent_classification_id !== '';
