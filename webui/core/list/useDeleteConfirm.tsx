// The delete of a list row: a confirmation naming the record, then one write through the list's
// controller (its notices, and the reload that follows a write).
import { useCallback, useEffect, useRef, type ReactNode } from 'react';
import type { AxiosResponse } from 'axios';
import DeleteIcon from '@mui/icons-material/Delete';
import type { PermissionId } from '../access/permissions.ts';
import type { WriteNotices } from '../notices/texts.ts';
import type { WriteResult } from '../services/envelope.ts';
import { IRREVERSIBLE_QUESTION, useConfirm, type ConfirmController, type ConfirmValue } from '../ui/confirm.tsx';
import { RowAction } from './RowAction.tsx';
import type { ListController } from './useListController.ts';

export interface DeleteTexts {
  /** The record-kind word of "You are about to delete the following solvent:". */
  kind: string;
  /** The bold labels and the row's values, such as "Solvent ID: ". */
  values: readonly ConfirmValue[];
  /** The button, such as "Delete Solvent". */
  actionLabel: string;
  /** Default "Confirm Deletion". */
  title?: string;
  /** Default "You are about to delete the following " + kind + ":". */
  intro?: string;
  /** Default "This action cannot be undone. Are you sure you want to proceed?". */
  question?: string;
  /** Drawn between the values and the question (a warning). */
  content?: ReactNode;
  /** Default "Cancel". */
  cancelLabel?: string;
}

export interface DeleteConfirmOptions<Row> {
  list: Pick<ListController<Row>, 'write'>;
  /** The service's delete call for the row. */
  call(row: Row): Promise<AxiosResponse<unknown>>;
  notices: WriteNotices;
  texts(row: Row): DeleteTexts;
  /** Keep the confirmation open after a failed delete (default: it closes). */
  keepOpenOnFailure?: boolean;
}

export interface DeleteController<Row> {
  /** Opens the confirmation for the row. */
  ask(row: Row): void;
  /** Draw it with `<ConfirmDialog controller={del.confirm} />` (or `ListPage`'s `confirms`). */
  confirm: ConfirmController;
}

/** Holds the row about to be deleted; the confirmation's button sends the one write. */
export function useDeleteConfirm<Row>(options: DeleteConfirmOptions<Row>): DeleteController<Row> {
  const confirm = useConfirm();
  const opts = useRef(options);
  useEffect(() => {
    opts.current = options;
  });
  const { ask: askConfirm } = confirm;
  const ask = useCallback(
    (row: Row) => {
      const { texts, list, call, notices, keepOpenOnFailure } = opts.current;
      const t = texts(row);
      askConfirm({
        title: t.title ?? 'Confirm Deletion',
        intro: t.intro ?? `You are about to delete the following ${t.kind}:`,
        values: t.values,
        content: t.content,
        question: t.question ?? IRREVERSIBLE_QUESTION,
        actionLabel: t.actionLabel,
        actionColor: 'error',
        cancelLabel: t.cancelLabel,
        onConfirm: async () => {
          const result: WriteResult = await list.write(() => call(row), notices);
          return keepOpenOnFailure && !result.ok ? false : undefined;
        },
      });
    },
    [askConfirm],
  );
  return { ask, confirm };
}

export interface DeleteRowButtonProps<Row> {
  del: DeleteController<Row>;
  row: Row;
  /** Such as "Delete Solvent". */
  label: string;
  access?: PermissionId;
  /** False leaves the tooltip out. */
  tooltip?: boolean;
}

/** The row's delete icon button; opens the confirmation. */
export function DeleteRowButton<Row>({ del, row, label, access, tooltip }: DeleteRowButtonProps<Row>) {
  return <RowAction label={label} icon={<DeleteIcon />} color="error" access={access} tooltip={tooltip} onClick={() => del.ask(row)} />;
}
