// A compartment of the classification or of a factory (the tree comes from the route). The
// classification's copy takes process types and Arduinos; the factory's copy only its regulation
// values. Edits stay on the page until "YES".
import { useState } from 'react';
import { useLocation } from 'react-router-dom';
import { Chip, Stack, TextField, Typography } from '@mui/material';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm } from '../../core/access/permissions.ts';
import { useDetailCard } from '../../core/detail/index.ts';
import { DetailPage } from '../../core/form/index.ts';
import { FactoryService, type CompartmentArduino } from '../../core/services/FactoryService.ts';
import { FactoryKey, HandOverKey, SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { CompartmentArduinoTable, EditCompartmentArduinoDialog } from './CompartmentArduinos.tsx';
import { compartmentOf, processTypeDetails, removeArduino, replaceArduino, type Compartment } from './compartmentRules.ts';
import { CompartmentTabs, ProcessTypeDialog, type ProcessTypeDialogTexts } from './CompartmentTabs.tsx';
import { RegulationEditorDialog } from './RegulationEditorDialog.tsx';

// The server-error texts stand in when a refusal carries no text of its own (or the answer is no envelope).
const LOAD = { success: 'Success get factory compartment details', serverError: 'Server error: Failed to get factory compartment details', networkError: 'Failed to get factory compartment details' };
const SAVE = { serverError: 'Server error: Failed to edit data factory compartment', networkError: 'Failed to edit data factory compartment', failureFrom: 'data' as const };

const PROCESS_TYPES: ProcessTypeDialogTexts = {
  title: 'ADD PROCESS TYPE',
  submit: 'Submit',
  withId: true,
  notices: { success: 'Success get data process types', serverError: 'Server error: Failed to get data process types', networkError: 'Failed to get data process types', notFoundCase: false },
};

export default function CompartmentDetailPage() {
  const { pathname } = useLocation();
  const classificationTree = pathname.startsWith('/factory_classification/');
  const factoryId = sessionStore.getItem(FactoryKey.factoryId) ?? '';
  const factoryName = sessionStore.getItem(FactoryKey.factoryName) ?? '';
  const classificationId = sessionStore.getItem(FactoryKey.classificationId) ?? '';
  const classificationName = sessionStore.getItem(FactoryKey.classificationName) ?? '';
  const name = sessionStore.getItem(HandOverKey.compartmentName) ?? '';
  const userId = sessionStore.getItem(SessionKey.userId) ?? '';
  const settingId = classificationTree ? Perm.SETTING_FCCOMPARTMENT : Perm.SETTING_FACTORYCOMPARTMENT;

  const detail = useDetailCard<Compartment, Compartment>({
    load: () => (classificationTree ? FactoryService.getCompartmentDetailByFC(classificationId, name) : FactoryService.getCompartmentDetailByFactory(factoryId, name)),
    recordOf: compartmentOf,
    toForm: (c) => c,
    notices: LOAD,
    requireChange: false,
    confirmSave: () => ({
      title: 'Update Compartment',
      intro: classificationTree ? (
        <>
          You are about to update <b>{name}</b> data
        </>
      ) : (
        `You are about to update ${name} data`
      ),
      question: 'Are you sure?',
      actionLabel: 'YES',
      cancelLabel: 'NO',
    }),
    save: (c) =>
      classificationTree
        ? FactoryService.saveFcCompartment({
            factory_classification_id: classificationId,
            compartment_name: name,
            process_type_details: processTypeDetails(c.process_types, 'update'),
            arduino_details: c.arduinos,
            user_id: userId,
          })
        : FactoryService.saveFactoryCompartmentRegulation({
            factory_id: factoryId,
            factory_classification_id: classificationId,
            compartment_name: name,
            arduino_details: c.arduinos,
            user_id: userId,
          }),
    saveNotices: SAVE,
  });
  const form = detail.form;
  const [choosing, setChoosing] = useState(false);
  const [adding, setAdding] = useState(false);
  const [editing, setEditing] = useState<CompartmentArduino | null>(null);
  const setArduinos = (update: (list: CompartmentArduino[]) => CompartmentArduino[]) => detail.setForm((c) => ({ ...c, arduinos: update(c.arduinos) }));
  const maySet = hasAccess(settingId);
  const classificationChip = <Chip size="small" label={`${classificationId} - ${classificationName}`} />;

  return (
    <DetailPage<Compartment, Compartment>
      guard={classificationTree ? Perm.SETTING_FCCOMPARTMENT : Perm.VIEW_FACTORYCOMPARTMENT}
      detail={detail}
      backTo={classificationTree ? `/factory_classification/${encodeURIComponent(classificationId)}` : `/factory/${encodeURIComponent(factoryId)}`}
      backAsIcon={classificationTree}
      editAccess={settingId}
      breadcrumbs={2}
      texts={{
        back: classificationTree ? 'Back to Components' : 'Back',
        title: classificationTree ? 'Compartment Details' : 'FACTORY COMPARTMENT DETAILS',
        description: classificationTree ? (
          <Stack spacing={1} sx={{ alignItems: 'flex-start' }}>
            <Typography variant="body2">Manage and configure compartment information associated with this factory classification.</Typography>
            {classificationChip}
          </Stack>
        ) : (
          <Stack>
            <Typography variant="body2">{`${factoryId} - ${factoryName}`}</Typography>
            <Typography variant="body2">{`${classificationId} - ${classificationName}`}</Typography>
          </Stack>
        ),
        edit: 'EDIT',
        editTooltip: classificationTree ? 'Edit factory compartment' : undefined,
        cancel: 'Cancel',
        save: 'Submit',
        spinnerTitle: 'Please wait...',
      }}
      below={
        form && (
          <>
            <CompartmentTabs
              processTypes={form.process_types}
              addProcessType={classificationTree ? { shown: maySet, enabled: detail.editing, onClick: () => setChoosing(true) } : undefined}
              regulationTitle="Compartment Regulation"
              addRegulation={classificationTree ? { shown: maySet, enabled: detail.editing, onClick: () => setAdding(true) } : undefined}
              regulation={
                <CompartmentArduinoTable
                  rows={form.arduinos}
                  withActions={maySet}
                  enabled={detail.editing}
                  onEdit={setEditing}
                  onDelete={classificationTree ? (a) => setArduinos((list) => removeArduino(list, a)) : undefined}
                />
              }
            />
            {classificationTree && (
              <>
                <ProcessTypeDialog
                  open={choosing}
                  classificationId={classificationId}
                  compartmentName={name}
                  current={form.process_types}
                  texts={PROCESS_TYPES}
                  onClose={() => setChoosing(false)}
                  onSubmit={(types) => {
                    detail.setForm((c) => ({ ...c, process_types: types }));
                    setChoosing(false);
                  }}
                />
                <RegulationEditorDialog
                  open={adding}
                  variant="detail"
                  classificationId={classificationId}
                  current={form.arduinos}
                  onClose={() => setAdding(false)}
                  onAdd={(a) => setArduinos((list) => [...list, a])}
                />
              </>
            )}
            <EditCompartmentArduinoDialog
              entry={editing}
              onCancel={() => setEditing(null)}
              onSubmit={(edited) => {
                setArduinos((list) => replaceArduino(list, edited));
                setEditing(null);
              }}
            />
          </>
        )
      }
    >
      <TextField label={classificationTree ? 'Compartment Name' : 'Factory Compartment Name'} value={name} slotProps={{ input: { readOnly: true } }} fullWidth />
    </DetailPage>
  );
}
