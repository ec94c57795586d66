// Registration of a board: group, type, MAC (upper-cased as typed) and IP, each checked once left.
import { Perm } from '../../core/access/permissions.ts';
import { CreatePage, useForm } from '../../core/form/index.ts';
import { writeNotices } from '../../core/notices/index.ts';
import { ArduinoService } from '../../core/services/ArduinoService.ts';
import { SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { ArduinoFields, useBoardChoices } from './ArduinoFields.tsx';
import { ARDUINO_RULES, EMPTY_ARDUINO } from './arduinoForm.ts';

const CREATE = writeNotices('arduino', 'add');

export default function ArduinoAddPage() {
  const form = useForm(EMPTY_ARDUINO, ARDUINO_RULES);
  const choices = useBoardChoices(false);
  return (
    <CreatePage
      guard={Perm.SETTING_ARDUINO}
      form={form}
      backTo="/arduino"
      texts={{
        back: 'Back to Arduino',
        title: 'Add New Arduino',
        description: 'Register a new Arduino device with appropriate',
        card: 'Arduino Information',
        create: 'Add Arduino',
        spinnerTitle: 'Registering Arduino Device',
        spinnerMessage: 'Please wait while we register the new Arduino...',
      }}
      confirm={(v) => ({
        title: 'Confirm Arduino Registration',
        intro: 'Please review the Arduino details before proceeding:',
        values: [
          { label: 'Group Arduino:', value: v.arduino_group_name },
          { label: 'Arduino Type:', value: v.arduino_type_name },
          { label: 'MAC Address:', value: v.mac_address },
          { label: 'IP Address:', value: v.ip_address },
        ],
        question: 'Are you sure you want to register this Arduino device?',
        actionLabel: 'Confirm Registration',
      })}
      keepConfirmOnFailure
      save={(v) =>
        ArduinoService.saveArduino({
          arduino_group_id: v.arduino_group_id,
          arduino_type_id: v.arduino_type_id,
          mac_address: v.mac_address,
          ip_address: v.ip_address,
          user_id: sessionStore.getItem(SessionKey.userId) ?? '',
        })
      }
      notices={CREATE}
    >
      <ArduinoFields field={form.field} values={form.values} update={form.setValues} choices={choices} placeholders />
    </CreatePage>
  );
}
