// Solvent creation: classification, name (upper-cased as typed) and description (as typed).
import { Perm } from '../../core/access/permissions.ts';
import { ChoiceInput, CreatePage, TextInput, useChoices, useForm } from '../../core/form/index.ts';
import { readNotices, type WriteNotices } from '../../core/notices/index.ts';
import { SolventService, type SolventClassification } from '../../core/services/SolventService.ts';
import { SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { CREATE_RULES, EMPTY_SOLVENT, classificationLabel, withClassification } from './solventForm.ts';

const CLASSIFICATIONS = readNotices('solvent classification', {
  notFound: 'Solvent Classification not found',
  networkError: 'Failed to get data solvent classification',
});
const CREATE: WriteNotices = {
  success: 'Success add solvent',
  serverError: 'Server error: Failed to add solvent',
  networkError: 'Network error: Failed to add Solvent',
  failureFrom: 'data',
};

export default function SolventAddPage() {
  const form = useForm(EMPTY_SOLVENT, CREATE_RULES);
  const choices = useChoices<SolventClassification>({
    load: () => SolventService.getSolventClassification<SolventClassification>('', { page: 0, limit: 0 }),
    notices: CLASSIFICATIONS,
  });
  return (
    <CreatePage
      guard={Perm.ADD_MSOLVENT}
      form={form}
      backTo="/solvent"
      texts={{
        back: 'Back to Solvents',
        title: 'Add New Solvent',
        description: 'Create a new solvent with detailed information and classification',
        card: 'Solvent Information',
        create: 'Create Solvent',
        spinnerTitle: 'Creating Solvent...',
        spinnerMessage: 'Please wait while we save the solvent details',
      }}
      canCreate={(v) => v.solvent_name.trim() !== '' && v.solvent_classification_id !== ''}
      confirm={(v) => ({
        title: 'Confirm Solvent Creation',
        intro: 'You are about to create a new solvent with the following details:',
        values: [
          { label: 'Solvent Name: ', value: v.solvent_name },
          { label: 'Classification: ', value: v.solvent_classification_name },
          { label: 'Description: ', value: v.solvent_description },
        ],
        question: 'Are you sure you want to create this solvent?',
        actionLabel: 'Confirm',
        actionDisabled: v.solvent_name.trim() === '',
      })}
      save={(v) => SolventService.addSolvent({ ...v, user_id: sessionStore.getItem(SessionKey.userId) ?? '' })}
      notices={CREATE}
    >
      <ChoiceInput<SolventClassification>
        field={form.field('solvent_classification_id')}
        label="Solvent Classification *"
        placeholder="Select solvent classification"
        options={choices.options}
        loading={choices.loading}
        optionKey={(c) => c.solvent_classification_id}
        optionLabel={classificationLabel}
        onPick={(c) => form.setValues((v) => withClassification(v, c))}
      />
      <TextInput field={form.field('solvent_name')} label="Solvent Name *" placeholder="Enter solvent name" upperCase />
      <TextInput field={form.field('solvent_description')} label="Solvent Description *" placeholder="Enter solvent description" rows={3} />
    </CreatePage>
  );
}
