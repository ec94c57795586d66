// The instruction header's fields, shared by the new-instruction form and the instruction screen:
// another process type reloads its services and clears the chosen one; a service brings its port.
import type { ReactNode } from 'react';
import { SelectInput, SwitchInput, TextInput, filterEndpoint, type FieldBinding, type SelectOption } from '../../core/form/index.ts';
import type { ChoicesController } from '../../core/form/useChoices.ts';
import type { DependentChoicesController } from '../../core/form/useDependentChoices.ts';
import type { ClassificationStep } from '../../core/services/FactoryClassificationService.ts';
import type { ProcessService } from '../../core/services/InstructionArduinoService.ts';
import { displayText, fieldText } from '../../core/ui/displayText.ts';
import { withProcessType, withService } from '../../domain/module/cascades.ts';
import type { InstructionForm } from './instructionRules.ts';

export function processTypeChoices(list: readonly ClassificationStep[]): SelectOption[] {
  return list.map((p) => ({ value: fieldText(p.process_type_id), label: `${displayText(p.process_type_id)} - ${displayText(p.process_type_name)}` }));
}

export function serviceChoices(list: readonly ProcessService[]): SelectOption[] {
  return list.map((s) => ({ value: fieldText(s.service), label: `${displayText(s.service)} (Port: ${displayText(s.port)})` }));
}

export interface InstructionHeaderFieldsProps {
  field<K extends keyof InstructionForm>(key: K): FieldBinding<InstructionForm[K]>;
  update(change: (form: InstructionForm) => InstructionForm): void;
  processTypes: ChoicesController<ClassificationStep>;
  services: DependentChoicesController<ProcessService>;
  /** Drawn between the endpoint and the repeatable switch. */
  between?: ReactNode;
}

export function InstructionHeaderFields({ field, update, processTypes, services, between }: InstructionHeaderFieldsProps) {
  return (
    <>
      <SelectInput
        field={{
          ...field('process_type_id'),
          // The services of another process type may not be saved with this one.
          onChange: (id) => {
            update((f) => withProcessType(f, id));
            services.choose(id);
          },
        }}
        label="Process Type"
        options={processTypeChoices(processTypes.options)}
      />
      <TextInput field={field('description')} label="Description" upperCase />
      <SelectInput
        field={{ ...field('service'), onChange: (s) => update((f) => withService(f, s, services.options)) }}
        label="Service"
        options={serviceChoices(services.options)}
      />
      <TextInput field={field('endpoint')} label="Endpoint" clean={filterEndpoint} />
      {between}
      <SwitchInput field={field('repeatable')} label="INSTRUCTION BOLEH DILAKUKAN SECARA BERULANG" />
    </>
  );
}
