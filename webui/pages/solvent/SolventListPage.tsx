// The solvent list: search, paged table, add, view details and delete.
import { useEffect } from 'react';
import { useNavigate } from 'react-router-dom';
import { Box } from '@mui/material';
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
  ValueChip,
  writeNotices,
  type ListPageTexts,
} from '../../core/list/index.ts';
import { SolventService, type Solvent } from '../../core/services/SolventService.ts';
import { HandOverKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { displayText } from '../../core/ui/displayText.ts';
import { PageSizes } from '../../core/ui/paging.ts';

const TEXTS: ListPageTexts = {
  title: 'Solvent',
  description: 'Manage and monitor all solvent and their classifications',
  searchPlaceholder: 'Search by Solvent ID, Name, or Classification...',
  plural: 'solvents',
  spinnerTitle: 'Loading Solvent...',
  empty: { title: 'No Solvents Found', noneLine: 'No solvents available in the system' },
};

const READ = readNotices('solvent', { notFoundAsError: true });
const SEARCH = { networkError: 'Network error: Failed to search data solvent' };
const DELETE = writeNotices('solvent', 'delete');

export default function SolventListPage() {
  const navigate = useNavigate();
  useEffect(() => sessionStore.removeItem(HandOverKey.solventId), []);
  const list = useListController<Solvent>({
    load: (q) => SolventService.getSolvent<Solvent>(q.keyword, { page: q.page, limit: q.limit }),
    notices: READ,
    searchNotices: SEARCH,
    searchResetsLimit: true,
    pageSizes: PageSizes.tens,
  });
  const del = useDeleteConfirm<Solvent>({
    list,
    call: (row) => SolventService.deleteSolvent({ solvent_id: row.solvent_id }),
    notices: DELETE,
    texts: (row) => ({
      kind: 'solvent',
      actionLabel: 'Delete Solvent',
      values: [
        { label: 'Solvent ID: ', value: row.solvent_id },
        { label: 'Solvent Name: ', value: row.solvent_name },
        { label: 'Classification:', value: row.solvent_classification_name },
      ],
    }),
  });
  const view = (row: Solvent) => {
    sessionStore.setItem(HandOverKey.solventId, displayText(row.solvent_id, ''));
    void navigate(`/solvent/${encodeURIComponent(displayText(row.solvent_id, ''))}`);
  };

  return (
    <ListPage
      list={list}
      guard={Perm.VIEW_MSOLVENT}
      texts={TEXTS}
      rowKey={(row) => displayText(row.solvent_id)}
      add={{ label: 'Add New Solvent', firstLabel: 'Add Solvent', access: Perm.ADD_MSOLVENT, onAdd: () => void navigate('/solvent/add') }}
      confirms={[del.confirm]}
      columns={[
        col<Solvent>('solvent_id', 'Solvent ID', (id) => <ValueChip value={id} />),
        col<Solvent>('solvent_classification_id', 'Classification', (id, row) => (
          <Box sx={{ display: 'flex', alignItems: 'center', gap: 1 }}>
            <ValueChip value={id} color="default" />
            {displayText(row.solvent_classification_name)}
          </Box>
        )),
        col<Solvent>('solvent_name', 'Solvent Name'),
        col<Solvent>('solvent_description', 'Description'),
        actionsCol<Solvent>((row) => (
          <>
            <RowAction label="View Details" icon={<VisibilityIcon />} onClick={() => view(row)} />
            <DeleteRowButton del={del} row={row} label="Delete Solvent" access={Perm.DELETE_MSOLVENT} />
          </>
        )),
      ]}
    />
  );
}
