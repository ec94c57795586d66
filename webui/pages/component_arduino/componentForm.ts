// The component type form of registration and detail, its rules, and the new id in a save answer.
import { minLength, required, type FormRuleSet } from '../../core/form/index.ts';
import type { ComponentArduino } from '../../core/services/ComponentArduinoService.ts';
import { fieldText } from '../../core/ui/displayText.ts';

export type ComponentForm = Pick<ComponentArduino, 'component_type_name' | 'component_classification'>;

export const EMPTY_COMPONENT: ComponentForm = { component_type_name: '', component_classification: '' };

export const CLASSIFICATIONS = [
  { value: 'MOTOR', caption: 'Actuators and motors', explained: 'Actuators, motors, and output devices that perform actions' },
  { value: 'SENSOR', caption: 'Sensing devices', explained: 'Sensing devices that detect and measure physical properties' },
] as const;

export const COMPONENT_RULES: FormRuleSet<ComponentForm> = {
  component_type_name: [required('Component name is required'), minLength(2, 'Component name must be at least 2 characters')],
  component_classification: [required('Component classification is required')],
};

export const toComponentForm = (c: ComponentArduino): ComponentForm => ({
  component_type_name: fieldText(c.component_type_name),
  component_classification: fieldText(c.component_classification),
});

/** The chip colour of a classification. */
export const classificationColor = (c: string) => (c === 'MOTOR' ? 'primary' : c === 'SENSOR' ? 'secondary' : 'default');

/**
 * A created type's id: the last 7 characters of the answer's text (all of a shorter text); null
 * when the answer holds no text to take it from.
 */
export function newComponentId(data: unknown): string | null {
  if (typeof data !== 'string' || data.trim() === '') return null;
  return data.slice(-7);
}
