// The component types: search, paged table, registration, details and delete.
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
import { ComponentArduinoService, type ComponentArduino } from '../../core/services/ComponentArduinoService.ts';
import { HandOverKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { displayText, fieldText } from '../../core/ui/displayText.ts';
import { PageSizes } from '../../core/ui/paging.ts';
import { ClassificationChip } from './ClassificationFields.tsx';

const READ = readNotices('component arduinos', { notFound: 'Component Arduino not found' });
const DELETE = writeNotices('component arduino', 'delete', { networkError: 'Failed to delete data component arduino' });

export default function ComponentListPage() {
  const navigate = useNavigate();
  useEffect(() => sessionStore.removeItem(HandOverKey.componentId), []);
  const list = useListController<ComponentArduino>({
    load: (q) => ComponentArduinoService.getComponentArduino<ComponentArduino>(q.keyword, { page: q.page, limit: q.limit }),
    notices: READ,
    pageSizes: PageSizes.tens,
  });
  const del = useDeleteConfirm<ComponentArduino>({
    list,
    call: (row) => ComponentArduinoService.deleteComponentArduino({ component_type_id: fieldText(row.component_type_id) }),
    notices: DELETE,
    texts: (row) => ({
      kind: 'Arduino component',
      actionLabel: 'Delete Component',
      values: [
        { label: 'Component ID: ', value: row.component_type_id },
        { label: 'Component Name: ', value: row.component_type_name },
      ],
    }),
  });
  const open = useOpenRecord(HandOverKey.componentId, '/component_arduino');

  return (
    <ListPage
      list={list}
      guard={Perm.VIEW_COMPONENTARDUINO}
      texts={{
        title: 'Component Arduino',
        description: 'Manage and monitor all Arduino components, including their classifications, subcomponent types, and indicators.',
        searchPlaceholder: 'Search by Component ID, Name, or Classification...',
        plural: 'components',
        spinnerTitle: 'Loading Components...',
        spinnerMessage: 'Please wait while we fetch the component data',
        empty: { title: 'No Components Found', noneLine: 'No Arduino components available in the system' },
      }}
      rowKey={(row) => displayText(row.component_type_id)}
      add={{ label: 'Add New Component', firstLabel: 'Add First Component', access: Perm.SETTING_COMPONENTARDUINO, onAdd: () => void navigate('/component_arduino/add') }}
      confirms={[del.confirm]}
      columns={[
        col<ComponentArduino>('component_type_id', 'Component ID', (id) => <ValueChip value={id} />),
        col<ComponentArduino>('component_type_name', 'Component Name'),
        col<ComponentArduino>('component_classification', 'Classification', (c) => <ClassificationChip value={fieldText(c)} />),
        actionsCol<ComponentArduino>(
          (row) => (
            <>
              <RowAction label="View Details" icon={<VisibilityIcon />} onClick={() => open(fieldText(row.component_type_id))} />
              <DeleteRowButton del={del} row={row} label="Delete Component" />
            </>
          ),
          { access: Perm.SETTING_COMPONENTARDUINO },
        ),
      ]}
    />
  );
}
