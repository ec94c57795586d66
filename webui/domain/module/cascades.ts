// The two cascades of the module and step forms: component type -> sub-component, and process
// type -> service (with its port). Choosing another parent empties the child, so a form never
// holds a sub-component of another component or a service of another process type.
import type { ReadNotices } from '../../core/notices/texts.ts';
import { useDependentChoices, type DependentChoicesController } from '../../core/form/useDependentChoices.ts';
import type { SelectOption } from '../../core/form/fields.tsx';
import { ComponentArduinoService, type ComponentChoice } from '../../core/services/ComponentArduinoService.ts';
import { InstructionArduinoService, type ProcessService } from '../../core/services/InstructionArduinoService.ts';
import { SubComponentArduinoService, type SubComponentChoice } from '../../core/services/SubComponentArduinoService.ts';
import { displayText, fieldText } from '../../core/ui/displayText.ts';

export type { ComponentChoice, SubComponentChoice, ProcessService };

const ALL = { page: 0, limit: 0 } as const;

/** Every component type (a picker reads them all). */
export const loadComponentTypes = () => ComponentArduinoService.getComponentArduino<ComponentChoice>('', ALL);

export function useSubComponents(notices: ReadNotices): DependentChoicesController<SubComponentChoice> {
  return useDependentChoices<SubComponentChoice>({ load: (componentTypeId) => SubComponentArduinoService.getSubComponentArduino<SubComponentChoice>(componentTypeId, ALL), notices });
}

export function useProcessServices(classificationId: string, notices: ReadNotices): DependentChoicesController<ProcessService> {
  return useDependentChoices<ProcessService>({ load: (processTypeId) => InstructionArduinoService.getServiceByProcessType<ProcessService>(classificationId, processTypeId), notices });
}

export interface ComponentFields {
  component_type_id: string;
  component_type_name: string;
  sub_component_type_id: string;
  sub_component_type_name: string;
}

/** A component type chosen: another one empties the sub-component. */
export function withComponent<F extends ComponentFields>(form: F, id: string, components: readonly ComponentChoice[]): F {
  if (id === form.component_type_id) return form;
  const c = components.find((x) => x.component_type_id === id);
  return { ...form, component_type_id: id, component_type_name: fieldText(c?.component_type_name), sub_component_type_id: '', sub_component_type_name: '' };
}

export function withSubComponent<F extends ComponentFields>(form: F, id: string, subs: readonly SubComponentChoice[]): F {
  const s = subs.find((x) => x.sub_component_type_id === id);
  return { ...form, sub_component_type_id: id, sub_component_type_name: fieldText(s?.sub_component_type_name) };
}

export interface ServiceFields {
  process_type_id: string;
  service: string;
  port: string;
}

/** A process type chosen: another one empties the service and its port. */
export function withProcessType<F extends ServiceFields>(form: F, id: string): F {
  if (id === form.process_type_id) return form;
  return { ...form, process_type_id: id, service: '', port: '' };
}

export function withService<F extends ServiceFields>(form: F, service: string, services: readonly ProcessService[]): F {
  const s = services.find((x) => fieldText(x.service) === service);
  return { ...form, service, port: fieldText(s?.port) };
}

/** Component types as choices, their names upper-cased. */
export function componentOptions(components: readonly ComponentChoice[]): SelectOption[] {
  return components.map((c) => ({ value: fieldText(c.component_type_id), label: displayText(c.component_type_name).toUpperCase() }));
}

export function subComponentOptions(subs: readonly SubComponentChoice[]): SelectOption[] {
  return subs.map((s) => ({ value: fieldText(s.sub_component_type_id), label: displayText(s.sub_component_type_name) }));
}
