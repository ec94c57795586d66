// One machine: view, edit, and its one-time barcode with the label print.
import { useEffect, useRef, useState } from 'react';
import { useParams } from 'react-router-dom';
import { Typography } from '@mui/material';
import { Perm } from '../../core/access/permissions.ts';
import { useDetailCard } from '../../core/detail/index.ts';
import { DetailPage, useDetailForm } from '../../core/form/index.ts';
import type { OneNotices, WriteNotices } from '../../core/notices/index.ts';
import { writeResult } from '../../core/services/envelope.ts';
import { MachineService, type BarcodeAnswer, type Machine } from '../../core/services/MachineService.ts';
import { FactoryKey, HandOverKey, SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { useDebouncedAction } from '../../core/ui/debounce.ts';
import { notify } from '../../core/ui/notify.tsx';
import { BarcodeCard } from './BarcodeCard.tsx';
import { MachineInformationFields, machineTextCards, useMachineChoices } from './MachineFields.tsx';
import { barcodeImage, barcodeText, detailComplete, saveBody, toMachineForm, type MachineForm } from './machineForm.ts';

const LOAD: OneNotices = {
  success: 'Success get data machine details',
  serverError: 'Server error: Failed to get machine details',
  networkError: 'Network error: Failed to get data machine details',
};
const SAVE: WriteNotices = {
  success: 'Success edit machine',
  serverError: 'Server error: Failed to edit machine',
  networkError: 'Network error: Failed to edit data machine',
  failureFrom: 'data',
};
const GENERATED = 'Barcode generated successfully';
const NOT_GENERATED = 'Failed to generate barcode';

const sessionText = (key: string) => sessionStore.getItem(key) ?? '';

export default function MachineDetailPage() {
  const params = useParams();
  const [machineId] = useState(() => sessionStore.getItem(HandOverKey.machineId) ?? params.machineID ?? '');
  useEffect(() => sessionStore.removeItem(HandOverKey.componentId), []);
  const choices = useMachineChoices('detail');
  // A generated label is shown at once; the read that follows brings it with the record.
  const [generated, setGenerated] = useState<{ barcode: string; image: string | null } | null>(null);
  const [generating, setGenerating] = useState(false);
  const announce = useRef(false);

  const detail = useDetailCard<Machine, MachineForm>({
    load: () => MachineService.getMachineByID<Machine>(machineId),
    toForm: toMachineForm,
    notices: LOAD,
    onLoaded: () => {
      setGenerated(null);
      // The read's own notice would hide the generation's: it comes after.
      if (announce.current) notify('success', GENERATED);
      announce.current = false;
    },
    save: (f) =>
      MachineService.saveMachine({
        ...saveBody(f, sessionText(SessionKey.userId)),
        machine_id: machineId,
        factory_id: sessionText(FactoryKey.factoryId),
        factory_classification_id: sessionText(FactoryKey.classificationId),
      }),
    saveNotices: SAVE,
    requireChange: false,
    canSave: detailComplete,
    confirmSave: () => ({
      title: 'Update Machine',
      intro: 'You are about to update machine:',
      content: <Typography sx={{ fontWeight: 'bold' }}>{machineId}</Typography>,
      question: "This will save all changes made to the machine's information and specifications.",
      actionLabel: 'Update',
    }),
  });
  const fields = useDetailForm(detail);

  const generate = useDebouncedAction(async () => {
    setGenerating(true);
    const result = await writeResult(MachineService.getBarcodeMachine({ machine_id: machineId }), { failureFrom: 'error', serverError: NOT_GENERATED });
    setGenerating(false);
    if (!result.ok) {
      const failure = result.failure instanceof Error ? result.failure.message : '';
      notify('error', result.reason === 'network' ? failure || NOT_GENERATED : result.text);
      return;
    }
    const answer = (result.body ?? {}) as BarcodeAnswer;
    setGenerated({ barcode: barcodeText(answer.barcode, machineId), image: barcodeImage(answer.barcode_image_base64) });
    announce.current = true;
    detail.reload();
  });

  const record = detail.record;
  const image = generated?.image ?? barcodeImage(record?.barcode_image_base64);
  const text = generated?.barcode ?? barcodeText(record?.barcode, machineId);

  return (
    <DetailPage
      guard={Perm.SETTING_MACHINE}
      detail={detail}
      backTo="/machine"
      editAccess={Perm.SETTING_MACHINE}
      texts={{
        back: 'Back to Machines',
        title: 'Machine Details',
        description: `Manage machine information and specifications for ${machineId}`,
        card: 'Machine Information',
        edit: 'Edit Machine',
        editTooltip: 'Edit Machine Details',
        spinnerTitle: 'Loading Machine Detail...',
      }}
      moreCards={machineTextCards(fields.field)}
      below={record && <BarcodeCard image={image} text={text} editing={detail.editing} generating={generating} onGenerate={generate} />}
    >
      <MachineInformationFields field={fields.field} setValues={detail.setForm} values={detail.form} choices={choices} marked={false} />
    </DetailPage>
  );
}
