// The Arduino boards: search, paged table, registration, details and delete.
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
  writeNotices,
} from '../../core/list/index.ts';
import { ArduinoService, type Arduino } from '../../core/services/ArduinoService.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { displayText, fieldText } from '../../core/ui/displayText.ts';
import { PageSizes } from '../../core/ui/paging.ts';
import { ARDUINO_ID_KEY } from './arduinoForm.ts';

const READ = readNotices('arduinos', { notFound: 'Arduino not found', networkError: 'Network error: Failed to fetch arduinos' });
const DELETE = writeNotices('arduino', 'delete', { networkError: 'Failed to delete data arduino' });

export default function ArduinoListPage() {
  const navigate = useNavigate();
  useEffect(() => sessionStore.removeItem(ARDUINO_ID_KEY), []);
  const list = useListController<Arduino>({
    load: (q) => ArduinoService.getArduinos<Arduino>(q.keyword, { page: q.page, limit: q.limit }),
    notices: READ,
    pageSizes: PageSizes.tens,
  });
  const del = useDeleteConfirm<Arduino>({
    list,
    call: (row) => ArduinoService.deleteArduino({ arduino_id: fieldText(row.arduino_id) }),
    notices: DELETE,
    texts: (row) => ({
      kind: 'Arduino device',
      actionLabel: 'Delete Arduino',
      values: [
        { label: 'Arduino ID: ', value: row.arduino_id },
        { label: 'Mac Address: ', value: row.mac_address },
        { label: 'Arduino Group: ', value: row.arduino_group_name },
        { label: 'Arduino Type: ', value: row.arduino_type_name },
      ],
    }),
  });
  const open = useOpenRecord(ARDUINO_ID_KEY, '/arduino');

  return (
    <ListPage
      list={list}
      guard={Perm.VIEW_ARDUINO}
      texts={{
        title: 'Arduino',
        description: 'Manage and monitor all Arduino devices',
        searchPlaceholder: 'Search by Arduino ID, Mac Address, or IP...',
        plural: 'Arduino devices',
        spinnerTitle: 'Loading Arduino Devices',
        spinnerMessage: 'Please wait while we fetch the Arduino data...',
        empty: { title: 'No Arduino Devices Found', noneLine: 'No Arduino devices available in the system' },
      }}
      rowKey={(row) => displayText(row.arduino_id)}
      add={{ label: 'Add New Arduino', firstLabel: 'Add First Arduino', access: Perm.SETTING_ARDUINO, onAdd: () => void navigate('/arduino/add') }}
      confirms={[del.confirm]}
      columns={[
        col<Arduino>('arduino_id', 'Arduino ID', (id) => <ValueChip value={id} />),
        col<Arduino>('mac_address', 'Mac Address'),
        col<Arduino>('ip_address', 'IP Address'),
        col<Arduino>('arduino_group_name', 'Arduino Group'),
        col<Arduino>('arduino_type_name', 'Arduino Type'),
        actionsCol<Arduino>(
          (row) => (
            <>
              <RowAction label="View Details" icon={<VisibilityIcon />} onClick={() => open(fieldText(row.arduino_id))} />
              <DeleteRowButton del={del} row={row} label="Delete Arduino" />
            </>
          ),
          { access: Perm.SETTING_ARDUINO },
        ),
      ]}
    />
  );
}
