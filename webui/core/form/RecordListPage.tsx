// A master list kept on one screen: the list page, one record dialog declared once for adding and
// changing (its fields, enabled rules, confirmations and save), and the delete confirmation.
// A refused save or delete keeps its dialogs open with what was typed.
import type { ReactNode } from 'react';
import type { AxiosResponse } from 'axios';
import EditIcon from '@mui/icons-material/Edit';
import type { PermissionId } from '../access/permissions.ts';
import { actionsCol } from '../list/columns.tsx';
import { ListPage, type ListColumn, type ListPageTexts } from '../list/ListPage.tsx';
import { RowAction } from '../list/RowAction.tsx';
import { DeleteRowButton, useDeleteConfirm, type DeleteTexts } from '../list/useDeleteConfirm.tsx';
import { useListController, type ListQuery } from '../list/useListController.ts';
import type { ReadNotices, WriteNotices } from '../notices/texts.ts';
import type { ListEnvelope } from '../services/envelope.ts';
import type { ConfirmRequest } from '../ui/confirm.tsx';
import type { FormController } from './binding.ts';
import { RecordDialog } from './RecordDialog.tsx';
import type { FormRuleSet } from './rules.ts';
import { useRecordDialog } from './useRecordDialog.ts';

export type RecordConfirm = Omit<ConfirmRequest, 'onConfirm'>;

export interface RecordDialogTexts<Row> {
  addTitle: string;
  addSubtitle?: ReactNode;
  editTitle: string;
  /** Such as "Update indicator: " and the id. */
  editSubtitle?(row: Row): ReactNode;
  /** The add dialog's button, such as "Create Indicator". */
  create: string;
  /** The edit dialog's button, such as "Update Indicator". */
  update: string;
}

/** The add and edit dialog of a master list: the same fields, its own rules per mode. */
export interface RecordDialogDeclaration<Row, Form> {
  empty: Form;
  toForm(row: Row): Form;
  rules?: FormRuleSet<Form>;
  texts: RecordDialogTexts<Row>;
  /** The add dialog's button is enabled. */
  canCreate(values: Form): boolean;
  /** The edit dialog's button is enabled; `loaded` are the row's values. */
  canUpdate(values: Form, loaded: Form): boolean;
  confirmCreate(values: Form): RecordConfirm;
  /** The edit's confirmation; without it the creation confirmation is shown for edits too. */
  confirmUpdate?(values: Form, row: Row): RecordConfirm;
  /** One save: `row` is null for a new record. */
  save(values: Form, row: Row | null): Promise<AxiosResponse<unknown>>;
  createNotices: WriteNotices;
  updateNotices: WriteNotices;
  /** Runs as a dialog opens (reads its suggestions). */
  onOpen?(row: Row | null): void;
  /** The fields, bound with `form.field(key)`; `row` is null in the add dialog. */
  fields(form: FormController<Form>, row: Row | null): ReactNode;
}

export interface RecordListRemove<Row> {
  /** The row button and the confirmation's button, such as "Delete Indicator". */
  label: string;
  call(row: Row): Promise<AxiosResponse<unknown>>;
  notices: WriteNotices;
  texts(row: Row): Omit<DeleteTexts, 'actionLabel'>;
}

export interface RecordListPageProps<Row, Form> {
  /** The VIEW_ id; the page leaves for /403 without it. */
  guard?: PermissionId;
  /** The SETTING_ id that shows the add buttons and the "Actions" column; without it everyone sees them. */
  setting?: PermissionId;
  texts: ListPageTexts;
  /** The data columns; the "Actions" column is added. */
  columns: readonly ListColumn<Row>[];
  rowKey(row: Row): string;
  load(query: ListQuery): Promise<AxiosResponse<ListEnvelope<Row>>>;
  notices: ReadNotices;
  pageSizes: readonly number[];
  /** The header's add button and the empty table's, such as "Add Indicator" and "Add First Indicator". */
  add: { label: string; firstLabel: string };
  /** The row's edit button, such as "Edit Indicator". */
  editLabel: string;
  dialog: RecordDialogDeclaration<Row, Form>;
  /** The row's delete; none for lists that keep every record. */
  remove?: RecordListRemove<Row>;
}

export function RecordListPage<Row, Form extends object>({
  guard,
  setting,
  texts,
  columns,
  rowKey,
  load,
  notices,
  pageSizes,
  add,
  editLabel,
  dialog,
  remove,
}: RecordListPageProps<Row, Form>) {
  const list = useListController<Row>({ load, notices, pageSizes });
  const creating = useRecordDialog<Form, Row>({
    empty: dialog.empty,
    rules: dialog.rules,
    list,
    canSubmit: (v) => dialog.canCreate(v),
    save: (v) => dialog.save(v, null),
    notices: dialog.createNotices,
    confirm: (v) => dialog.confirmCreate(v),
    keepConfirmOnFailure: true,
  });
  const editing = useRecordDialog<Form, Row>({
    empty: dialog.empty,
    toForm: dialog.toForm,
    rules: dialog.rules,
    list,
    canSubmit: (v, row) => row !== null && dialog.canUpdate(v, dialog.toForm(row)),
    save: (v, row) => dialog.save(v, row),
    notices: dialog.updateNotices,
    confirm: (v, row) => (row && dialog.confirmUpdate ? dialog.confirmUpdate(v, row) : dialog.confirmCreate(v)),
    keepConfirmOnFailure: true,
  });
  const del = useDeleteConfirm<Row>({
    list,
    call: (row) => (remove ? remove.call(row) : Promise.reject(new Error('no delete'))),
    notices: remove?.notices ?? {},
    texts: (row) => ({ ...remove!.texts(row), actionLabel: remove!.label }),
    keepOpenOnFailure: true,
  });
  const openNew = () => {
    dialog.onOpen?.(null);
    creating.openNew();
  };
  const openFor = (row: Row) => {
    dialog.onOpen?.(row);
    editing.openFor(row);
  };

  return (
    <ListPage
      list={list}
      guard={guard}
      texts={texts}
      rowKey={rowKey}
      add={{ label: add.label, firstLabel: add.firstLabel, access: setting, onAdd: openNew }}
      confirms={[del.confirm]}
      columns={[
        ...columns,
        actionsCol<Row>(
          (row) => (
            <>
              <RowAction label={editLabel} icon={<EditIcon />} onClick={() => openFor(row)} />
              {remove && <DeleteRowButton del={del} row={row} label={remove.label} />}
            </>
          ),
          { access: setting },
        ),
      ]}
    >
      <RecordDialog dialog={creating} title={dialog.texts.addTitle} subtitle={dialog.texts.addSubtitle} submitLabel={dialog.texts.create}>
        {dialog.fields(creating.form, null)}
      </RecordDialog>
      <RecordDialog
        dialog={editing}
        title={dialog.texts.editTitle}
        subtitle={editing.row && dialog.texts.editSubtitle?.(editing.row)}
        submitLabel={dialog.texts.update}
      >
        {dialog.fields(editing.form, editing.row)}
      </RecordDialog>
    </ListPage>
  );
}
