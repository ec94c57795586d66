// The boards of a group: a paged table (its pager only when they fill more than one page) and the
// dialog that registers a board straight into the group.
import { Box, Button, Typography } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm } from '../../core/access/permissions.ts';
import { ChoiceInput, RecordDialog, TextInput, useChoices, useRecordDialog } from '../../core/form/index.ts';
import { col, ListTable, readNotices, useListController, ValueChip, writeNotices } from '../../core/list/index.ts';
import { ArduinoService, type Arduino } from '../../core/services/ArduinoService.ts';
import { GroupArduinoService, type ArduinoType } from '../../core/services/GroupArduinoService.ts';
import { displayText, fieldText } from '../../core/ui/displayText.ts';
import { PageSizes } from '../../core/ui/paging.ts';
import { useBusyReport } from '../../core/ui/useBusyReport.ts';
import { BOARD_RULES, EMPTY_BOARD, type BoardForm } from './groupForm.ts';

const BOARDS = readNotices('arduinos', { notFound: 'Arduino not found', networkError: 'Network error: Failed to fetch arduinos' });
const TYPES = readNotices('arduino types', { success: undefined, notFound: 'Arduino type not found', notFoundAsError: true });
const ADD = writeNotices('arduino', 'add');

export interface GroupBoardsProps {
  groupId: string;
  userId: string;
  onBusy(busy: boolean): void;
}

export function GroupBoards({ groupId, userId, onBusy }: GroupBoardsProps) {
  const list = useListController<Arduino>({
    load: (q) => ArduinoService.getArduinoByGroupArduinoID<Arduino>(groupId, { page: q.page, limit: q.limit }),
    notices: BOARDS,
    pageSizes: PageSizes.tens,
  });
  const types = useChoices<ArduinoType>({ load: () => GroupArduinoService.getArduinoType<ArduinoType>('', { page: 0, limit: 0 }), notices: TYPES, autoLoad: false });
  const add = useRecordDialog<BoardForm, Arduino>({
    empty: EMPTY_BOARD,
    rules: BOARD_RULES,
    list,
    canSubmit: (v) => v.arduino_type_id !== '' && v.mac_address !== '' && v.ip_address !== '',
    save: (v) =>
      ArduinoService.saveArduino({ arduino_group_id: groupId, arduino_type_id: v.arduino_type_id, mac_address: v.mac_address, ip_address: v.ip_address, user_id: userId }),
    notices: ADD,
    keepConfirmOnFailure: true,
    confirm: (v) => ({
      title: 'Confirm Arduino Addition',
      intro: 'Please review the Arduino details before proceeding:',
      values: [
        { label: 'Arduino Type:', value: v.arduino_type_name },
        { label: 'MAC Address:', value: v.mac_address },
        { label: 'IP Address:', value: v.ip_address },
      ],
      question: 'Are you sure you want to add this Arduino device to the group?',
      actionLabel: 'Confirm Addition',
    }),
  });
  useBusyReport(onBusy, list.loading || list.saving);
  const mayAdd = hasAccess(Perm.SETTING_ARDUINO);
  const openAdd = () => {
    types.reload();
    add.openNew();
  };
  const { form } = add;

  return (
    <Box>
      <Box sx={{ display: 'flex', justifyContent: 'space-between', alignItems: 'center', mb: 2 }}>
        <Typography variant="h6">Arduino Configuration</Typography>
        {mayAdd && (
          <Button variant="contained" startIcon={<AddIcon />} onClick={openAdd}>
            Add Arduino
          </Button>
        )}
      </Box>
      <ListTable
        list={list}
        rowKey={(r) => displayText(r.arduino_id)}
        pager={list.total > list.limit}
        empty={{
          title: 'No Arduino Devices Found',
          noneLine: 'No Arduino devices available in the system',
          addLabel: mayAdd ? 'Add First Arduino' : undefined,
          onAdd: mayAdd ? openAdd : undefined,
        }}
        columns={[
          col<Arduino>('arduino_id', 'Arduino ID', (v) => <ValueChip value={v} />),
          col<Arduino>('mac_address', 'Mac Address'),
          col<Arduino>('ip_address', 'IP Address'),
          col<Arduino>('arduino_type_name', 'Arduino Type', (v) => <ValueChip value={v} color="secondary" />),
        ]}
      />
      <RecordDialog dialog={add} title="Add Arduino Device" subtitle="Configure a new Arduino device for this group" submitLabel="Add Arduino">
        <ChoiceInput<ArduinoType>
          field={form.field('arduino_type_id')}
          label="Arduino Type *"
          placeholder="Select arduino type"
          options={types.options}
          loading={types.loading}
          optionKey={(t) => t.arduino_type_id}
          optionLabel={(t) => fieldText(t.arduino_type_name)}
          onPick={(t) => form.setValues((v) => ({ ...v, arduino_type_id: fieldText(t.arduino_type_id), arduino_type_name: fieldText(t.arduino_type_name) }))}
        />
        <TextInput field={form.field('mac_address')} label="MAC Address *" placeholder="00:1B:44:11:3A:B7" upperCase />
        <TextInput field={form.field('ip_address')} label="IP Address *" placeholder="192.168.1.100" />
      </RecordDialog>
    </Box>
  );
}
