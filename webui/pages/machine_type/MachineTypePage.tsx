// Machine types: one screen that lists, adds, changes and deletes them in dialogs.
import { Box, Chip, Typography } from '@mui/material';
import EditIcon from '@mui/icons-material/Edit';
import { Perm } from '../../core/access/permissions.ts';
import { RecordDialog, TextInput, useRecordDialog } from '../../core/form/index.ts';
import {
  actionsCol,
  col,
  DeleteRowButton,
  ListPage,
  readNotices,
  RowAction,
  useDeleteConfirm,
  useListController,
  ValueChip,
  writeNotices,
  type ListPageTexts,
} from '../../core/list/index.ts';
import { MachineTypeService, type MachineType } from '../../core/services/MachineTypeService.ts';
import { SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { displayText, fieldText } from '../../core/ui/displayText.ts';
import { PageSizes } from '../../core/ui/paging.ts';

const TEXTS: ListPageTexts = {
  title: 'Machine Type',
  description: 'Manage and configure machine type and classifications',
  searchPlaceholder: 'Search by Machine Type ID or Name...',
  plural: 'machine types',
  spinnerTitle: 'Loading Machine Type...',
  empty: { title: 'No Machine Type Found', noneLine: 'No machine type available in the system' },
};
const READ = readNotices('machine type');

type Form = { machine_type: string };
const EMPTY: Form = { machine_type: '' };
const userId = () => sessionStore.getItem(SessionKey.userId) ?? '';

/** An edit may be sent once the name is given and differs from the current one. */
const renamed = (v: Form, row: MachineType | null) => v.machine_type.trim() !== '' && v.machine_type.trim() !== fieldText(row?.machine_type).trim();

export default function MachineTypePage() {
  const list = useListController<MachineType>({
    load: (q) => MachineTypeService.getMachineType<MachineType>(q.keyword, { page: q.page, limit: q.limit }),
    notices: READ,
    pageSizes: PageSizes.tens,
  });
  const add = useRecordDialog<Form, MachineType>({
    empty: EMPTY,
    list,
    canSubmit: (v) => v.machine_type.trim() !== '',
    save: (v) => MachineTypeService.saveMachineType({ machine_type: v.machine_type.trim(), user_id: userId() }),
    notices: writeNotices('machine type', 'add'),
    confirm: (v) => ({
      title: 'Confirm Machine Type Creation',
      intro: 'You are about to create a new machine type with the following details:',
      values: [{ label: 'Machine Type:', value: v.machine_type }],
      question: 'Are you sure you want to create this machine type?',
      actionLabel: 'Confirm',
    }),
  });
  const edit = useRecordDialog<Form, MachineType>({
    empty: EMPTY,
    toForm: (row) => ({ machine_type: fieldText(row.machine_type) }),
    list,
    canSubmit: renamed,
    save: (v, row) => MachineTypeService.saveMachineType({ machine_type: v.machine_type.trim(), user_id: userId(), machine_type_id: fieldText(row?.machine_type_id) }),
    notices: writeNotices('machine type', 'edit'),
    confirm: (v, row) => ({
      title: 'Update Machine Type',
      intro: 'You are about to update machine type:',
      content: (
        <Box sx={{ display: 'flex', flexDirection: 'column', gap: 1 }}>
          <Box sx={{ display: 'flex', alignItems: 'center', gap: 1 }}>
            <Typography>Current Name:</Typography>
            <Chip label={displayText(row?.machine_type)} />
          </Box>
          <Box sx={{ display: 'flex', alignItems: 'center', gap: 1 }}>
            <Typography>New Name:</Typography>
            <Chip color="primary" label={displayText(v.machine_type)} />
          </Box>
        </Box>
      ),
      question: 'This will update the machine type permanently.',
      actionLabel: 'Update',
    }),
  });
  const del = useDeleteConfirm<MachineType>({
    list,
    call: (row) => MachineTypeService.deleteMachineType({ machine_type_id: fieldText(row.machine_type_id) }),
    notices: writeNotices('machine type', 'delete'),
    texts: (row) => ({
      kind: 'machine type',
      actionLabel: 'Delete Type',
      values: [
        { label: 'Type ID: ', value: row.machine_type_id },
        { label: 'Type Name: ', value: row.machine_type },
      ],
    }),
  });

  return (
    <ListPage
      list={list}
      guard={Perm.VIEW_MACHINETYPE}
      texts={TEXTS}
      rowKey={(row) => displayText(row.machine_type_id)}
      add={{ label: 'Add Machine Type', firstLabel: 'Add Machine Type', access: Perm.SETTING_MACHINETYPE, onAdd: add.openNew }}
      confirms={[del.confirm]}
      columns={[
        col<MachineType>('machine_type_id', 'Machine Type ID', (v) => <ValueChip value={v} />),
        col<MachineType>('machine_type', 'Machine Type Name'),
        actionsCol<MachineType>(
          (row) => (
            <>
              <RowAction label="Edit Machine Type" icon={<EditIcon />} onClick={() => edit.openFor(row)} />
              <DeleteRowButton del={del} row={row} label="Delete Machine Type" />
            </>
          ),
          { access: Perm.SETTING_MACHINETYPE },
        ),
      ]}
    >
      <RecordDialog dialog={add} title="Add Machine Type" subtitle="Create a new machine type classification" submitLabel="Create Type">
        <TextInput field={add.form.field('machine_type')} label="Machine Type *" placeholder="Enter machine type" upperCase />
      </RecordDialog>
      <RecordDialog dialog={edit} title="Edit Machine Type" submitLabel="Update Type">
        <TextInput field={edit.form.field('machine_type')} label="Machine Type *" placeholder="Enter machine type name" upperCase />
      </RecordDialog>
    </ListPage>
  );
}
