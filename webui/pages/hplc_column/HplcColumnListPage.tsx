// The HPLC column type list: search, paged table, view details and delete.
import { useEffect } from 'react';
import { useNavigate } from 'react-router-dom';
import VisibilityIcon from '@mui/icons-material/Visibility';
import { Perm } from '../../core/access/permissions.ts';
import { actionsCol, col, DeleteRowButton, ListPage, readNotices, RowAction, useDeleteConfirm, useListController, ValueChip, type ListPageTexts } from '../../core/list/index.ts';
import type { WriteNotices } from '../../core/notices/index.ts';
import { HplcColumnService, type HplcColumn } from '../../core/services/HplcColumnService.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { displayText } from '../../core/ui/displayText.ts';
import { PageSizes } from '../../core/ui/paging.ts';
import { COLUMN_ID_KEY } from './keys.ts';

const TEXTS: ListPageTexts = {
  title: 'HPLC Column Type',
  description: 'Manage and configure HPLC column types and specifications',
  searchPlaceholder: 'Search by HPLC Column ID or Name...',
  plural: 'HPLC columns',
  spinnerTitle: 'Loading HPLC Column...',
  empty: { title: 'No HPLC Columns Found', noneLine: 'No HPLC columns available in the system' },
};
const READ = readNotices('HPLC column type', { notFoundAsError: true });
const DELETE: WriteNotices = {
  success: 'Success to delete HPLC column type',
  serverError: 'Server error: Failed to delete HPLC column type',
  networkError: 'Network error: Failed to delete HPLC column type',
  failureFrom: 'data',
};

export default function HplcColumnListPage() {
  const navigate = useNavigate();
  useEffect(() => sessionStore.removeItem(COLUMN_ID_KEY), []);
  const list = useListController<HplcColumn>({
    load: (q) => HplcColumnService.getHplcColumn<HplcColumn>(q.keyword, { page: q.page, limit: q.limit }),
    notices: READ,
    pageSizes: PageSizes.fives,
    initialLimit: 10,
  });
  const del = useDeleteConfirm<HplcColumn>({
    list,
    call: (row) => HplcColumnService.deleteHplcColumn({ hplc_column_id: displayText(row.hplc_column_id, '') }),
    notices: DELETE,
    texts: (row) => ({
      kind: 'HPLC column',
      title: 'Confirm HPLC Column Deletion',
      actionLabel: 'Delete Column',
      values: [
        { label: 'Column ID: ', value: row.hplc_column_id },
        { label: 'Column Name: ', value: row.hplc_column_name },
      ],
    }),
  });
  const view = (row: HplcColumn) => {
    const id = displayText(row.hplc_column_id, '');
    sessionStore.setItem(COLUMN_ID_KEY, id);
    void navigate(`/hplc_column/${encodeURIComponent(id)}`);
  };

  return (
    <ListPage
      list={list}
      guard={Perm.VIEW_HPLCCOLUMNTYPE}
      texts={TEXTS}
      rowKey={(row) => displayText(row.hplc_column_id)}
      add={{ label: 'Add New Column Type', firstLabel: 'Add Column Type', access: Perm.ADD_HPLCCOLUMNTYPE, onAdd: () => void navigate('/hplc_column/add') }}
      confirms={[del.confirm]}
      columns={[
        col<HplcColumn>('hplc_column_id', 'HPLC Column ID', (v) => <ValueChip value={v} />),
        col<HplcColumn>('hplc_column_name', 'HPLC Column Name'),
        actionsCol<HplcColumn>((row) => (
          <>
            <RowAction label="View Details" icon={<VisibilityIcon />} onClick={() => view(row)} />
            <DeleteRowButton del={del} row={row} label="Delete Column" access={Perm.DELETE_HPLCCOLUMNTYPE} />
          </>
        )),
      ]}
    />
  );
}
