// One board: its four fields (checked as on registration before an update) and its child links.
import { Typography } from '@mui/material';
import { useNavigate } from 'react-router-dom';
import { Perm } from '../../core/access/permissions.ts';
import { useDetailCard, type DetailCardController } from '../../core/detail/index.ts';
import { DetailPage, useDetailForm } from '../../core/form/index.ts';
import { writeNotices } from '../../core/notices/index.ts';
import { ArduinoService, type Arduino } from '../../core/services/ArduinoService.ts';
import { SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { ArduinoFields, useBoardChoices } from './ArduinoFields.tsx';
import { ARDUINO_ID_KEY, ARDUINO_RULES, toArduinoForm, type ArduinoForm } from './arduinoForm.ts';
import { ChildDevices } from './ChildDevices.tsx';

const LOAD = {
  success: 'Success get arduino details',
  serverError: 'Server error: Failed to get arduino details',
  networkError: 'Network error: Failed to get arduino details',
};
const SAVE = writeNotices('arduino', 'edit');

export default function ArduinoDetailPage() {
  const navigate = useNavigate();
  // The list hands the board over; the route's segment is not read.
  const arduinoId = sessionStore.getItem(ARDUINO_ID_KEY) ?? '';
  const detail: DetailCardController<Arduino, ArduinoForm> = useDetailCard<Arduino, ArduinoForm>({
    load: () => ArduinoService.getArduinoByID<Arduino>(arduinoId),
    toForm: toArduinoForm,
    notices: LOAD,
    save: (f) =>
      ArduinoService.saveArduino({
        arduino_id: arduinoId,
        arduino_group_id: f.arduino_group_id,
        arduino_type_id: f.arduino_type_id,
        mac_address: f.mac_address,
        ip_address: f.ip_address,
        user_id: sessionStore.getItem(SessionKey.userId) ?? '',
      }),
    saveNotices: SAVE,
    // A changed address is checked as on registration before the update is offered.
    checkBeforeSave: (): boolean => fields.rules.checkAll(),
    keepConfirmOnFailure: true,
    onSaved: () => void navigate('/arduino'),
    confirmSave: () => ({
      title: 'Update Arduino',
      intro: 'You are about to update arduino:',
      content: <Typography sx={{ fontWeight: 'bold' }}>{arduinoId}</Typography>,
      question: 'This will save all changes made to the arduino and child devices.',
      actionLabel: 'Update',
    }),
  });
  const fields = useDetailForm(detail, ARDUINO_RULES);
  const choices = useBoardChoices(true);

  return (
    <DetailPage
      guard={Perm.VIEW_ARDUINO}
      detail={detail}
      backTo="/arduino"
      editAccess={Perm.SETTING_ARDUINO}
      texts={{
        back: 'Back to Arduino',
        title: 'Arduino Details',
        description: `Manage arduino and child devices for ${arduinoId}`,
        card: 'Arduino Information',
        edit: 'Edit Arduino',
        editTooltip: 'Edit Arduino Details',
        spinnerTitle: 'Loading Arduino Detail...',
      }}
      below={<ChildDevices parentId={arduinoId} editing={detail.editing} />}
    >
      <ArduinoFields field={fields.field} values={detail.form} update={detail.setForm} choices={choices} />
    </DetailPage>
  );
}
