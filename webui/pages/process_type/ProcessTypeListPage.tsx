// Process types: the manufacturing steps everything else is tied to; added and renamed, never
// deleted from here.
import { Box, Typography } from '@mui/material';
import { Perm } from '../../core/access/permissions.ts';
import { RecordListPage, TextInput } from '../../core/form/index.ts';
import { col, ValueChip } from '../../core/list/index.ts';
import { readNotices, type WriteNotices } from '../../core/notices/index.ts';
import { ProcessTypeService, type ProcessType } from '../../core/services/ProcessTypeService.ts';
import { SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { displayText, fieldText } from '../../core/ui/displayText.ts';
import { PageSizes } from '../../core/ui/paging.ts';

type Form = { process_type_name: string };

const READ = readNotices('process types', {
  serverError: 'Server Error: Failed to get data process types',
  notFound: 'Process Type not found',
});
const ADD: WriteNotices = {
  success: 'Success add process type',
  serverError: 'Server error: Failed to add process type',
  networkError: 'Network error: Failed to add data process types',
  failureFrom: 'data',
};
const EDIT: WriteNotices = {
  success: 'Success edit process type',
  serverError: 'Server error: Failed to edit process type',
  networkError: 'Network error: Failed to edit data process type',
  failureFrom: 'data',
};

const named = (v: Form) => v.process_type_name.trim() !== '';

function FromTo({ label, text }: { label: string; text: string }) {
  return (
    <Box sx={{ mb: 1 }}>
      <Typography sx={{ fontWeight: 'bold' }}>{label}</Typography>
      <Typography>{text}</Typography>
    </Box>
  );
}

export default function ProcessTypeListPage() {
  return (
    <RecordListPage<ProcessType, Form>
      guard={Perm.VIEW_PROCESSTYPE}
      setting={Perm.SETTING_PROCESSTYPE}
      texts={{
        title: 'Process Type',
        description: 'Manage and configure manufacturing process types',
        searchPlaceholder: 'Search by Process Type ID or Name...',
        plural: 'process types',
        spinnerTitle: 'Loading Process Type...',
        empty: { title: 'No Process Types Found', noneLine: 'No process types available in the system' },
      }}
      load={(q) => ProcessTypeService.getProcessTypes<ProcessType>(q.keyword, { page: q.page, limit: q.limit })}
      notices={READ}
      pageSizes={PageSizes.tens}
      rowKey={(r) => displayText(r.process_type_id)}
      columns={[
        col<ProcessType>('process_type_id', 'Process Type ID', (v) => <ValueChip value={v} />),
        col<ProcessType>('process_type_name', 'Process Type Name'),
      ]}
      add={{ label: 'Add Process Type', firstLabel: 'Add First Process Type' }}
      editLabel="Edit Process Type"
      dialog={{
        empty: { process_type_name: '' },
        toForm: (r) => ({ process_type_name: fieldText(r.process_type_name) }),
        texts: {
          addTitle: 'Add New Process Type',
          addSubtitle: 'Create a new manufacturing process type',
          editTitle: 'Edit Process Type',
          editSubtitle: (r) => `Update process type: ${displayText(r.process_type_id, '')}`,
          create: 'Create Process Type',
          update: 'Update Process Type',
        },
        canCreate: named,
        canUpdate: (v, loaded) => named(v) && v.process_type_name !== loaded.process_type_name,
        confirmCreate: (v) => ({
          title: 'Confirm Process Type Creation',
          intro: 'You are about to create a new process type:',
          content: <Typography sx={{ fontWeight: 'bold' }}>{v.process_type_name}</Typography>,
          question: 'Are you sure you want to create this process type?',
          actionLabel: 'Confirm',
          actionDisabled: !named(v),
        }),
        confirmUpdate: (v, row) => {
          const id = displayText(row.process_type_id, '');
          return {
            title: 'Confirm Process Type Update',
            intro: 'You are about to update process type:',
            content: (
              <>
                <FromTo label="From:" text={`${id} - ${displayText(row.process_type_name, '')}`} />
                <FromTo label="To:" text={`${id} - ${v.process_type_name}`} />
              </>
            ),
            question: 'Are you sure you want to update this process type?',
            actionLabel: 'Update',
          };
        },
        save: (v, row) =>
          ProcessTypeService.saveProcessType({
            process_type_name: v.process_type_name,
            user_id: sessionStore.getItem(SessionKey.userId) ?? '',
            ...(row ? { process_type_id: fieldText(row.process_type_id) } : {}),
          }),
        createNotices: ADD,
        updateNotices: EDIT,
        fields: (form) => <TextInput field={form.field('process_type_name')} label="Process Type Name *" placeholder="Enter process type name" upperCase />,
      }}
    />
  );
}
