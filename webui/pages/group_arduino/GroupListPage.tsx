// The Arduino groups: search, paged table, creation, details and delete.
import { useEffect } from 'react';
import { useNavigate } from 'react-router-dom';
import VisibilityIcon from '@mui/icons-material/Visibility';
import { Perm } from '../../core/access/permissions.ts';
import {
  actionsCol,
  col,
  DeleteRowButton,
  ListPage,
  readNotices,
  RowAction,
  useDeleteConfirm,
  useListController,
  useOpenRecord,
  ValueChip,
  type WriteNotices,
} from '../../core/list/index.ts';
import { GroupArduinoService, type GroupArduino } from '../../core/services/GroupArduinoService.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { displayText, fieldText } from '../../core/ui/displayText.ts';
import { PageSizes } from '../../core/ui/paging.ts';
import { GROUP_ID_KEY } from './groupForm.ts';

const READ = readNotices('group arduino', { serverError: 'Server error: Failed to get group arduino', notFound: 'Group arduino not found' });
const DELETE: WriteNotices = {
  success: 'Success delete group arduino',
  serverError: 'Server error: Failed to delete group arduino',
  networkError: 'Failed to delete data group arduino',
  failureFrom: 'data',
};

export default function GroupListPage() {
  const navigate = useNavigate();
  useEffect(() => sessionStore.removeItem(GROUP_ID_KEY), []);
  const list = useListController<GroupArduino>({
    load: (q) => GroupArduinoService.getGroupArduino<GroupArduino>(q.keyword, { page: q.page, limit: q.limit }),
    notices: READ,
    pageSizes: PageSizes.tens,
  });
  const del = useDeleteConfirm<GroupArduino>({
    list,
    call: (row) => GroupArduinoService.deleteGroupArduino({ arduino_group_id: fieldText(row.arduino_group_id) }),
    notices: DELETE,
    texts: (row) => ({
      kind: 'Arduino group',
      actionLabel: 'Delete Group',
      values: [
        { label: 'Group ID: ', value: row.arduino_group_id },
        { label: 'Group Name: ', value: row.arduino_group_name },
      ],
    }),
  });
  const open = useOpenRecord(GROUP_ID_KEY, '/group_arduino');

  return (
    <ListPage
      list={list}
      guard={Perm.VIEW_GROUPARDUINO}
      texts={{
        title: 'Group Arduino',
        description: 'Manage and monitor all Arduino groups and their configurations',
        searchPlaceholder: 'Search by Group Arduino ID or Name...',
        plural: 'groups',
        spinnerTitle: 'Loading Groups...',
        spinnerMessage: 'Please wait while we fetch the group data',
        empty: { title: 'No Groups Found', noneLine: 'No Arduino groups available in the system' },
      }}
      rowKey={(row) => displayText(row.arduino_group_id)}
      add={{ label: 'Add New Group', firstLabel: 'Add First Group', access: Perm.SETTING_GROUPARDUINO, onAdd: () => void navigate('/group_arduino/add') }}
      confirms={[del.confirm]}
      columns={[
        col<GroupArduino>('arduino_group_id', 'Group ID', (id) => <ValueChip value={id} />),
        col<GroupArduino>('arduino_group_name', 'Group Name'),
        actionsCol<GroupArduino>(
          (row) => (
            <>
              <RowAction label="View Details" icon={<VisibilityIcon />} onClick={() => open(fieldText(row.arduino_group_id))} />
              <DeleteRowButton del={del} row={row} label="Delete Group" />
            </>
          ),
          { access: Perm.SETTING_GROUPARDUINO },
        ),
      ]}
    />
  );
}
