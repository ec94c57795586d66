// The factory classification list: search, paged table, add and delete.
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
  ValueChip,
  type ListPageTexts,
  type WriteNotices,
} from '../../core/list/index.ts';
import { FactoryClassificationService, type ClassificationRow } from '../../core/services/FactoryClassificationService.ts';
import { FactoryKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { PageSizes } from '../../core/ui/paging.ts';

const TEXTS: ListPageTexts = {
  title: 'Factory Classifications',
  description: 'Manage and organize your factory classifications',
  searchPlaceholder: 'Search by Classification ID or Name...',
  plural: 'classifications',
  spinnerTitle: 'Loading...',
  empty: {
    title: 'No Factory Classifications Found',
    keywordLine: 'Try adjusting your search criteria',
    noneLine: 'Get started by creating your first factory classification',
  },
};

const READ = readNotices('factory classification', { notFound: 'Factory classification not found' });

const DELETE: WriteNotices = {
  success: 'Success delete factory classification',
  serverError: 'Server error: Failed to delete factory classification',
  networkError: 'Network error: Failed to delete data factory classification',
  failureFrom: 'data',
};

export default function ClassificationListPage() {
  const navigate = useNavigate();
  const list = useListController<ClassificationRow>({
    load: (q) => FactoryClassificationService.getFactoriesClassification(q.keyword, { page: q.page, limit: q.limit }),
    notices: READ,
    pageSizes: PageSizes.tens,
  });
  const del = useDeleteConfirm<ClassificationRow>({
    list,
    call: (row) => FactoryClassificationService.deleteFactoryClassification({ classification_id: row.classification_id }),
    notices: DELETE,
    texts: (row) => ({
      kind: 'factory classification',
      title: 'Delete Confirmation',
      intro: 'Are you sure you want to delete this factory classification?',
      values: [
        { label: 'Classification ID:', value: row.classification_id },
        { label: 'Classification Name:', value: row.classification_name },
      ],
      question: 'This action cannot be undone and will permanently remove the classification.',
      actionLabel: 'Delete',
    }),
  });

  const open = (row: ClassificationRow) => {
    sessionStore.setItem(FactoryKey.classificationId, String(row.classification_id));
    sessionStore.setItem(FactoryKey.classificationName, String(row.classification_name));
    void navigate(`/factory_classification/${encodeURIComponent(String(row.classification_id))}`);
  };

  return (
    <ListPage
      guard={Perm.VIEW_FACTORYCLASSIFICATION}
      list={list}
      texts={TEXTS}
      rowKey={(row) => String(row.classification_id)}
      columns={[
        col<ClassificationRow>('classification_id', 'Classification ID', (id) => <ValueChip value={id} />),
        col<ClassificationRow>('classification_name', 'Classification Name'),
        actionsCol<ClassificationRow>((row) => (
          <>
            <RowAction label="View Details" icon={<VisibilityIcon />} access={Perm.VIEW_FACTORYCLASSIFICATION} onClick={() => open(row)} />
            <DeleteRowButton del={del} row={row} label="Delete Classification" access={Perm.SETTING_FACTORYCLASSIFICATION} />
          </>
        )),
      ]}
      add={{
        label: 'Add Classification',
        firstLabel: 'Create First Classification',
        access: Perm.SETTING_FACTORYCLASSIFICATION,
        onAdd: () => void navigate('/factory_classification/add'),
      }}
      confirms={[del.confirm]}
    />
  );
}
