// HPLC column type creation: the rules are checked by "Create", then the values are confirmed.
import { Perm } from '../../core/access/permissions.ts';
import { CreatePage, useForm } from '../../core/form/index.ts';
import type { WriteNotices } from '../../core/notices/index.ts';
import { HplcColumnService } from '../../core/services/HplcColumnService.ts';
import { SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { ColumnFields, CREATE_LABELS, useColumnSuggestions } from './ColumnFields.tsx';
import { columnFields, CREATE_RULES, EMPTY_COLUMN, named } from './columnForm.ts';

const CREATE: WriteNotices = {
  success: 'Success to add HPLC column',
  serverError: 'Server error: Failed to add HPLC column',
  networkError: 'Network error: Failed to add data hplc column',
  failureFrom: 'data',
};

/** A value line shown only when the field is filled. */
const filled = (label: string, value: string) => (value.trim() ? [{ label, value }] : []);

export default function HplcColumnAddPage() {
  const form = useForm(EMPTY_COLUMN, CREATE_RULES);
  const suggestions = useColumnSuggestions();
  return (
    <CreatePage
      guard={Perm.ADD_HPLCCOLUMNTYPE}
      form={form}
      backTo="/hplc_column"
      texts={{
        back: 'Back to HPLC Columns',
        title: 'Add HPLC Column Type',
        description: 'Create a new HPLC column type with detailed specifications and configurations',
        card: 'HPLC Column Type Specifications',
        create: 'Create',
        spinnerTitle: 'Creating HPLC Column...',
        spinnerMessage: 'Please wait while we save the column details',
      }}
      canCreate={named}
      confirm={(v) => ({
        title: 'Confirm HPLC Column Type Creation',
        intro: 'Please review the HPLC column details before proceeding:',
        values: [
          { label: 'Column Name:', value: v.hplc_column_name },
          ...filled('USP:', v.hplc_column_usp),
          ...filled('Code:', v.hplc_column_code),
          ...filled('Chemistry Type:', v.hplc_column_chemistry_type),
          { label: 'Length:', value: `${v.hplc_column_length} mm` },
          { label: 'Diameter:', value: `${v.hplc_column_diameter} mm` },
          { label: 'Inner Diameter:', value: `${v.hplc_column_inner_diameter} µm` },
        ],
        question: 'Are you sure you want to create this HPLC column?',
        actionLabel: 'Confirm',
      })}
      save={(v) => HplcColumnService.saveHplcColumn({ ...columnFields(v), user_id: sessionStore.getItem(SessionKey.userId) ?? '' })}
      notices={CREATE}
    >
      <ColumnFields field={form.field} suggestions={suggestions} labels={CREATE_LABELS} />
    </CreatePage>
  );
}
