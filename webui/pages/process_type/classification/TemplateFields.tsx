// The choices of a machine-Arduino template, shared by the add form and the detail card: the pick
// lists (with the group -> Arduino and component -> sub-component cascades) and their fields.
import { useRef } from 'react';
import { ChoiceInput, NumberInput, useChoices, type ChoicesController } from '../../../core/form/index.ts';
import type { ReadNotices } from '../../../core/notices/index.ts';
import { ArduinoService, type ArduinoChoice } from '../../../core/services/ArduinoService.ts';
import { ComponentArduinoService, type ComponentChoice } from '../../../core/services/ComponentArduinoService.ts';
import { GroupArduinoService } from '../../../core/services/GroupArduinoService.ts';
import { InstructionArduinoService, type ServiceChoice } from '../../../core/services/InstructionArduinoService.ts';
import { MachineService } from '../../../core/services/MachineService.ts';
import { SubComponentArduinoService, type SubComponentChoice } from '../../../core/services/SubComponentArduinoService.ts';
import { displayText } from '../../../core/ui/displayText.ts';
import type { TemplateForm } from './templateRules.ts';

export interface GroupChoice {
  arduino_group_id: string;
  arduino_group_name: string;
}

export interface MachineTypeChoice {
  machine_type_id: string;
  machine_type: string;
}

export type ChoiceKind = 'group' | 'arduino' | 'component' | 'subComponent' | 'machineType' | 'service';

/** Each pick list's notices: a success text and the text shown when no answer came. */
export type ChoiceTexts = Record<ChoiceKind, { success: string; networkError: string }>;

function choiceNotices(t: { success: string; networkError: string }): ReadNotices {
  // Any error code shows the answer's own message.
  return { success: t.success, networkError: t.networkError, notFoundCase: false };
}

export interface TemplateChoices {
  group: ChoicesController<GroupChoice>;
  arduino: ChoicesController<ArduinoChoice>;
  component: ChoicesController<ComponentChoice>;
  subComponent: ChoicesController<SubComponentChoice>;
  machineType: ChoicesController<MachineTypeChoice>;
  service: ChoicesController<ServiceChoice>;
  /** The groups, machine types and services. */
  loadBase(): void;
  /** A group's lists, each with the id to list beside the free ones ("" for none). */
  loadArduinos(groupId: string, arduinoId: string): void;
  loadComponents(groupId: string, componentId: string): void;
  loadSubComponents(componentId: string, subComponentId: string): void;
}

export function useTemplateChoices(classificationId: string, processTypeId: string, texts: ChoiceTexts): TemplateChoices {
  // What the next read of each list asks for; set just before its (debounced) read.
  const args = useRef({ arduinoGroupId: '', arduinoId: '', componentGroupId: '', componentId: '', subParentId: '', subComponentId: '' });
  const group = useChoices<GroupChoice>({
    // Every group, whatever the machine search holds.
    load: () => GroupArduinoService.getGroupArduino<GroupChoice>('', { page: 0, limit: 0 }),
    notices: choiceNotices(texts.group),
    autoLoad: false,
  });
  const arduino = useChoices<ArduinoChoice>({
    load: () => ArduinoService.getArduinoForTemplate(classificationId, args.current.arduinoGroupId, processTypeId, args.current.arduinoId),
    notices: choiceNotices(texts.arduino),
    autoLoad: false,
  });
  const component = useChoices<ComponentChoice>({
    load: () => ComponentArduinoService.getComponentArduinoForTemplate(classificationId, args.current.componentGroupId, args.current.componentId, processTypeId),
    notices: choiceNotices(texts.component),
    autoLoad: false,
  });
  const subComponent = useChoices<SubComponentChoice>({
    load: () =>
      SubComponentArduinoService.getSubComponentArduinoForTemplate(classificationId, args.current.subParentId, args.current.subComponentId, processTypeId),
    notices: choiceNotices(texts.subComponent),
    autoLoad: false,
  });
  const machineType = useChoices<MachineTypeChoice>({
    load: () => MachineService.getMachineTypes<MachineTypeChoice>(),
    notices: choiceNotices(texts.machineType),
    autoLoad: false,
  });
  const service = useChoices<ServiceChoice>({
    load: () => InstructionArduinoService.getService(),
    notices: choiceNotices(texts.service),
    autoLoad: false,
  });
  return {
    group,
    arduino,
    component,
    subComponent,
    machineType,
    service,
    loadBase: () => {
      group.reload();
      machineType.reload();
      service.reload();
    },
    loadArduinos: (groupId, arduinoId) => {
      args.current = { ...args.current, arduinoGroupId: groupId, arduinoId };
      arduino.reload();
    },
    loadComponents: (groupId, componentId) => {
      args.current = { ...args.current, componentGroupId: groupId, componentId };
      component.reload();
    },
    loadSubComponents: (componentId, subComponentId) => {
      args.current = { ...args.current, subParentId: componentId, subComponentId };
      subComponent.reload();
    },
  };
}

export interface TemplateFieldsProps {
  form: TemplateForm;
  choices: TemplateChoices;
  /** Locked in a card's view mode. */
  disabled?: boolean;
  onGroup(choice: GroupChoice): void;
  onComponent(choice: ComponentChoice): void;
  onChange(update: Partial<TemplateForm>): void;
  /** The field labels of the add form and of the detail card differ a little. */
  labels: { component: string; subComponent: string; componentPlaceholder: string; subComponentPlaceholder: string };
  /** The add form's order of fields, or the card's. */
  order?: 'form' | 'card';
}

interface PickSpec<Opt> {
  key: string;
  label: string;
  placeholder: string;
  /** The id the form holds. */
  value: string;
  /** The form's current choice as an option, shown while the list does not hold it. */
  current: Opt;
  choices: ChoicesController<Opt>;
  idOf(option: Opt): unknown;
  labelOf(option: Opt): string;
  onPick(option: Opt): void;
}

function pickField<Opt>(spec: PickSpec<Opt>, disabled: boolean) {
  const key = (o: Opt) => displayText(spec.idOf(o), '');
  const options = !spec.value || spec.choices.options.some((o) => key(o) === spec.value) ? spec.choices.options : [spec.current, ...spec.choices.options];
  return (
    <ChoiceInput<Opt>
      key={spec.key}
      field={{ value: spec.value, onChange: () => undefined, disabled }}
      label={spec.label}
      placeholder={spec.placeholder}
      options={options}
      optionKey={spec.idOf}
      optionLabel={spec.labelOf}
      onPick={spec.onPick}
      loading={spec.choices.loading}
    />
  );
}

const text = (v: unknown) => displayText(v, '');

export function TemplateFields({ form, choices, disabled = false, onGroup, onComponent, onChange, labels, order = 'form' }: TemplateFieldsProps) {
  const group = pickField<GroupChoice>(
    {
      key: 'group',
      label: 'Group Arduino',
      placeholder: 'Select Group Arduino',
      value: form.arduino_group_id,
      current: { arduino_group_id: form.arduino_group_id, arduino_group_name: form.arduino_group_name },
      choices: choices.group,
      idOf: (o) => o.arduino_group_id,
      labelOf: (o) => text(o.arduino_group_name),
      onPick: onGroup,
    },
    disabled,
  );
  const arduino = pickField<ArduinoChoice>(
    {
      key: 'arduino',
      label: 'Arduino',
      placeholder: 'Select Arduino',
      value: form.arduino_id,
      current: { arduino_id: form.arduino_id, mac_address: form.mac_address },
      choices: choices.arduino,
      idOf: (o) => o.arduino_id,
      labelOf: (o) => `${text(o.arduino_id)} - ${text(o.mac_address)}`,
      onPick: (o) => onChange({ arduino_id: text(o.arduino_id), mac_address: text(o.mac_address) }),
    },
    disabled,
  );
  const component = pickField<ComponentChoice>(
    {
      key: 'component',
      label: labels.component,
      placeholder: labels.componentPlaceholder,
      value: form.component_type_id,
      current: { component_type_id: form.component_type_id, component_type_name: form.component_type_name },
      choices: choices.component,
      idOf: (o) => o.component_type_id,
      labelOf: (o) => text(o.component_type_name),
      onPick: onComponent,
    },
    disabled,
  );
  const subComponent = pickField<SubComponentChoice>(
    {
      key: 'sub',
      label: labels.subComponent,
      placeholder: labels.subComponentPlaceholder,
      value: form.sub_component_type_id,
      current: { sub_component_type_id: form.sub_component_type_id, sub_component_type_name: form.sub_component_type_name },
      choices: choices.subComponent,
      idOf: (o) => o.sub_component_type_id,
      labelOf: (o) => text(o.sub_component_type_name),
      onPick: (o) => onChange({ sub_component_type_id: text(o.sub_component_type_id), sub_component_type_name: text(o.sub_component_type_name) }),
    },
    disabled,
  );
  const machineType = pickField<MachineTypeChoice>(
    {
      key: 'machineType',
      label: 'Machine Type',
      placeholder: 'Select Machine Type',
      value: form.machine_type_id,
      current: { machine_type_id: form.machine_type_id, machine_type: form.machine_type },
      choices: choices.machineType,
      idOf: (o) => o.machine_type_id,
      labelOf: (o) => text(o.machine_type),
      onPick: (o) => onChange({ machine_type_id: text(o.machine_type_id), machine_type: text(o.machine_type) }),
    },
    disabled,
  );
  const service = pickField<ServiceChoice>(
    {
      key: 'service',
      label: 'Service',
      placeholder: 'Select Service',
      value: form.service,
      current: { service: form.service },
      choices: choices.service,
      idOf: (o) => o.service,
      labelOf: (o) => text(o.service),
      onPick: (o) => onChange({ service: text(o.service) }),
    },
    disabled,
  );
  const timeout = (
    <NumberInput key="timeout" field={{ value: form.timeout_server, onChange: (v) => onChange({ timeout_server: v }), disabled }} label="Timeout Server" unit="seconds" />
  );
  return <>{order === 'form' ? [group, arduino, component, subComponent, machineType, timeout, service] : [group, arduino, component, subComponent, service, timeout, machineType]}</>;
}
