// One solvent: view, then edit with every field upper-cased as typed.
import { Box, Typography } from '@mui/material';
import { useParams } from 'react-router-dom';
import { Perm } from '../../core/access/permissions.ts';
import { useDetailCard } from '../../core/detail/index.ts';
import { ChoiceInput, DetailPage, TextInput, useChoices, useDetailForm } from '../../core/form/index.ts';
import { readNotices, writeNotices } from '../../core/notices/index.ts';
import { SolventService, type Solvent, type SolventClassification } from '../../core/services/SolventService.ts';
import { HandOverKey, SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { fieldText } from '../../core/ui/displayText.ts';
import { classificationLabel, detailComplete, withClassification, type SolventForm } from './solventForm.ts';

const LOAD = {
  success: 'Success get data solvent details',
  serverError: 'Server error: Failed to get solvent details',
  networkError: 'Network error: Failed to get data solvent details',
};
const CLASSIFICATIONS = readNotices('solvent', { notFound: 'SolventClassification not found', networkError: 'Failed to get data solvent' });
const SAVE = writeNotices('solvent', 'edit');

const toForm = (s: Solvent): SolventForm => ({
  solvent_name: fieldText(s.solvent_name),
  solvent_description: fieldText(s.solvent_description),
  solvent_classification_id: fieldText(s.solvent_classification_id),
  solvent_classification_name: fieldText(s.solvent_classification_name),
});

export default function SolventDetailPage() {
  const params = useParams();
  // The list hands the id over; a page opened without it takes the route's.
  const solventId = sessionStore.getItem(HandOverKey.solventId) ?? params.solventID ?? '';
  const detail = useDetailCard<Solvent, SolventForm>({
    load: () => SolventService.getSolventByID<Solvent>(solventId),
    toForm,
    notices: LOAD,
    save: (f) => SolventService.editSolvent({ solvent_id: solventId, ...f, user_id: sessionStore.getItem(SessionKey.userId) ?? '' }),
    saveNotices: SAVE,
    canSave: detailComplete,
    confirmSave: (f) => ({
      title: 'Update Solvent',
      intro: 'You are about to update solvent:',
      content: (
        <Box>
          <Typography sx={{ fontWeight: 'bold', mb: 1 }}>{solventId}</Typography>
          <Typography sx={{ fontWeight: 'bold' }}>Updated Details:</Typography>
          <Typography>Name: {f.solvent_name}</Typography>
          <Typography>Description: {f.solvent_description}</Typography>
          <Typography>Classification: {f.solvent_classification_name}</Typography>
        </Box>
      ),
      question: 'This action cannot be undone. Please confirm your changes.',
      actionLabel: 'Update',
    }),
  });
  const fields = useDetailForm(detail);
  const choices = useChoices<SolventClassification>({
    load: () => SolventService.getSolventClassification<SolventClassification>('', { page: 0, limit: 0 }),
    notices: CLASSIFICATIONS,
  });

  return (
    <DetailPage
      guard={Perm.VIEW_MSOLVENT}
      detail={detail}
      backTo="/solvent"
      editAccess={Perm.EDIT_MSOLVENT}
      texts={{
        back: 'Back to Solvents',
        title: 'Solvent Details',
        description: `Manage solvent information and classifications for ${solventId}`,
        edit: 'Edit Solvent',
        editTooltip: 'Edit Solvent Details',
        spinnerTitle: 'Loading Solvent Detail...',
      }}
    >
      <ChoiceInput<SolventClassification>
        field={fields.field('solvent_classification_id')}
        label="Solvent Classification"
        options={choices.options}
        loading={choices.loading}
        optionKey={(c) => c.solvent_classification_id}
        optionLabel={classificationLabel}
        onPick={(c) => detail.setForm((f) => withClassification(f, c))}
        shown={detail.form ? `${detail.form.solvent_classification_id} - ${detail.form.solvent_classification_name}` : ''}
      />
      <TextInput field={fields.field('solvent_name')} label="Solvent Name" upperCase />
      <TextInput field={fields.field('solvent_description')} label="Solvent Description" rows={3} upperCase />
    </DetailPage>
  );
}
