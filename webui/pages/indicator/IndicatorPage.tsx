// Indicators: the named parameters of steps and component types, kept in one list with an add
// and edit dialog whose type follows the name's prefix.
import { Alert, Box, Chip, Typography } from '@mui/material';
import { Perm } from '../../core/access/permissions.ts';
import { RecordListPage, SelectInput, TextInput, type FormController, type RecordConfirm } from '../../core/form/index.ts';
import { col, ValueChip } from '../../core/list/index.ts';
import { readNotices, writeNotices } from '../../core/notices/index.ts';
import { IndicatorService, type Indicator } from '../../core/services/IndicatorService.ts';
import { SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { displayText, fieldText } from '../../core/ui/displayText.ts';
import { PageSizes } from '../../core/ui/paging.ts';
import { namedAs, typeLabel, typeOfName, withType, type IndicatorNaming, type IndicatorType } from './indicatorName.ts';

type Form = IndicatorNaming;
const EMPTY: Form = { indicator_name: '', indicator_alias: '' };

const TYPE_COLOR = { Coefficient: 'primary', Target: 'secondary', Standard: 'default' } as const;

function TypeChip({ name }: { name: string }) {
  const label = typeLabel(name);
  return <Chip size="small" label={label} color={TYPE_COLOR[label]} />;
}

const TYPES: { value: IndicatorType; label: string; caption: string }[] = [
  { value: 'NONE', label: 'None', caption: 'Standard indicator' },
  { value: 'COEFF', label: 'COEFF', caption: 'Coefficient variable' },
  { value: 'TARGET', label: 'TARGET', caption: 'Limiting variable' },
];

const NOTE = (
  <Alert severity="info">
    The coefficient and target are additional inputs that need to be filled in by the user. Choose &quot;COEFF&quot; for a coefficient variable that
    can be modified, or &quot;TARGET&quot; for a limiting variable required to proceed with the next instruction.
  </Alert>
);

function Fields({ form, editing }: { form: FormController<Form>; editing: boolean }) {
  const name = form.field('indicator_name');
  return (
    <>
      {NOTE}
      <TextInput
        field={{ ...name, onChange: (text) => form.setValues(() => namedAs(text)) }}
        label="Indicator Name *"
        placeholder="Enter indicator name"
        upperCase
      />
      <SelectInput
        field={{ value: typeOfName(form.values.indicator_name), onChange: (type) => form.setValues((v) => withType(v.indicator_name, type as IndicatorType)) }}
        label="Indicator Type (Optional)"
        options={TYPES.map((t) => ({
          value: t.value,
          label: editing ? (
            t.label
          ) : (
            <Box>
              <Typography variant="body2">{t.label}</Typography>
              <Typography variant="caption" color="text.secondary">
                {t.caption}
              </Typography>
            </Box>
          ),
        }))}
      />
      <TextInput field={form.field('indicator_alias')} label="Indicator Alias *" placeholder="Auto-generated from indicator name" locked />
    </>
  );
}

const confirmation = (v: Form): RecordConfirm => ({
  title: 'Confirm Indicator Creation',
  intro: 'You are about to create a new indicator with the following details:',
  values: [
    { label: 'Indicator Name:', value: v.indicator_name },
    { label: 'Indicator Alias:', value: v.indicator_alias },
    { label: 'Type:', value: <TypeChip name={v.indicator_name} /> },
  ],
  question: 'Are you sure you want to create this indicator?',
  actionLabel: 'Confirm',
});

const present = (v: Form) => v.indicator_name.trim() !== '' && v.indicator_alias.trim() !== '';

export default function IndicatorPage() {
  return (
    <RecordListPage<Indicator, Form>
      guard={Perm.VIEW_INDICATOR}
      setting={Perm.SETTING_INDICATOR}
      texts={{
        title: 'Indicators',
        description: 'Manage and configure system performance indicators and metrics',
        searchPlaceholder: 'Search by Indicator ID, Name, Alias...',
        plural: 'indicators',
        spinnerTitle: 'Loading Indicator...',
        empty: { title: 'No Indicators Found', noneLine: 'No indicators available in the system' },
      }}
      load={(q) => IndicatorService.getIndicators<Indicator>(q.keyword, { page: q.page, limit: q.limit })}
      notices={readNotices('indicator', { success: undefined })}
      pageSizes={PageSizes.tens}
      rowKey={(r) => displayText(r.indicator_id)}
      columns={[
        col<Indicator>('indicator_id', 'Indicator ID', (v) => <ValueChip value={v} />),
        col<Indicator>('indicator_name', 'Indicator Name'),
        col<Indicator>('indicator_alias', 'Indicator Alias'),
        col<Indicator>('indicator_name', 'Type', (v) => <TypeChip name={fieldText(v)} />, { id: 'type' }),
      ]}
      add={{ label: 'Add Indicator', firstLabel: 'Add First Indicator' }}
      editLabel="Edit Indicator"
      dialog={{
        empty: EMPTY,
        toForm: (r) => ({ indicator_name: fieldText(r.indicator_name), indicator_alias: fieldText(r.indicator_alias) }),
        texts: {
          addTitle: 'Add New Indicator',
          addSubtitle: 'Create a new performance indicator with appropriate type',
          editTitle: 'Edit Indicator',
          editSubtitle: (r) => `Update indicator: ${displayText(r.indicator_id, '')}`,
          create: 'Create Indicator',
          update: 'Update Indicator',
        },
        canCreate: present,
        canUpdate: (v, loaded) => present(v) && (v.indicator_name !== loaded.indicator_name || v.indicator_alias !== loaded.indicator_alias),
        // Edits ask with the creation's confirmation.
        confirmCreate: confirmation,
        save: (v, row) =>
          IndicatorService.saveIndicator({
            indicator_name: v.indicator_name,
            indicator_alias: v.indicator_alias,
            user_id: sessionStore.getItem(SessionKey.userId) ?? '',
            ...(row ? { indicator_id: fieldText(row.indicator_id) } : {}),
          }),
        createNotices: writeNotices('indicator', 'add'),
        updateNotices: writeNotices('indicator', 'edit'),
        fields: (form, row) => <Fields form={form} editing={row !== null} />,
      }}
      remove={{
        label: 'Delete Indicator',
        call: (r) => IndicatorService.deleteIndicator({ indicator_id: fieldText(r.indicator_id) }),
        notices: writeNotices('indicator', 'delete'),
        texts: (r) => ({
          kind: 'indicator',
          title: 'Confirm Indicator Deletion',
          values: [
            { label: 'Indicator ID: ', value: r.indicator_id },
            { label: 'Indicator Name: ', value: r.indicator_name },
            { label: 'Indicator Alias: ', value: r.indicator_alias },
          ],
        }),
      }}
    />
  );
}
