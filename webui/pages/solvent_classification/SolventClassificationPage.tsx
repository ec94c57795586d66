// Solvent classifications: one screen that lists, adds, changes and deletes them in dialogs.
import { Box, Chip, Typography } from '@mui/material';
import EditIcon from '@mui/icons-material/Edit';
import { hasAccess } from '../../core/access/hasAccess.ts';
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
  type ListPageTexts,
} from '../../core/list/index.ts';
import type { WriteNotices } from '../../core/notices/index.ts';
import { SolventService, type SolventClassification } from '../../core/services/SolventService.ts';
import { SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { displayText, fieldText } from '../../core/ui/displayText.ts';
import { PageSizes } from '../../core/ui/paging.ts';

const TEXTS: ListPageTexts = {
  title: 'Solvent Classification',
  description: 'Manage and configure solvent classification and categories',
  searchPlaceholder: 'Search by Classification ID or Name...',
  plural: 'classifications',
  spinnerTitle: 'Loading Solvent Classification...',
  empty: { title: 'No Classifications Found', noneLine: 'No solvent classifications available in the system' },
};

const READ = readNotices('solvent classification', {
  notFound: 'Solvent Classification not found',
  networkError: 'Failed to get data solvent classification',
});

/** "Success add solvent classification", "Server error: Failed to add solvent classification", ... */
const writeTexts = (verb: string): WriteNotices => ({
  success: `Success ${verb} solvent classification`,
  serverError: `Server error: Failed to ${verb} solvent classification`,
  networkError: `Network error: Failed to ${verb} solvent classification`,
  failureFrom: 'data',
});

type Form = { solvent_classification_name: string };
const EMPTY: Form = { solvent_classification_name: '' };
const named = (v: Form) => v.solvent_classification_name.trim() !== '';
const userId = () => sessionStore.getItem(SessionKey.userId) ?? '';

export default function SolventClassificationPage() {
  const list = useListController<SolventClassification>({
    load: (q) => SolventService.getSolventClassification<SolventClassification>(q.keyword, { page: q.page, limit: q.limit }),
    notices: READ,
    pageSizes: PageSizes.tens,
  });
  const add = useRecordDialog<Form, SolventClassification>({
    empty: EMPTY,
    list,
    canSubmit: named,
    save: (v) => SolventService.addSolventClassification({ solvent_classification_name: v.solvent_classification_name, user_id: userId() }),
    notices: writeTexts('add'),
    confirm: (v) => ({
      title: 'Confirm Classification Creation',
      intro: 'You are about to create a new solvent classification with the following details:',
      values: [{ label: 'Classification Name: ', value: v.solvent_classification_name }],
      question: 'Are you sure you want to create this classification?',
      actionLabel: 'Confirm',
    }),
  });
  const edit = useRecordDialog<Form, SolventClassification>({
    empty: EMPTY,
    toForm: (row) => ({ solvent_classification_name: fieldText(row.solvent_classification_name) }),
    list,
    canSubmit: named,
    save: (v, row) =>
      SolventService.editSolventClassification({
        solvent_classification_id: fieldText(row?.solvent_classification_id),
        solvent_classification_name: v.solvent_classification_name,
        user_id: userId(),
      }),
    notices: writeTexts('edit'),
    confirm: (v, row) => ({
      title: 'Update Classification',
      intro: 'You are about to update solvent classification:',
      content: (
        <Box sx={{ display: 'flex', flexDirection: 'column', gap: 1 }}>
          <Box sx={{ display: 'flex', alignItems: 'center', gap: 1 }}>
            <Typography>Current Name:</Typography>
            <Chip label={displayText(row?.solvent_classification_name)} />
          </Box>
          <Box sx={{ display: 'flex', alignItems: 'center', gap: 1 }}>
            <Typography>New Name:</Typography>
            <Chip color="primary" label={displayText(v.solvent_classification_name)} />
          </Box>
        </Box>
      ),
      question: 'This will update the classification name permanently.',
      actionLabel: 'Update',
    }),
  });
  const del = useDeleteConfirm<SolventClassification>({
    list,
    call: (row) => SolventService.deleteSolventClassification({ solvent_classification_id: row.solvent_classification_id }),
    notices: writeTexts('delete'),
    texts: (row) => ({
      kind: 'solvent classification',
      actionLabel: 'Delete Classification',
      values: [
        { label: 'Classification ID: ', value: row.solvent_classification_id },
        { label: 'Classification Name: ', value: row.solvent_classification_name },
      ],
    }),
  });
  const mayEdit = hasAccess(Perm.EDIT_MSOLVENTCLASSIFICATION);

  return (
    <ListPage
      list={list}
      guard={Perm.VIEW_MSOLVENTCLASSIFICATION}
      texts={TEXTS}
      rowKey={(row) => displayText(row.solvent_classification_id)}
      add={{ label: 'Add Classification', firstLabel: 'Add Classification', access: Perm.ADD_MSOLVENTCLASSIFICATION, onAdd: add.openNew }}
      confirms={[del.confirm]}
      columns={[
        col<SolventClassification>('solvent_classification_id', 'Classification ID', (id) => <ValueChip value={id} />),
        col<SolventClassification>('solvent_classification_name', 'Classification Name'),
        actionsCol<SolventClassification>((row) => (
          <>
            <RowAction label="Edit Classification" icon={<EditIcon />} onClick={() => edit.openFor(row)} />
            <DeleteRowButton del={del} row={row} label="Delete Classification" access={Perm.DELETE_MSOLVENTCLASSIFICATION} />
          </>
        )),
      ]}
    >
      <RecordDialog dialog={add} title="Add Solvent Classification" subtitle="Create a new solvent classification" submitLabel="Create Classification">
        <TextInput field={add.form.field('solvent_classification_name')} label="Classification Name *" placeholder="Enter classification name" upperCase />
      </RecordDialog>
      <RecordDialog dialog={edit} title="Solvent Classification Details" submitLabel="Update Classification" locked={!mayEdit}>
        <TextInput field={edit.form.field('solvent_classification_name')} label="Classification Name *" upperCase locked={!mayEdit} />
      </RecordDialog>
    </ListPage>
  );
}
