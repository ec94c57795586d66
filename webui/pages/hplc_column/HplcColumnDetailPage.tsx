// One HPLC column type: view, then edit with only a name required; the page stays after a save.
import { useState } from 'react';
import { useParams } from 'react-router-dom';
import { Box, Chip, Typography } from '@mui/material';
import { Perm } from '../../core/access/permissions.ts';
import { useDetailCard } from '../../core/detail/index.ts';
import { DetailPage, useDetailForm } from '../../core/form/index.ts';
import type { OneNotices, WriteNotices } from '../../core/notices/index.ts';
import { HplcColumnService, type HplcColumn } from '../../core/services/HplcColumnService.ts';
import { SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { displayText } from '../../core/ui/displayText.ts';
import { ColumnFields, DETAIL_LABELS, useColumnSuggestions } from './ColumnFields.tsx';
import { columnFields, named, toColumnForm, type ColumnForm } from './columnForm.ts';
import { COLUMN_ID_KEY } from './keys.ts';

const LOAD: OneNotices = {
  success: 'Success get data hplc column details',
  serverError: 'Server error: Failed to get HPLC column details',
  networkError: 'Network error: Failed to get data hplc column details',
};
const SAVE: WriteNotices = {
  success: 'Success to edit HPLC column',
  serverError: 'Server error: Failed to edit HPLC column',
  networkError: 'Network error: Failed to edit data hplc column',
  failureFrom: 'data',
};

export default function HplcColumnDetailPage() {
  const params = useParams();
  const [columnId] = useState(() => sessionStore.getItem(COLUMN_ID_KEY) ?? params.hplcColumnID ?? '');
  const suggestions = useColumnSuggestions();
  const detail = useDetailCard<HplcColumn, ColumnForm>({
    load: () => HplcColumnService.getHplcColumnByID<HplcColumn>(columnId),
    toForm: toColumnForm,
    notices: LOAD,
    save: (f) =>
      HplcColumnService.saveHplcColumn({
        ...columnFields(f),
        user_id: sessionStore.getItem(SessionKey.userId) ?? '',
        hplc_column_id: columnId,
        company_id: sessionStore.getItem(SessionKey.companyId) ?? '',
      }),
    saveNotices: SAVE,
    requireChange: false,
    canSave: named,
    confirmSave: (f) => ({
      title: 'Update HPLC Column Type',
      intro: 'You are about to update HPLC column Type:',
      content: (
        <Box sx={{ display: 'flex', flexDirection: 'column', gap: 1 }}>
          <Typography sx={{ fontWeight: 'bold' }}>{columnId}</Typography>
          <Typography>{displayText(f.hplc_column_name)}</Typography>
          <Box sx={{ display: 'flex', gap: 1, flexWrap: 'wrap' }}>
            <Chip label={`Length: ${f.hplc_column_length} mm`} />
            <Chip label={`Diameter: ${f.hplc_column_diameter} mm`} />
            <Chip label={`ID: ${f.hplc_column_inner_diameter} µm`} />
          </Box>
        </Box>
      ),
      question: 'This will save all changes made to the column specifications.',
      actionLabel: 'Confirm Update',
    }),
  });
  const fields = useDetailForm(detail);
  return (
    <DetailPage
      guard={Perm.VIEW_HPLCCOLUMNTYPE}
      detail={detail}
      backTo="/hplc_column"
      editAccess={Perm.EDIT_HPLCCOLUMNTYPE}
      texts={{
        back: 'Back to HPLC Columns',
        title: 'HPLC Column Details',
        description: `Manage HPLC column specifications and configurations for ${columnId}`,
        card: 'Column Specifications',
        edit: 'Edit Column',
        editTooltip: 'Edit HPLC Column Details',
        spinnerTitle: 'Loading HPLC Column Detail...',
      }}
    >
      <ColumnFields field={fields.field} suggestions={suggestions} labels={DETAIL_LABELS} />
    </DetailPage>
  );
}
