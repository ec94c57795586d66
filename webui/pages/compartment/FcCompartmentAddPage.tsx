// A new compartment of the classification: its process types and sensor Arduinos are gathered on
// the page and sent together after "YES".
import { useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { Box, Button, Card, CardContent, Chip, Stack, TextField, Typography } from '@mui/material';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm } from '../../core/access/permissions.ts';
import { usePageGuard } from '../../core/access/usePageGuard.ts';
import { BackButton } from '../../core/form/index.ts';
import { runWrite } from '../../core/notices/index.ts';
import { FactoryService, type CompartmentArduino, type CompartmentProcessType } from '../../core/services/FactoryService.ts';
import { FactoryKey, HandOverKey, SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { useBreadcrumbs } from '../../core/ui/breadcrumbs.tsx';
import { ConfirmDialog, useConfirm } from '../../core/ui/confirm.tsx';
import { ModalSpinner } from '../../core/ui/ModalSpinner.tsx';
import { PageHeader } from '../../core/ui/PageHeader.tsx';
import { CompartmentArduinoTable, EditCompartmentArduinoDialog } from './CompartmentArduinos.tsx';
import { processTypeDetails, removeArduino, replaceArduino } from './compartmentRules.ts';
import { CompartmentTabs, ProcessTypeDialog, type ProcessTypeDialogTexts } from './CompartmentTabs.tsx';
import { RegulationEditorDialog } from './RegulationEditorDialog.tsx';

const SAVE = {
  success: 'Success add data compartment',
  serverError: 'Server error: Failed to add data compartment',
  networkError: 'Network error: Failed to add compartment',
  failureFrom: 'none' as const,
};

const PROCESS_TYPES: ProcessTypeDialogTexts = {
  title: 'Process Type Selection',
  line: 'Select process types for the current configuration',
  empty: 'No process types available',
  submit: 'Submit Selection',
  withId: false,
  notices: { success: 'Success get data process types', serverError: 'Server error: Failed to get data process type', networkError: 'Network error: Failed to get data process types', notFoundCase: false },
};

export default function FcCompartmentAddPage() {
  return usePageGuard(Perm.SETTING_FCCOMPARTMENT) ? <AddCompartment /> : null;
}

function AddCompartment() {
  const navigate = useNavigate();
  const crumbs = useBreadcrumbs(2);
  const classificationId = sessionStore.getItem(FactoryKey.classificationId) ?? '';
  const classificationName = sessionStore.getItem(FactoryKey.classificationName) ?? '';
  const name = sessionStore.getItem(HandOverKey.compartmentName) ?? '';
  const userId = sessionStore.getItem(SessionKey.userId) ?? '';
  const hub = `/factory_classification/${encodeURIComponent(classificationId)}`;
  const mayAdd = hasAccess(Perm.SETTING_FCCOMPARTMENT);

  const [processTypes, setProcessTypes] = useState<CompartmentProcessType[]>([]);
  const [arduinos, setArduinos] = useState<CompartmentArduino[]>([]);
  const [choosing, setChoosing] = useState(false);
  const [adding, setAdding] = useState(false);
  const [editing, setEditing] = useState<CompartmentArduino | null>(null);
  const [saving, setSaving] = useState(false);
  const confirm = useConfirm();

  const submit = () =>
    confirm.ask({
      title: 'Add Compartment',
      intro: (
        <>
          You are about to add <b>{name}</b> data
        </>
      ),
      question: 'Are you sure?',
      actionLabel: 'YES',
      cancelLabel: 'NO',
      onConfirm: async () => {
        setSaving(true);
        const result = await runWrite(
          () =>
            FactoryService.saveFcCompartment({
              factory_classification_id: classificationId,
              compartment_name: name,
              process_type_details: processTypeDetails(processTypes, 'create'),
              arduino_details: arduinos,
              user_id: userId,
            }),
          SAVE,
        );
        setSaving(false);
        if (result.ok) void navigate(hub);
      },
    });

  return (
    <Box>
      <Stack direction="row" spacing={2} sx={{ alignItems: 'center', mb: 2 }}>
        <BackButton label="Back to Components" to={hub} iconOnly />
        {crumbs.trail}
      </Stack>
      <PageHeader
        title="Add New Compartment"
        description={
          <Stack spacing={1} sx={{ alignItems: 'flex-start' }}>
            <Typography variant="body2">Create and register a new compartment under the selected factory classification.</Typography>
            <Chip size="small" label={`${classificationId} - ${classificationName}`} />
          </Stack>
        }
      />
      <Card>
        <CardContent>
          <TextField label="Compartment Name" value={name} slotProps={{ input: { readOnly: true } }} fullWidth />
        </CardContent>
      </Card>
      <CompartmentTabs
        processTypes={processTypes}
        processTypeTitle="Process Type"
        addProcessType={{ tooltip: 'Add Process Type', shown: mayAdd, enabled: true, onClick: () => setChoosing(true) }}
        regulationTitle="Regulation"
        addRegulation={{ shown: mayAdd, enabled: true, onClick: () => setAdding(true) }}
        regulation={
          <CompartmentArduinoTable rows={arduinos} withActions enabled onEdit={setEditing} onDelete={(a) => setArduinos((list) => removeArduino(list, a))} />
        }
      />
      <Stack direction="row" sx={{ justifyContent: 'flex-end', mt: 3 }}>
        <Button variant="contained" onClick={submit} disabled={saving}>
          Submit
        </Button>
      </Stack>
      <ProcessTypeDialog
        open={choosing}
        classificationId={classificationId}
        compartmentName={name}
        current={processTypes}
        texts={PROCESS_TYPES}
        onClose={() => setChoosing(false)}
        onSubmit={(types) => {
          setProcessTypes(types);
          setChoosing(false);
        }}
      />
      <RegulationEditorDialog
        open={adding}
        variant="create"
        classificationId={classificationId}
        current={arduinos}
        onClose={() => setAdding(false)}
        onAdd={(a) => setArduinos((list) => [...list, a])}
      />
      <EditCompartmentArduinoDialog
        entry={editing}
        onCancel={() => setEditing(null)}
        onSubmit={(edited) => {
          setArduinos((list) => replaceArduino(list, edited));
          setEditing(null);
        }}
      />
      <ConfirmDialog controller={confirm} />
      <ModalSpinner open={saving} title="Registering Compartment" message="Please wait while we register the new compartment..." />
      {crumbs.backdrop}
    </Box>
  );
}
