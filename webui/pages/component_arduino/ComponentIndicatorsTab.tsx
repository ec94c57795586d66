// The indicators of a component type, each under a setting standard with a unit; only the unit
// of an attached indicator can change.
import { Box, Chip, Typography } from '@mui/material';
import EditIcon from '@mui/icons-material/Edit';
import { ChoiceInput, RecordDialog, TextInput, useChoices, useRecordDialog } from '../../core/form/index.ts';
import { actionsCol, col, DeleteRowButton, ListTable, readNotices, RowAction, useDeleteConfirm, useListController, ValueChip, type ReadNotices, type WriteNotices } from '../../core/list/index.ts';
import { ComponentIndicatorService, type ComponentIndicator, type SettingStandard } from '../../core/services/ComponentIndicatorService.ts';
import { IndicatorService, type Indicator } from '../../core/services/IndicatorService.ts';
import { InstructionArduinoService } from '../../core/services/InstructionArduinoService.ts';
import { ConfirmDialog } from '../../core/ui/confirm.tsx';
import { displayText, fieldText } from '../../core/ui/displayText.ts';
import { PageSizes } from '../../core/ui/paging.ts';
import { useBusyReport } from '../../core/ui/useBusyReport.ts';
import { TabCard } from './TabCard.tsx';
import type { TabProps } from './tabs.ts';

const READ = readNotices('component indicators', { notFound: 'Component Indicator not found' });
const write = (verb: string): WriteNotices => ({
  success: `Success to ${verb} component indicator`,
  serverError: `Server error: Failed to ${verb} component indicator`,
  networkError: `Network error: Failed to ${verb} data component indicator`,
  failureFrom: 'data',
});
export const INDICATORS: ReadNotices = { success: 'Success get data indicators', serverError: 'Server error: Failed to get data indicators', networkError: 'Failed to get data indicators', notFoundCase: false };
const STANDARDS = readNotices('setting standards', { notFound: undefined, notFoundCase: false });
const UNITS = readNotices('unit names', { notFound: undefined, notFoundCase: false });

type Unit = { unit: string };
type Form = { indicator_id: string; indicator_name: string; setting_standard_name: string; unit_name: string };
const EMPTY: Form = { indicator_id: '', indicator_name: '', setting_standard_name: '', unit_name: '' };
const orDash = (v: string) => (v === '' ? '-' : v);

export function ComponentIndicatorsTab({ componentId, mayEdit, userId, onBusy }: TabProps) {
  const list = useListController<ComponentIndicator>({
    load: (q) => ComponentIndicatorService.getAllComponentIndicator<ComponentIndicator>(componentId, { page: q.page, limit: q.limit }),
    notices: READ,
    pageSizes: PageSizes.fives,
  });
  const indicators = useChoices<Indicator>({ load: () => IndicatorService.getIndicators<Indicator>('', { page: 0, limit: 0 }), notices: INDICATORS, autoLoad: false });
  const standards = useChoices<SettingStandard>({ load: () => ComponentIndicatorService.getAllSetStandard<SettingStandard>(), notices: STANDARDS, autoLoad: false });
  const units = useChoices<Unit>({ load: () => InstructionArduinoService.getUnits<Unit>(), notices: UNITS, autoLoad: false });
  const save = (v: Form, action: 'ADD' | 'EDIT') =>
    ComponentIndicatorService.saveCompIndicator({
      component_type_id: componentId,
      indicator_id: v.indicator_id,
      setting_standard_name: v.setting_standard_name,
      unit_name: v.unit_name,
      action,
      ...(action === 'EDIT' ? { indicator_name: v.indicator_name } : {}),
      user_id: userId,
    });
  const add = useRecordDialog<Form, ComponentIndicator>({
    empty: EMPTY,
    list,
    canSubmit: (v) => v.indicator_id !== '' && v.setting_standard_name !== '',
    save: (v) => save(v, 'ADD'),
    notices: write('add'),
    confirm: (v) => ({
      title: 'Confirm Component Indicator',
      intro: 'Please review the component indicator details before proceeding:',
      values: [
        { label: 'Indicator Name:', value: orDash(v.indicator_name) },
        { label: 'Setting Standard:', value: orDash(v.setting_standard_name) },
        { label: 'Indicator Unit:', value: orDash(v.unit_name) },
      ],
      question: 'Are you sure you want to create this component indicator?',
      actionLabel: 'Confirm Add',
    }),
  });
  const edit = useRecordDialog<Form, ComponentIndicator>({
    empty: EMPTY,
    toForm: (r) => ({
      indicator_id: fieldText(r.indicator_id),
      indicator_name: fieldText(r.indicator_name),
      setting_standard_name: fieldText(r.setting_standard_name),
      unit_name: fieldText(r.unit_name),
    }),
    list,
    canSubmit: (v, row) => v.unit_name !== fieldText(row?.unit_name),
    save: (v) => save(v, 'EDIT'),
    notices: write('edit'),
    confirm: (v, row) => ({
      title: 'Update Component Indicator',
      intro: 'You are about to update the component indicator:',
      content: (
        <Box sx={{ display: 'flex', flexDirection: 'column', gap: 1 }}>
          <Box sx={{ display: 'flex', alignItems: 'center', gap: 1 }}>
            <Typography>Current Unit:</Typography>
            <Chip label={orDash(fieldText(row?.unit_name))} />
          </Box>
          <Box sx={{ display: 'flex', alignItems: 'center', gap: 1 }}>
            <Typography>New Unit:</Typography>
            <Chip color="primary" label={orDash(v.unit_name)} />
          </Box>
        </Box>
      ),
      question: `This will update the unit for ${v.indicator_name}.`,
      actionLabel: 'Update',
    }),
  });
  const del = useDeleteConfirm<ComponentIndicator>({
    list,
    call: (r) =>
      ComponentIndicatorService.deleteCompIndicator({
        component_type_id: componentId,
        indicator_id: fieldText(r.indicator_id),
        setting_standard_name: fieldText(r.setting_standard_name),
      }),
    notices: write('delete'),
    texts: (r) => ({
      kind: 'component indicator',
      values: [
        { label: 'Indicator Name: ', value: orDash(fieldText(r.indicator_name)) },
        { label: 'Setting Standard:', value: orDash(fieldText(r.setting_standard_name)) },
        { label: 'Indicator Unit: ', value: orDash(fieldText(r.unit_name)) },
      ],
      actionLabel: 'Delete Indicator',
    }),
  });
  useBusyReport(onBusy, list.loading || list.saving);
  const openAdd = () => {
    indicators.reload();
    standards.reload();
    units.reload();
    add.openNew();
  };
  const openEdit = (row: ComponentIndicator) => {
    indicators.reload();
    units.reload();
    edit.openFor(row);
  };
  const unitChoice = (form: typeof add.form) => (
    <ChoiceInput<Unit>
      field={form.field('unit_name')}
      label="Indicator Unit"
      placeholder="Select unit"
      options={units.options}
      loading={units.loading}
      optionKey={(u) => u.unit}
      optionLabel={(u) => fieldText(u.unit)}
      shown={form.values.unit_name}
    />
  );

  return (
    <TabCard addLabel="Add Indicator" onAdd={openAdd} mayEdit={mayEdit}>
      <ListTable
        list={list}
        rowKey={(r) => `${displayText(r.indicator_id)}|${displayText(r.setting_standard_name)}`}
        hidePagerWhenEmpty
        empty={{ title: 'No component indicators found' }}
        columns={[
          col<ComponentIndicator>('indicator_id', 'Indicator ID', (v) => <ValueChip value={v} />),
          col<ComponentIndicator>('indicator_name', 'Indicator Name'),
          col<ComponentIndicator>('setting_standard_name', 'Setting Standard'),
          col<ComponentIndicator>('unit_name', 'Indicator Unit'),
          ...(mayEdit
            ? [
                actionsCol<ComponentIndicator>((r) => (
                  <>
                    <RowAction label="View Details" icon={<EditIcon />} onClick={() => openEdit(r)} />
                    <DeleteRowButton del={del} row={r} label="Delete Indicator" />
                  </>
                )),
              ]
            : []),
        ]}
      />
      <RecordDialog dialog={add} title="Add Component Indicator" subtitle="Add new indicator for component assessment" submitLabel="Add Indicator">
        <ChoiceInput<Indicator>
          field={add.form.field('indicator_id')}
          label="Indicator Name"
          placeholder="Select indicator"
          options={indicators.options}
          loading={indicators.loading}
          optionKey={(i) => i.indicator_id}
          optionLabel={(i) => fieldText(i.indicator_name)}
          onPick={(i) => add.form.setValues((v) => ({ ...v, indicator_id: fieldText(i.indicator_id), indicator_name: fieldText(i.indicator_name) }))}
        />
        <ChoiceInput<SettingStandard>
          field={add.form.field('setting_standard_name')}
          label="Setting Standard"
          placeholder="Select setting standard"
          options={standards.options}
          loading={standards.loading}
          optionKey={(s) => s.setting_standard_name}
          optionLabel={(s) => fieldText(s.setting_standard_name)}
        />
        {unitChoice(add.form)}
      </RecordDialog>
      <RecordDialog dialog={edit} title="Edit Component Indicator" subtitle={displayText(edit.row?.indicator_id, '')} submitLabel="Update Indicator">
        <TextInput field={{ value: `${edit.form.values.indicator_id} - ${edit.form.values.indicator_name}`, onChange: () => undefined }} label="Indicator Name" locked />
        <TextInput field={edit.form.field('setting_standard_name')} label="Setting Standard" locked />
        {unitChoice(edit.form)}
      </RecordDialog>
      <ConfirmDialog controller={del.confirm} />
    </TabCard>
  );
}
