// `/label`: the equation labels, each naming one column of the main backend's database.
import { useEffect, useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { Grid, Stack } from '@mui/material';
import VisibilityIcon from '@mui/icons-material/Visibility';
import { Perm } from '../../core/access/permissions.ts';
import { SelectInput } from '../../core/form/fields.tsx';
import { actionsCol, col, ValueChip } from '../../core/list/columns.tsx';
import { ListPage, type ListPageTexts } from '../../core/list/ListPage.tsx';
import { RowAction } from '../../core/list/RowAction.tsx';
import { DeleteRowButton, useDeleteConfirm } from '../../core/list/useDeleteConfirm.tsx';
import { useListController } from '../../core/list/useListController.ts';
import type { ReadNotices, WriteNotices } from '../../core/notices/texts.ts';
import { EquationLabelService, type EquationLabel } from '../../core/services/EquationLabelService.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { displayText } from '../../core/ui/displayText.ts';
import { PageSizes } from '../../core/ui/paging.ts';
import { LABEL_ID_KEY } from './labelRules.ts';

const NO_MATCH = 'No labels match your search criteria';

const TEXTS: ListPageTexts = {
  title: 'Equation Labels',
  description: 'Manage and configure equation labels for your database columns',
  searchPlaceholder: 'Search by Label ID or Name...',
  searchLabel: 'Search',
  plural: 'labels',
  spinnerTitle: 'Loading Labels...',
  spinnerMessage: 'Please wait while we fetch your labels',
  empty: { title: 'No Labels Found', noneLine: 'Get started by creating your first label', keywordLine: NO_MATCH },
};

const READ_NOTICES: ReadNotices = {
  serverError: 'Server error: Failed to get labels',
  networkError: 'Network error: Failed to get labels',
  notFound: 'No labels found matching your criteria',
  notFoundAsInfo: true,
};

const DELETE_NOTICES: WriteNotices = {
  success: 'Label deleted successfully',
  serverError: 'Server error: Failed to delete label',
  networkError: 'Network error: Failed to delete label',
  failureFrom: 'data',
};

interface Filters {
  database: string;
  table: string;
  column: string;
}

const NO_FILTERS: Filters = { database: '', table: '', column: '' };

/** The distinct values of one field on the page shown. */
function distinct(rows: readonly EquationLabel[], key: keyof EquationLabel): { value: string; label: string }[] {
  const values = [...new Set(rows.map((r) => displayText(r[key], '')).filter((v) => v !== ''))];
  return values.map((v) => ({ value: v, label: v }));
}

export default function LabelListPage() {
  const navigate = useNavigate();
  useEffect(() => sessionStore.removeItem(LABEL_ID_KEY), []);
  // The three selects only change the empty table's wording; they filter nothing.
  const [filters, setFilters] = useState<Filters>(NO_FILTERS);

  const list = useListController<EquationLabel>({
    load: ({ keyword, page, limit }) => EquationLabelService.getEquationLabels<EquationLabel>(keyword, { page, limit }),
    notices: READ_NOTICES,
    pageSizes: PageSizes.fivesToFifty,
    initialLimit: 10,
  });
  const del = useDeleteConfirm<EquationLabel>({
    list,
    call: (r) => EquationLabelService.deleteLabel({ label_id: r.label_id }),
    notices: DELETE_NOTICES,
    texts: (r) => ({
      kind: 'label',
      title: 'Delete Label',
      intro: 'Are you sure you want to delete this label?',
      values: [
        { label: 'Label ID:', value: displayText(r.label_id) },
        { label: 'Label Name:', value: displayText(r.label_name) },
        { label: 'Database:', value: displayText(r.database_name) },
      ],
      question: 'This action cannot be undone. All associated data will be permanently removed.',
      actionLabel: 'Delete Label',
    }),
  });

  const open = (r: EquationLabel) => {
    const id = displayText(r.label_id, '');
    sessionStore.setItem(LABEL_ID_KEY, id);
    void navigate(`/label/${encodeURIComponent(id)}`);
  };

  const columns = [
    col<EquationLabel>('label_id', 'Label ID', (v) => <ValueChip value={v} />),
    col<EquationLabel>('label_name', 'Label Name'),
    col<EquationLabel>('database_name', 'Database'),
    col<EquationLabel>('table_name', 'Table'),
    col<EquationLabel>('column_name', 'Column'),
    actionsCol<EquationLabel>(
      (r) => (
        <Stack direction="row">
          <RowAction label="View Details" icon={<VisibilityIcon />} onClick={() => open(r)} />
          <DeleteRowButton del={del} row={r} label="Delete Label" />
        </Stack>
      ),
      { access: Perm.SETTING_LABEL },
    ),
  ];

  const filtered = filters.database !== '' || filters.table !== '' || filters.column !== '';
  const texts: ListPageTexts = filtered ? { ...TEXTS, empty: { ...TEXTS.empty, noneLine: NO_MATCH } } : TEXTS;
  const select = (key: keyof Filters, label: string, all: string, field: keyof EquationLabel) => (
    <Grid size={{ xs: 12, md: 4 }}>
      <SelectInput
        size="small"
        field={{ value: filters[key], onChange: (v) => setFilters((f) => ({ ...f, [key]: v })) }}
        label={label}
        options={[{ value: '', label: all }, ...distinct(list.rows, field)]}
      />
    </Grid>
  );
  const resetAll = () => {
    setFilters(NO_FILTERS);
    list.resetSearch();
  };

  return (
    <ListPage
      list={{ ...list, resetSearch: resetAll }}
      guard={Perm.VIEW_LABEL}
      texts={texts}
      columns={columns}
      rowKey={(r) => displayText(r.label_id, '')}
      add={{ label: 'Add New Label', firstLabel: 'Create First Label', access: Perm.SETTING_LABEL, onAdd: () => void navigate('/label/add') }}
      aboveTable={
        <Grid container spacing={2} sx={{ mb: 2 }}>
          {select('database', 'Database', 'All Databases', 'database_name')}
          {select('table', 'Table', 'All Tables', 'table_name')}
          {select('column', 'Column', 'All Columns', 'column_name')}
        </Grid>
      }
      confirms={[del.confirm]}
    />
  );
}
