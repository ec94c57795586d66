// `/label/add`: a new equation label, picked from the backend's catalogue.
import { Chip } from '@mui/material';
import { Perm } from '../../core/access/permissions.ts';
import { useForm } from '../../core/form/binding.ts';
import { CreatePage, type CreatePageTexts } from '../../core/form/CreatePage.tsx';
import type { WriteNotices } from '../../core/notices/texts.ts';
import { EquationLabelService } from '../../core/services/EquationLabelService.ts';
import { SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { CREATE_RULES, EMPTY_LABEL, type LabelForm } from './labelRules.ts';
import { LabelFields } from './LabelFields.tsx';
import { useCatalogue } from './useCatalogue.ts';

const TEXTS: CreatePageTexts = {
  back: 'Back to Labels',
  title: 'Add New Label',
  description: 'Create a new label by selecting database, table, and column',
  card: 'Label Information',
  create: 'Create Label',
  reset: 'Reset',
  spinnerTitle: 'Processing Label...',
  spinnerMessage: 'Please wait while we create your label information',
};

const NOTICES: WriteNotices = {
  success: 'Success add label',
  serverError: 'Server error: Failed to add label',
  networkError: 'Network error: Failed to add label',
  failureFrom: 'data',
};

const PLACEHOLDERS = { name: 'Enter label name...', database: 'Select database...', table: 'Select table...', column: 'Select column...' };

const filled = (v: LabelForm) => v.label_name.trim() !== '' && v.database_name !== '' && v.table_name !== '' && v.column_name !== '';

export default function AddLabelPage() {
  const form = useForm<LabelForm>(EMPTY_LABEL, CREATE_RULES);
  const catalogue = useCatalogue('all');
  return (
    <CreatePage
      guard={Perm.SETTING_LABEL}
      form={form}
      texts={TEXTS}
      backTo="/label"
      canCreate={filled}
      keepConfirmOnFailure
      onReset={() => catalogue.clear()}
      confirm={(v) => ({
        title: 'Confirm Label Creation',
        intro: 'Please review the label details before proceeding:',
        values: [
          { label: 'Label Name:', value: <Chip size="small" color="primary" label={v.label_name} /> },
          { label: 'Database:', value: v.database_name },
          { label: 'Table:', value: v.table_name },
          { label: 'Column:', value: v.column_name },
        ],
        question: 'Are you sure you want to create this label?',
        actionLabel: 'Confirm Creation',
      })}
      save={(v) => EquationLabelService.saveEquationLabels({ ...v, user_id: sessionStore.getItem(SessionKey.userId) ?? '' })}
      notices={NOTICES}
      breadcrumbs={0}
    >
      <LabelFields field={form.field} values={form.values} setValues={form.setValues} catalogue={catalogue} placeholders={PLACEHOLDERS} />
    </CreatePage>
  );
}
