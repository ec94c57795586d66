// `/label/[labelID]`: one equation label, viewed and edited.
import { useRef, useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { TextField } from '@mui/material';
import { Perm } from '../../core/access/permissions.ts';
import { useDetailCard } from '../../core/detail/useDetailCard.ts';
import { useDetailForm } from '../../core/form/binding.ts';
import { DetailPage, type DetailPageTexts } from '../../core/form/DetailPage.tsx';
import type { OneNotices, WriteNotices } from '../../core/notices/texts.ts';
import { EquationLabelService, type EquationLabel } from '../../core/services/EquationLabelService.ts';
import { SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { fieldText } from '../../core/ui/displayText.ts';
import { DETAIL_RULES, LABEL_ID_KEY, type LabelForm } from './labelRules.ts';
import { LabelFields } from './LabelFields.tsx';
import { useCatalogue } from './useCatalogue.ts';

const LOAD_NOTICES: OneNotices = {
  serverError: 'Server error: Failed to get label details',
  networkError: 'Network error: Failed to get label details',
};

const SAVE_NOTICES: WriteNotices = {
  success: 'Label updated successfully',
  serverError: 'Server error: Failed to update label',
  networkError: 'Network error: Failed to update label',
  failureFrom: 'data',
};

const PLACEHOLDERS = { name: 'Enter label name', database: 'Select database', table: 'Select table', column: 'Select column' };

const toForm = (l: EquationLabel): LabelForm => ({
  label_name: fieldText(l?.label_name),
  database_name: fieldText(l?.database_name),
  table_name: fieldText(l?.table_name),
  column_name: fieldText(l?.column_name),
});

export default function LabelDetailPage() {
  const navigate = useNavigate();
  const [labelId] = useState(() => sessionStore.getItem(LABEL_ID_KEY) ?? '');
  const catalogue = useCatalogue('databaseErrors');
  const checkAll = useRef<() => boolean>(() => true);
  const detail = useDetailCard<EquationLabel, LabelForm>({
    load: () => EquationLabelService.getLabelByID(labelId),
    toForm,
    notices: LOAD_NOTICES,
    onLoaded: (l) => {
      const f = toForm(l);
      catalogue.loadTables(f.database_name);
      catalogue.loadColumns(f.database_name, f.table_name);
    },
    save: (f) => EquationLabelService.saveEquationLabels({ ...f, user_id: sessionStore.getItem(SessionKey.userId) ?? '', label_id: labelId }),
    saveNotices: SAVE_NOTICES,
    requireChange: false,
    checkBeforeSave: () => checkAll.current(),
    confirmSave: (f) => ({
      title: 'Update Label',
      intro: (
        <>
          You are about to update label: <b>{labelId}</b>
        </>
      ),
      values: [
        { label: 'Label Name:', value: f.label_name },
        { label: 'Database:', value: f.database_name },
        { label: 'Table:', value: f.table_name },
        { label: 'Column:', value: f.column_name },
      ],
      question: 'This will update the label information in the system.',
      actionLabel: 'Update Label',
    }),
    onSaved: () => void navigate('/label'),
  });
  const fields = useDetailForm(detail, DETAIL_RULES);
  checkAll.current = fields.rules.checkAll;

  const texts: DetailPageTexts = {
    back: 'Back to Labels',
    title: 'Label Details',
    description: `View and manage label Information for ${labelId}`,
    card: 'Label Information',
    edit: 'Edit Label',
    editTooltip: 'Edit Label Details',
    spinnerTitle: 'Loading Label Details...',
    spinnerMessage: 'Please wait while we process your request',
  };
  return (
    <DetailPage guard={Perm.VIEW_LABEL} detail={detail} texts={texts} backTo="/label" editAccess={Perm.SETTING_LABEL}>
      <TextField fullWidth label="Label ID" value={labelId} disabled />
      <LabelFields field={fields.field} values={detail.form} setValues={detail.setForm} catalogue={catalogue} placeholders={PLACEHOLDERS} />
    </DetailPage>
  );
}
