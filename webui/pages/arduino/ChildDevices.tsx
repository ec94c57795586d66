// The serial links of a board to its child boards: the table, the add and edit dialogs (child,
// RX and TX ports) and the removal, each write followed by a fresh read of the links.
import { Box, Button, Card, CardContent, Chip, Tooltip, Typography } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import DeleteIcon from '@mui/icons-material/Delete';
import EditIcon from '@mui/icons-material/Edit';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm } from '../../core/access/permissions.ts';
import { ChoiceInput, RecordDialog, TextInput, useChoices, useRecordDialog, type RecordDialogController } from '../../core/form/index.ts';
import { RowAction, runWrite, useDeleteConfirm, type ReadNotices, type WriteNotices } from '../../core/list/index.ts';
import { writeNotices } from '../../core/notices/index.ts';
import { ArduinoService, type Arduino, type ArduinoChildLink } from '../../core/services/ArduinoService.ts';
import { SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { ConfirmDialog, type ConfirmValue } from '../../core/ui/confirm.tsx';
import { displayText, fieldText } from '../../core/ui/displayText.ts';
import { ModalSpinner } from '../../core/ui/ModalSpinner.tsx';
import { RowsTable } from '../../core/ui/RowsTable.tsx';
import { boardLabel, EMPTY_LINK, linkEditConfirmable, linkSubmittable, type LinkForm } from './arduinoForm.ts';

const LINKS: ReadNotices = {
  success: 'Success get arduino child',
  serverError: 'Server error: Failed to get arduino child',
  networkError: 'Network error: Failed to get arduino child',
  notFoundCase: false,
};
const CHOICES: ReadNotices = {
  success: 'Success get data arduinos',
  serverError: 'Server error: Failed to get data arduinos',
  networkError: 'Network error: Failed to get data arduinos',
};
const ADD = writeNotices('arduino child', 'add');
const EDIT = writeNotices('arduino child', 'edit');
const REMOVE = writeNotices('arduino child', 'delete');
/** The child choice draws this many matches at most; typing narrows them. */
const SHOWN_CHOICES = 100;

const userId = () => sessionStore.getItem(SessionKey.userId) ?? '';

const fiveValues = (parentId: string, v: LinkForm): ConfirmValue[] => [
  { label: 'Parent ID:', value: parentId },
  { label: 'Child ID:', value: v.child_id },
  { label: 'MAC Address:', value: v.mac_address },
  { label: 'RX Port:', value: v.rx_child },
  { label: 'TX Port:', value: v.tx_child },
];

const toLink = (row: ArduinoChildLink): LinkForm => ({
  child_id: fieldText(row.child_id) || fieldText(row.arduino_id),
  mac_address: fieldText(row.mac_address),
  rx_child: fieldText(row.rx_child),
  tx_child: fieldText(row.tx_child),
});

export interface ChildDevicesProps {
  parentId: string;
  /** The board is in edit mode: links may be added, changed and removed. */
  editing: boolean;
}

export function ChildDevices({ parentId, editing }: ChildDevicesProps) {
  const links = useChoices<ArduinoChildLink>({ load: () => ArduinoService.getArduinoChild<ArduinoChildLink>(parentId), notices: LINKS });
  const boards = useChoices<Arduino>({ load: () => ArduinoService.getArduinos<Arduino>('', { page: 0, limit: 0 }), notices: CHOICES, autoLoad: false });
  const save = (v: LinkForm, action: 'ADD' | 'EDIT') =>
    ArduinoService.saveArduinoChild({ parent_id: parentId, child_id: v.child_id, rx_child: v.rx_child, tx_child: v.tx_child, action, user_id: userId() });
  const add = useRecordDialog<LinkForm, ArduinoChildLink>({
    empty: EMPTY_LINK,
    canSubmit: linkSubmittable,
    save: (v) => save(v, 'ADD'),
    notices: ADD,
    keepConfirmOnFailure: true,
    onSaved: () => links.reload(),
    confirm: (v) => ({
      title: 'Confirm Child Device Addition',
      intro: 'You are about to add a new child device with the following details:',
      values: fiveValues(parentId, v),
      question: 'Please confirm to proceed with adding this child device.',
      actionLabel: 'Add Child',
    }),
  });
  const edit = useRecordDialog<LinkForm, ArduinoChildLink>({
    empty: EMPTY_LINK,
    toForm: toLink,
    canSubmit: linkSubmittable,
    save: (v) => save(v, 'EDIT'),
    notices: EDIT,
    keepConfirmOnFailure: true,
    onSaved: () => links.reload(),
    confirm: (v) => ({
      title: 'Edit Child Device',
      intro: 'Modify the following child device:',
      values: fiveValues(parentId, v),
      question: 'Confirm changes to update this child device.',
      actionLabel: 'Save Changes',
      actionDisabled: !linkEditConfirmable(v),
    }),
  });
  const remove = useDeleteConfirm<ArduinoChildLink>({
    list: {
      write: async (call, texts: WriteNotices) => {
        const result = await runWrite(call, texts);
        if (result.ok) links.reload();
        return result;
      },
    },
    call: (row) => ArduinoService.deleteArduinoChild({ parent_id: fieldText(row.parent_id) || parentId, child_id: toLink(row).child_id }),
    notices: REMOVE,
    keepOpenOnFailure: true,
    texts: (row) => ({
      kind: 'child device',
      title: 'Remove Child Device',
      intro: 'You are about to remove the following child device:',
      values: fiveValues(fieldText(row.parent_id) || parentId, toLink(row)),
      actionLabel: 'Remove Child',
    }),
  });
  const mayEdit = editing && hasAccess(Perm.SETTING_ARDUINO);
  const openAdd = () => {
    boards.reload();
    add.openNew();
  };
  const openEdit = (row: ArduinoChildLink) => {
    boards.reload();
    edit.openFor(row);
  };
  // The child choice shows its own loading state: a spinner over the open choice would hide it.
  const busy = links.loading || add.saving || edit.saving || remove.confirm.busy;

  return (
    <Card sx={{ mb: 3 }}>
      <CardContent>
        <Box sx={{ display: 'flex', justifyContent: 'space-between', alignItems: 'center', mb: 2 }}>
          <Typography variant="h6">Child Devices</Typography>
          {mayEdit && (
            <Tooltip title="Add Child Device">
              <Button variant="contained" startIcon={<AddIcon />} onClick={openAdd}>
                Add Child
              </Button>
            </Tooltip>
          )}
        </Box>
        <RowsTable<ArduinoChildLink>
          label="Child Devices"
          rows={links.options}
          rowKey={(row, i) => `${displayText(row.child_id ?? row.arduino_id)}-${i}`}
          empty="No child devices configured"
          columns={[
            {
              id: 'device',
              label: 'Arduino Device',
              render: (row) => (
                <Box>
                  <Chip size="small" color="primary" variant="outlined" label={displayText(row.arduino_id ?? row.child_id)} />
                  <Typography variant="body2" color="text.secondary">
                    {displayText(row.mac_address)}
                  </Typography>
                </Box>
              ),
            },
            { id: 'rx', label: 'RX Port', render: (row) => displayText(row.rx_child) },
            { id: 'tx', label: 'TX Port', render: (row) => displayText(row.tx_child) },
            ...(mayEdit
              ? [
                  {
                    id: 'actions',
                    label: 'Actions',
                    render: (row: ArduinoChildLink) => (
                      <>
                        <RowAction label="Edit Child" icon={<EditIcon />} onClick={() => openEdit(row)} />
                        <RowAction label="Delete Child" icon={<DeleteIcon />} color="error" onClick={() => remove.ask(row)} />
                      </>
                    ),
                  },
                ]
              : []),
          ]}
        />
      </CardContent>
      <LinkDialog dialog={add} parentId={parentId} boards={boards.options} adding />
      <LinkDialog dialog={edit} parentId={parentId} boards={boards.options} adding={false} />
      <ConfirmDialog controller={remove.confirm} />
      <ModalSpinner open={busy} title="Loading Arduino Detail..." />
    </Card>
  );
}

interface LinkDialogProps {
  dialog: RecordDialogController<LinkForm, ArduinoChildLink>;
  parentId: string;
  boards: Arduino[];
  adding: boolean;
}

function LinkDialog({ dialog, parentId, boards, adding }: LinkDialogProps) {
  const { form } = dialog;
  return (
    <RecordDialog
      dialog={dialog}
      title={adding ? 'Add Child Device' : 'Edit Child Device'}
      subtitle={adding ? `Connect a new child device to ${parentId}` : `Update child device for ${parentId}`}
      submitLabel={adding ? 'Add Device' : 'Update Device'}
    >
      <ChoiceInput<Arduino>
        field={form.field('child_id')}
        label="Arduino Child"
        placeholder="Select Arduino Child"
        options={boards}
        optionKey={(a) => a.arduino_id}
        optionLabel={boardLabel}
        onPick={(a) => form.setValues((v) => ({ ...v, child_id: fieldText(a.arduino_id), mac_address: fieldText(a.mac_address) }))}
        shown={boardLabel({ arduino_id: form.values.child_id, mac_address: form.values.mac_address })}
        shownLimit={SHOWN_CHOICES}
        locked={!adding}
      />
      <TextInput field={form.field('rx_child')} label="RX Port" placeholder="Enter RX port" />
      <TextInput field={form.field('tx_child')} label="TX Port" placeholder="Enter TX port" />
    </RecordDialog>
  );
}
