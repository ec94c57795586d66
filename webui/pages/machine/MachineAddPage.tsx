// Machine creation: every rule is checked by "Add Machine", then the registration is confirmed.
import { Perm } from '../../core/access/permissions.ts';
import { CreatePage, useForm } from '../../core/form/index.ts';
import type { WriteNotices } from '../../core/notices/index.ts';
import { MachineService } from '../../core/services/MachineService.ts';
import { SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { MachineInformationFields, machineTextCards, useMachineChoices } from './MachineFields.tsx';
import { EMPTY_MACHINE, MACHINE_RULES, saveBody, wholeMonths } from './machineForm.ts';

const CREATE: WriteNotices = {
  success: 'Success add machine',
  serverError: 'Server error: Failed to add machine',
  networkError: 'Network error: Failed to add data machine',
  failureFrom: 'data',
};

export default function MachineAddPage() {
  const form = useForm(EMPTY_MACHINE, MACHINE_RULES);
  const choices = useMachineChoices('create');
  return (
    <CreatePage
      guard={Perm.SETTING_MACHINE}
      form={form}
      backTo="/machine"
      texts={{
        back: 'Back to Machines',
        title: 'Add New Machine',
        description: 'Register a new machine with detailed specifications and calibration schedule',
        card: 'Machine Information',
        create: 'Add Machine',
        spinnerTitle: 'Registering Machine',
        spinnerMessage: 'Please wait while we register the new machine...',
      }}
      confirm={(v) => ({
        title: 'Confirm Machine Registration',
        intro: 'Please review the machine details before proceeding:',
        values: [
          { label: 'Machine Name:', value: v.machine_name },
          { label: 'Machine Type:', value: v.machine_type },
          { label: 'Capacity:', value: `${v.machine_capacity} ${v.machine_capacity_unit}` },
          { label: 'Calibration:', value: `Every ${wholeMonths(v.schedule_calibrate_repeat_month)} months` },
        ],
        question: 'Are you sure you want to register this machine?',
        actionLabel: 'Confirm Registration',
      })}
      save={(v) => MachineService.saveMachine(saveBody(v, sessionStore.getItem(SessionKey.userId) ?? ''))}
      notices={CREATE}
      moreCards={machineTextCards(form.field)}
    >
      <MachineInformationFields field={form.field} setValues={form.setValues} values={form.values} choices={choices} marked />
    </CreatePage>
  );
}
