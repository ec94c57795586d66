// The allowed default values of a component type's indicators: added and deleted, never changed,
// and only for indicators already attached to the type.
import { Alert, AlertTitle } from '@mui/material';
import { ChoiceInput, RecordDialog, TextInput, useChoices, useRecordDialog } from '../../core/form/index.ts';
import { actionsCol, col, DeleteRowButton, ListTable, readNotices, useDeleteConfirm, useListController, ValueChip, type WriteNotices } from '../../core/list/index.ts';
import { ComponentIndicatorService, type IndicatorDefault } from '../../core/services/ComponentIndicatorService.ts';
import { IndicatorService, type Indicator } from '../../core/services/IndicatorService.ts';
import { ConfirmDialog } from '../../core/ui/confirm.tsx';
import { displayText, fieldText } from '../../core/ui/displayText.ts';
import { PageSizes } from '../../core/ui/paging.ts';
import { useBusyReport } from '../../core/ui/useBusyReport.ts';
import { INDICATORS } from './ComponentIndicatorsTab.tsx';
import { TabCard } from './TabCard.tsx';
import type { TabProps } from './tabs.ts';

const READ = readNotices('component indicator default', {
  serverError: 'Server error: Failed to get component indicator default',
  notFound: 'Component Indicator Default not found',
});
const write = (verb: string): WriteNotices => ({
  success: `Success to ${verb} component indicator default`,
  serverError: `Server error: Failed to ${verb} component indicator default`,
  networkError: `Network error: Failed to ${verb} data component indicator default`,
  failureFrom: 'data',
});

type Form = { indicator_id: string; indicator_name: string; default_value: string };
const EMPTY: Form = { indicator_id: '', indicator_name: '', default_value: '' };

export function IndicatorDefaultsTab({ componentId, mayEdit, userId, onBusy }: TabProps) {
  const list = useListController<IndicatorDefault>({
    load: (q) => ComponentIndicatorService.getAllCompIndicatorDefault<IndicatorDefault>(componentId, { page: q.page, limit: q.limit }),
    notices: READ,
    pageSizes: PageSizes.fives,
  });
  const attached = useChoices<Indicator>({ load: () => IndicatorService.getIndicatorsByComponentType<Indicator>(componentId), notices: INDICATORS, autoLoad: false });
  const add = useRecordDialog<Form, IndicatorDefault>({
    empty: EMPTY,
    list,
    canSubmit: (v) => v.indicator_id !== '' && v.default_value.trim() !== '',
    save: (v) => ComponentIndicatorService.addCompIndicatorDefault({ component_type_id: componentId, indicator_id: v.indicator_id, default_value: v.default_value, user_id: userId }),
    notices: write('add'),
    confirm: (v) => ({
      title: 'Confirm Add Component Indicator Default',
      intro: 'You are about to add a new component indicator default:',
      values: [
        { label: 'Indicator Name:', value: v.indicator_name },
        { label: 'Default Value:', value: v.default_value },
      ],
      question: 'This will set the default value for the selected indicator. Are you sure?',
      actionLabel: 'Add Indicator Default',
    }),
  });
  const del = useDeleteConfirm<IndicatorDefault>({
    list,
    call: (r) =>
      ComponentIndicatorService.deleteCompIndicatorDefault({ component_type_id: componentId, indicator_id: fieldText(r.indicator_id), default_value: fieldText(r.default_value) }),
    notices: write('delete'),
    // A refused delete keeps its confirmation and the table as it is.
    keepOpenOnFailure: true,
    texts: (r) => ({
      kind: 'component indicator default',
      title: 'Confirm Delete Component Indicator Default',
      values: [
        { label: 'Indicator Name: ', value: r.indicator_name },
        { label: 'Default Value: ', value: r.default_value },
      ],
      actionLabel: 'Delete Indicator Default',
    }),
  });
  useBusyReport(onBusy, list.loading || list.saving);
  const openAdd = () => {
    attached.reload();
    add.openNew();
  };

  return (
    <TabCard addLabel="Add Default" onAdd={openAdd} mayEdit={mayEdit}>
      <ListTable
        list={list}
        rowKey={(r) => `${displayText(r.indicator_id)}|${displayText(r.default_value)}`}
        hidePagerWhenEmpty
        empty={{ title: 'No default values found' }}
        columns={[
          col<IndicatorDefault>('indicator_id', 'Indicator ID', (v) => <ValueChip value={v} />),
          col<IndicatorDefault>('indicator_name', 'Indicator Name'),
          col<IndicatorDefault>('default_value', 'Default Value'),
          ...(mayEdit ? [actionsCol<IndicatorDefault>((r) => <DeleteRowButton del={del} row={r} label="Delete Default Value" />)] : []),
        ]}
      />
      <RecordDialog dialog={add} title="Add Component Indicator Default" subtitle="Set default values for component indicators" submitLabel="Add Default Value">
        <Alert severity="warning">
          <AlertTitle>Important</AlertTitle>
          Make sure the entered data is correct, as it cannot be edited.
        </Alert>
        <ChoiceInput<Indicator>
          field={add.form.field('indicator_id')}
          label="Indicator Name"
          placeholder="Select indicator"
          options={attached.options}
          loading={attached.loading}
          optionKey={(i) => i.indicator_id}
          optionLabel={(i) => fieldText(i.indicator_name)}
          onPick={(i) => add.form.setValues((v) => ({ ...v, indicator_id: fieldText(i.indicator_id), indicator_name: fieldText(i.indicator_name) }))}
        />
        <TextInput field={add.form.field('default_value')} label="Indicator Value" placeholder="Enter default value" upperCase />
      </RecordDialog>
      <ConfirmDialog controller={del.confirm} />
    </TabCard>
  );
}
