// Error codes the device core reports, with their handling mechanism and the user's message.
import { Chip, Typography } from '@mui/material';
import { Perm } from '../../core/access/permissions.ts';
import { RecordListPage, SelectInput, SuggestInput, TextInput, useChoices, type FormController, type RecordConfirm } from '../../core/form/index.ts';
import { col, ValueChip } from '../../core/list/index.ts';
import { readNotices, writeNotices } from '../../core/notices/index.ts';
import { ErrorCodeService, type ErrorCode, type ErrorMechanism } from '../../core/services/ErrorCodeService.ts';
import { SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { displayText, fieldText } from '../../core/ui/displayText.ts';
import { PageSizes } from '../../core/ui/paging.ts';
import { errorTypeColor, errorTypeLabel } from './errorType.ts';

type Form = Pick<ErrorCode, 'error_type' | 'error_mechanism' | 'descriptions' | 'message_to_user'>;
const EMPTY: Form = { error_type: '', error_mechanism: '', descriptions: '', message_to_user: '' };
const TYPES = ['PYTHON ERROR', 'ARDUINO ERROR'].map((t) => ({ value: t, label: t }));

const MECHANISMS = readNotices('error mechanism', { success: undefined, notFound: undefined, notFoundCase: false });

const confirmation = (v: Form): RecordConfirm => ({
  title: 'Confirm Error Code Creation',
  intro: 'You are about to create a new error code with the following details:',
  values: [
    { label: 'Error Type:', value: <Chip size="small" label={v.error_type} color={errorTypeColor(v.error_type)} /> },
    { label: 'Mechanism:', value: v.error_mechanism },
    {
      label: 'Description:',
      value: (
        <Typography component="span" noWrap sx={{ display: 'inline-block', maxWidth: '100%', verticalAlign: 'bottom' }}>
          {v.descriptions}
        </Typography>
      ),
    },
  ],
  question: 'Are you sure you want to create this error code?',
  actionLabel: 'Confirm',
});

const filled = (v: Form) => Object.values(v).every((x) => x.trim() !== '');

function Fields({ form, editing, mechanisms, loading }: { form: FormController<Form>; editing: boolean; mechanisms: string[]; loading: boolean }) {
  return (
    <>
      <SelectInput
        field={form.field('error_type')}
        label={editing ? 'Error Type' : 'Error Type *'}
        placeholder="Select error type..."
        // A record of another type shows its own.
        options={TYPES.some((t) => t.value === form.values.error_type) || form.values.error_type === '' ? TYPES : [...TYPES, { value: form.values.error_type, label: form.values.error_type }]}
        locked={editing}
      />
      <SuggestInput
        field={form.field('error_mechanism')}
        label="Error Handle Mechanism *"
        placeholder="Enter or select error mechanism..."
        suggestions={mechanisms}
        loading={loading}
        upperCase
      />
      <TextInput field={form.field('descriptions')} label="Error Code Description *" placeholder="Enter detailed error description..." rows={3} upperCase />
      <TextInput field={form.field('message_to_user')} label="Message to User *" placeholder="Enter user-friendly error message..." rows={2} upperCase />
    </>
  );
}

export default function ErrorCodePage() {
  const mechanisms = useChoices<ErrorMechanism>({ load: () => ErrorCodeService.getErrorMechanism<ErrorMechanism>(), notices: MECHANISMS, autoLoad: false });
  const suggestions = [...new Set(mechanisms.options.map((m) => fieldText(m.error_mechanism)).filter((m) => m !== ''))];
  return (
    <RecordListPage<ErrorCode, Form>
      guard={Perm.VIEW_ERRORCODE}
      setting={Perm.SETTING_ERRORCODE}
      texts={{
        title: 'Error Code',
        description: 'Manage and configure system error codes and handling mechanisms',
        searchPlaceholder: 'Search by Error Code ID, Description, or Message...',
        searchLabel: 'Search',
        plural: 'error codes',
        spinnerTitle: 'Loading Error Codes...',
        empty: { title: 'No Error Codes Found', noneLine: 'No error codes available in the system' },
      }}
      load={(q) => ErrorCodeService.getErrorCode<ErrorCode>(q.keyword, { page: q.page, limit: q.limit })}
      notices={readNotices('error code', { success: undefined, notFound: 'ErrorCode not found' })}
      pageSizes={PageSizes.tens}
      rowKey={(r) => displayText(r.error_id)}
      columns={[
        col<ErrorCode>('error_id', 'Error ID', (v) => <ValueChip value={v} />),
        col<ErrorCode>('error_type', 'Error Type', (v) => <Chip size="small" label={errorTypeLabel(v)} color={errorTypeColor(v)} />),
        col<ErrorCode>('error_mechanism', 'Mechanism'),
        col<ErrorCode>('descriptions', 'Description'),
        col<ErrorCode>('message_to_user', 'User Message'),
      ]}
      add={{ label: 'Add Error Code', firstLabel: 'Add First Error Code' }}
      editLabel="Edit Error Code"
      dialog={{
        empty: EMPTY,
        toForm: (r) => ({
          error_type: fieldText(r.error_type),
          error_mechanism: fieldText(r.error_mechanism),
          descriptions: fieldText(r.descriptions),
          message_to_user: fieldText(r.message_to_user),
        }),
        texts: {
          addTitle: 'Add New Error Code',
          addSubtitle: 'Create a new error code with appropriate handling mechanism',
          editTitle: 'Edit Error Code',
          editSubtitle: (r) => `Update error code: ${displayText(r.error_id, '')}`,
          create: 'Create Error Code',
          update: 'Update Error Code',
        },
        canCreate: filled,
        canUpdate: (v, loaded) =>
          // The type is locked on edit: a record stored without one can still be changed.
          [v.error_mechanism, v.descriptions, v.message_to_user].every((x) => x.trim() !== '') &&
          (v.error_mechanism !== loaded.error_mechanism || v.descriptions !== loaded.descriptions || v.message_to_user !== loaded.message_to_user),
        confirmCreate: confirmation,
        save: (v, row) =>
          ErrorCodeService.saveErrorCode({
            ...v,
            user_id: sessionStore.getItem(SessionKey.userId) ?? '',
            ...(row ? { error_id: fieldText(row.error_id) } : {}),
          }),
        createNotices: writeNotices('error code', 'add'),
        updateNotices: writeNotices('error code', 'edit'),
        onOpen: () => mechanisms.reload(),
        fields: (form, row) => <Fields form={form} editing={row !== null} mechanisms={suggestions} loading={mechanisms.loading} />,
      }}
      remove={{
        label: 'Delete Error Code',
        call: (r) => ErrorCodeService.deleteErrorCode({ error_id: fieldText(r.error_id) }),
        notices: writeNotices('error code', 'delete'),
        texts: (r) => ({
          kind: 'error code',
          title: 'Confirm Error Code Deletion',
          values: [
            { label: 'Error ID: ', value: r.error_id },
            { label: 'Description: ', value: r.descriptions },
            { label: 'User Message: ', value: r.message_to_user },
          ],
        }),
      }}
    />
  );
}
