// The add or edit dialog of a list: its form, its rules, the confirmation and the one write.
import { useCallback, useEffect, useRef, useState } from 'react';
import type { AxiosResponse } from 'axios';
import type { ListController } from '../list/useListController.ts';
import type { WriteNotices } from '../notices/texts.ts';
import { runWrite } from '../notices/runWrite.ts';
import type { WriteResult } from '../services/envelope.ts';
import { useConfirm, type ConfirmController, type ConfirmRequest } from '../ui/confirm.tsx';
import { useForm, type FormController } from './binding.ts';
import type { FormRuleSet } from './rules.ts';

export interface RecordDialogOptions<Form, Row> {
  /** The values of a new record (and of a cleared dialog). */
  empty: Form;
  /** The values shown for a row (edit dialogs). */
  toForm?(row: Row): Form;
  rules?: FormRuleSet<Form>;
  /** The submit button's own condition (such as a non-empty name); `row` is null for a new record. */
  canSubmit?(values: Form, row: Row | null): boolean;
  /** The confirmation before the write; without it the dialog saves at once. */
  confirm?(values: Form, row: Row | null): Omit<ConfirmRequest, 'onConfirm'>;
  save(values: Form, row: Row | null): Promise<AxiosResponse<unknown>>;
  notices: WriteNotices;
  /** The list the write goes through (its spinner and reload); without it the dialog writes alone. */
  list?: Pick<ListController<Row>, 'write'>;
  /** Called after a successful write, once the dialog has closed. */
  onSaved?(result: WriteResult, values: Form, row: Row | null): void;
  /** The dialog stays open with its values after a successful write (it empties when opened again). */
  keepOpenAfterSave?: boolean;
  /** A failed write keeps the confirmation open too (default: only the dialog stays). */
  keepConfirmOnFailure?: boolean;
}

export interface RecordDialogController<Form, Row> {
  open: boolean;
  /** The row being edited; null for a new record. */
  row: Row | null;
  form: FormController<Form>;
  saving: boolean;
  submitEnabled: boolean;
  /** Opens with the empty values. */
  openNew(): void;
  /** Opens with the row's values. */
  openFor(row: Row): void;
  close(): void;
  /** Checks every rule, then confirms (or saves). */
  submit(): void;
  confirm: ConfirmController;
}

export function useRecordDialog<Form extends object, Row = unknown>(options: RecordDialogOptions<Form, Row>): RecordDialogController<Form, Row> {
  const opts = useRef(options);
  useEffect(() => {
    opts.current = options;
  });
  const form = useForm<Form>(options.empty, options.rules);
  const [open, setOpen] = useState(false);
  const [row, setRow] = useState<Row | null>(null);
  const [saving, setSaving] = useState(false);
  const confirm = useConfirm();
  const { reset } = form;

  const openNew = useCallback(() => {
    reset(opts.current.empty);
    setRow(null);
    setOpen(true);
  }, [reset]);
  const openFor = useCallback(
    (next: Row) => {
      const { toForm, empty } = opts.current;
      reset(toForm ? toForm(next) : empty);
      setRow(next);
      setOpen(true);
    },
    [reset],
  );
  const close = useCallback(() => {
    setOpen(false);
    confirm.close();
  }, [confirm]);

  const write = async (values: Form, target: Row | null) => {
    const { save, notices, list, onSaved } = opts.current;
    setSaving(true);
    const call = () => save(values, target);
    const result = list ? await list.write(call, notices) : await runWrite(call, notices);
    setSaving(false);
    if (result.ok) {
      if (!opts.current.keepOpenAfterSave) {
        setOpen(false);
        reset(opts.current.empty);
      }
      onSaved?.(result, values, target);
    }
    return !result.ok && opts.current.keepConfirmOnFailure ? false : undefined;
  };

  const submitEnabled = !saving && (options.canSubmit ? options.canSubmit(form.values, row) : true);
  return {
    open,
    row,
    form,
    saving,
    submitEnabled,
    openNew,
    openFor,
    close,
    submit: () => {
      if (!submitEnabled || !form.rules.checkAll()) return;
      const values = form.values;
      const target = row;
      const ask = opts.current.confirm;
      if (!ask) {
        void write(values, target);
        return;
      }
      confirm.ask({ ...ask(values, target), onConfirm: () => write(values, target) });
    },
    confirm,
  };
}
