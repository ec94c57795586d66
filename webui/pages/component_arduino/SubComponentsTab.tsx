// The sub-components of a component type: added upper case, renamed as typed, deleted.
import { Typography } from '@mui/material';
import EditIcon from '@mui/icons-material/Edit';
import { RecordDialog, TextInput, useRecordDialog } from '../../core/form/index.ts';
import { actionsCol, col, DeleteRowButton, ListTable, readNotices, RowAction, useDeleteConfirm, useListController, ValueChip, type WriteNotices } from '../../core/list/index.ts';
import { SubComponentArduinoService, type SubComponentArduino } from '../../core/services/SubComponentArduinoService.ts';
import { ConfirmDialog } from '../../core/ui/confirm.tsx';
import { displayText, fieldText } from '../../core/ui/displayText.ts';
import { PageSizes } from '../../core/ui/paging.ts';
import { useBusyReport } from '../../core/ui/useBusyReport.ts';
import { TabCard } from './TabCard.tsx';
import type { TabProps } from './tabs.ts';

const READ = readNotices('sub component arduinos', {
  serverError: 'Server error: Failed to get sub component arduinos',
  notFound: 'Sub Component Arduino not found',
  notFoundAsError: true,
});
const write = (verb: string): WriteNotices => ({
  success: `Success to ${verb} sub component arduino`,
  serverError: `Server error: Failed to ${verb} sub component arduino`,
  networkError: `Network error: Failed to ${verb} data sub component arduino`,
  failureFrom: 'data',
});

type Form = { sub_component_type_name: string };

export function SubComponentsTab({ componentId, mayEdit, userId, onBusy }: TabProps) {
  const list = useListController<SubComponentArduino>({
    load: (q) => SubComponentArduinoService.getSubComponentArduino<SubComponentArduino>(componentId, { page: q.page, limit: q.limit }),
    notices: READ,
    pageSizes: PageSizes.fives,
  });
  const add = useRecordDialog<Form, SubComponentArduino>({
    empty: { sub_component_type_name: '' },
    list,
    canSubmit: (v) => v.sub_component_type_name.trim() !== '',
    save: (v) => SubComponentArduinoService.saveSubComponentArduino({ component_type_id: componentId, sub_component_type_name: v.sub_component_type_name, user_id: userId }),
    notices: write('add'),
    confirm: (v) => ({
      title: 'Confirm Add Sub Component',
      intro: 'You are about to add a new sub component:',
      values: [
        { label: 'Sub Component Type:', value: v.sub_component_type_name },
        { label: 'Parent Component ID:', value: componentId },
      ],
      question: 'Are you sure you want to proceed?',
      actionLabel: 'Add Sub Component',
    }),
  });
  const edit = useRecordDialog<Form, SubComponentArduino>({
    empty: { sub_component_type_name: '' },
    toForm: (r) => ({ sub_component_type_name: fieldText(r.sub_component_type_name) }),
    list,
    canSubmit: (v, row) => v.sub_component_type_name.trim() !== '' && v.sub_component_type_name !== fieldText(row?.sub_component_type_name),
    save: (v, row) =>
      SubComponentArduinoService.saveSubComponentArduino({
        component_type_id: componentId,
        sub_component_type_id: fieldText(row?.sub_component_type_id),
        sub_component_type_name: v.sub_component_type_name,
        user_id: userId,
      }),
    notices: write('edit'),
    confirm: (_v, row) => ({
      title: 'Update Sub Component',
      intro: 'You are about to update sub component:',
      content: <Typography sx={{ fontWeight: 'bold' }}>{displayText(row?.sub_component_type_id)}</Typography>,
      question: 'This will save all changes made to the sub component.',
      actionLabel: 'Update',
    }),
  });
  const del = useDeleteConfirm<SubComponentArduino>({
    list,
    call: (r) => SubComponentArduinoService.deleteSubComponentArduino({ sub_component_type_id: fieldText(r.sub_component_type_id) }),
    notices: write('delete'),
    texts: (r) => ({
      kind: 'sub component',
      title: 'Confirm Delete Sub Component',
      values: [{ label: 'Sub Component Type:', value: r.sub_component_type_name }],
      actionLabel: 'Delete Sub Component',
    }),
  });
  useBusyReport(onBusy, list.loading || list.saving);

  return (
    <TabCard addLabel="Add Sub Component" onAdd={add.openNew} mayEdit={mayEdit}>
      <ListTable
        list={list}
        rowKey={(r) => displayText(r.sub_component_type_id)}
        hidePagerWhenEmpty
        empty={{ title: 'No sub components found' }}
        columns={[
          col<SubComponentArduino>('sub_component_type_id', 'Sub Component ID', (v) => <ValueChip value={v} />),
          col<SubComponentArduino>('sub_component_type_name', 'Sub Component Name'),
          ...(mayEdit
            ? [
                actionsCol<SubComponentArduino>((r) => (
                  <>
                    <RowAction label="View Details" icon={<EditIcon />} onClick={() => edit.openFor(r)} />
                    <DeleteRowButton del={del} row={r} label="Delete Sub Component" />
                  </>
                )),
              ]
            : []),
        ]}
      />
      <RecordDialog dialog={add} title="Add Sub Component" subtitle={`Add new sub component to ${componentId}`} submitLabel="Add Sub Component">
        <TextInput field={add.form.field('sub_component_type_name')} label="Sub Component Name" placeholder="Enter sub component name" upperCase />
      </RecordDialog>
      <RecordDialog dialog={edit} title="Edit Sub Component" subtitle={displayText(edit.row?.sub_component_type_id, '')} submitLabel="Update Sub Component">
        <TextInput field={{ value: componentId, onChange: () => undefined }} label="Component Type ID" locked />
        <TextInput field={edit.form.field('sub_component_type_name')} label="Sub Component Name" placeholder="Enter sub component name" />
      </RecordDialog>
      <ConfirmDialog controller={del.confirm} />
    </TabCard>
  );
}
