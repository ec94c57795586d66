import { useCallback, useEffect, useRef, useState } from 'react';
import { useConfirm, type ConfirmController, type ConfirmRequest } from '../ui/confirm.tsx';
import { useDebouncedAction } from '../ui/debounce.ts';
import { useLatestRead } from '../ui/useLatestRead.ts';
import { notify } from '../ui/notify.tsx';
import type { AxiosResponse } from 'axios';
import { readOne, type WriteResult } from '../services/envelope.ts';
import type { OneNotices, WriteNotices } from '../notices/texts.ts';
import { runWrite } from '../notices/runWrite.ts';
import { formChanged } from './formChanged.ts';

export type { OneNotices } from '../notices/texts.ts';

export interface DetailCardOptions<Rec, Form extends object> {
  load(): Promise<AxiosResponse<unknown>>;
  /** The record of a successful answer whose lists stand beside `error` rather than in `data`. */
  recordOf?(body: unknown): Rec | null;
  /** The editable fields of a loaded record; also the copy changes are measured against. */
  toForm(record: Rec): Form;
  notices: OneNotices;
  save?(form: Form, record: Rec): Promise<AxiosResponse<unknown>>;
  saveNotices?: WriteNotices;
  /** The confirmation shown before saving; without it the card saves at once. */
  confirmSave?(form: Form, record: Rec): Omit<ConfirmRequest, 'onConfirm'>;
  /** "Save Changes" needs a changed field (default true). */
  requireChange?: boolean;
  /** Extra rule for "Save Changes", such as a required name. */
  canSave?(form: Form): boolean;
  /** Read the record again after a failed save too. */
  reloadAfterFailedSave?: boolean;
  /** A failed save also leaves edit mode (the card then shows what is stored). */
  viewAfterFailedSave?: boolean;
  /** Read the record again after a successful save (default true); false keeps what was sent as the loaded values. */
  reloadAfterSave?: boolean;
  /** Read the record when the screen starts (default true). */
  autoLoad?: boolean;
  /** "Cancel" reads the record again (default true); false only leaves edit mode, the edits stay on screen. */
  reloadOnCancel?: boolean;
  onLoaded?(record: Rec): void;
  /** Runs when "Save Changes" is pressed (the screen's rules, showing their messages); false stops the save. */
  checkBeforeSave?(form: Form): boolean;
  /** After a successful save (a screen that leaves for its list). */
  onSaved?(record: Rec): void;
  /** A refused save keeps the confirmation open (default: it closes, the form stays as edited). */
  keepConfirmOnFailure?: boolean;
}

export type DetailMode = 'view' | 'edit';

export interface DetailCardController<Rec, Form extends object> {
  record: Rec | null;
  form: Form | null;
  mode: DetailMode;
  editing: boolean;
  changed: boolean;
  saveEnabled: boolean;
  loading: boolean;
  saving: boolean;
  setField<K extends keyof Form>(key: K, value: Form[K]): void;
  setForm(update: (form: Form) => Form): void;
  startEdit(): void;
  /** Leaves edit mode and reads the record again (unless `reloadOnCancel` is false). */
  cancelEdit(): void;
  reload(): void;
  /** "Save Changes": asks for confirmation first when the card has one. */
  requestSave(): void;
  confirm: ConfirmController;
}

export function useDetailCard<Rec, Form extends object>(
  options: DetailCardOptions<Rec, Form>,
): DetailCardController<Rec, Form> {
  const [record, setRecord] = useState<Rec | null>(null);
  const [form, setFormState] = useState<Form | null>(null);
  const [loaded, setLoaded] = useState<Form | null>(null);
  const [mode, setMode] = useState<DetailMode>('view');
  const [loading, setLoading] = useState(false);
  const [saving, setSaving] = useState(false);
  const confirm = useConfirm();

  const opts = useRef(options);
  useEffect(() => {
    opts.current = options;
  });
  const latest = useLatestRead();

  const read = useCallback(async () => {
    const id = latest.begin();
    const { load, toForm, notices, onLoaded } = opts.current;
    setLoading(true);
    let call: Promise<AxiosResponse<unknown>>;
    try {
      call = load();
    } catch (error) {
      call = Promise.reject(error);
    }
    const answer = await readOne<Rec>(call, notices);
    const { recordOf } = opts.current;
    const result = recordOf && answer.ok ? { ...answer, value: recordOf(answer.body) as Rec } : answer;
    if (!latest.isCurrent(id)) return;
    setLoading(false);
    // An answer with code 0 but no record has nothing to show or edit.
    if (result.ok && result.value == null) {
      notify('error', notices.serverError);
      return;
    }
    if (result.notice) notify(result.notice.kind, result.notice.text);
    if (!result.ok) return;
    const fields = toForm(result.value);
    setRecord(result.value);
    setFormState(fields);
    setLoaded(fields);
    onLoaded?.(result.value);
  }, []);
  const reload = useDebouncedAction(read);

  useEffect(() => {
    if (opts.current.autoLoad ?? true) reload();
  }, [reload]);

  const doSave = useCallback(
    async (fields: Form, rec: Rec): Promise<WriteResult | undefined> => {
      const { save, saveNotices } = opts.current;
      if (!save || !saveNotices) return undefined;
      setSaving(true);
      const outcome = await runWrite(() => save(fields, rec), saveNotices);
      if (!latest.isMounted()) return outcome;
      setSaving(false);
      if (outcome.ok) {
        opts.current.onSaved?.(rec);
        setMode('view');
        if (opts.current.reloadAfterSave === false) setLoaded(fields);
        else reload();
      } else {
        if (opts.current.viewAfterFailedSave) setMode('view');
        if (opts.current.reloadAfterFailedSave) reload();
      }
      return outcome;
    },
    [reload],
  );
  const debouncedSave = useDebouncedAction(doSave);

  const changed = form !== null && formChanged(form, loaded);
  const editing = mode === 'edit';
  const valid = form !== null && (options.canSave ? options.canSave(form) : true);
  const saveEnabled = editing && valid && !saving && (options.requireChange === false || changed);

  return {
    record,
    form,
    mode,
    editing,
    changed,
    saveEnabled,
    loading,
    saving,
    setField: (key, value) => setFormState((f) => (f ? { ...f, [key]: value } : f)),
    setForm: (update) => setFormState((f) => (f ? update(f) : f)),
    startEdit: () => setMode('edit'),
    cancelEdit: () => {
      setMode('view');
      if (opts.current.reloadOnCancel === false) return;
      // The loaded copy comes back at once: a reload that fails must not leave cancelled edits
      // on screen as if they were stored.
      setFormState(loaded);
      reload();
    },
    reload,
    requestSave: () => {
      if (!form || !record || !saveEnabled) return;
      const { confirmSave, checkBeforeSave } = opts.current;
      if (checkBeforeSave && !checkBeforeSave(form)) return;
      if (!confirmSave) {
        debouncedSave(form, record);
        return;
      }
      const fields = form;
      const rec = record;
      // The confirmation's button makes the call itself, so it is not debounced again.
      confirm.ask({
        ...confirmSave(fields, rec),
        onConfirm: async () => {
          const outcome = await doSave(fields, rec);
          return outcome && !outcome.ok && opts.current.keepConfirmOnFailure ? false : undefined;
        },
      });
    },
    confirm,
  };
}
