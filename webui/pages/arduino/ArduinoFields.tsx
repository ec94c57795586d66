// The four board fields of registration and detail, with the group and type choices they read.
import { ChoiceInput, TextInput, useChoices, type FieldBinding } from '../../core/form/index.ts';
import { readNotices } from '../../core/notices/index.ts';
import { GroupArduinoService, type ArduinoType, type GroupArduino } from '../../core/services/GroupArduinoService.ts';
import { fieldText } from '../../core/ui/displayText.ts';
import { withGroup, withType, type ArduinoForm } from './arduinoForm.ts';

const GROUPS = readNotices('group arduinos', { notFound: 'Group arduino not found', notFoundAsError: true });
const TYPES = readNotices('arduino types', { notFound: 'Arduino type not found', notFoundAsError: true });

/** Every group and type; registration shows no success notice for them, the detail does. */
export function useBoardChoices(successNotices: boolean) {
  const quiet = successNotices ? {} : { success: undefined };
  const groups = useChoices<GroupArduino>({
    load: () => GroupArduinoService.getGroupArduino<GroupArduino>('', { page: 0, limit: 0 }),
    notices: { ...GROUPS, ...quiet },
  });
  const types = useChoices<ArduinoType>({
    load: () => GroupArduinoService.getArduinoType<ArduinoType>('', { page: 0, limit: 0 }),
    notices: { ...TYPES, ...quiet },
  });
  return { groups, types };
}

export interface ArduinoFieldsProps {
  field<K extends keyof ArduinoForm>(key: K): FieldBinding<ArduinoForm[K]>;
  values: ArduinoForm | null;
  update(change: (f: ArduinoForm) => ArduinoForm): void;
  choices: ReturnType<typeof useBoardChoices>;
  /** Placeholders of the registration form. */
  placeholders?: boolean;
}

export function ArduinoFields({ field, values, update, choices, placeholders = false }: ArduinoFieldsProps) {
  return (
    <>
      <ChoiceInput<GroupArduino>
        field={field('arduino_group_id')}
        label="Arduino Group"
        placeholder={placeholders ? 'Select arduino group' : undefined}
        options={choices.groups.options}
        loading={choices.groups.loading}
        optionKey={(g) => g.arduino_group_id}
        optionLabel={(g) => fieldText(g.arduino_group_name)}
        onPick={(g) => update((f) => withGroup(f, g))}
        shown={values?.arduino_group_name}
      />
      <ChoiceInput<ArduinoType>
        field={field('arduino_type_id')}
        label="Arduino Type"
        placeholder={placeholders ? 'Select Arduino Type' : undefined}
        options={choices.types.options}
        loading={choices.types.loading}
        optionKey={(t) => t.arduino_type_id}
        optionLabel={(t) => fieldText(t.arduino_type_name)}
        onPick={(t) => update((f) => withType(f, t))}
        shown={values?.arduino_type_name}
      />
      <TextInput field={field('mac_address')} label="MAC Address" placeholder="00:1B:44:11:3A:B7" upperCase />
      <TextInput field={field('ip_address')} label="IP Address" placeholder="192.168.1.100" />
    </>
  );
}
