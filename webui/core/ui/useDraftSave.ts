// The save of a table edited in place: a copy that may not go yet is refused with a notice and
// nothing is sent; a copy the service took is kept by the owner and editing ends; a failed save
// (its notice shown) keeps the copy being edited.
import { useState } from 'react';
import type { AxiosResponse } from 'axios';
import { runWrite } from '../notices/runWrite.ts';
import type { WriteNotices } from '../notices/texts.ts';
import { notify } from './notify.tsx';
import type { RowsEditor } from './useRowsEditor.ts';

export interface DraftSaveOptions<Row> {
  /** The error notice while the copy may not be sent, else null. */
  refusal?(rows: Row[]): string | null;
  send(rows: Row[]): Promise<AxiosResponse<unknown>>;
  notices: WriteNotices;
  /** The copy the service took, before editing ends. */
  onSaved(rows: Row[]): void;
}

export interface DraftSave {
  saving: boolean;
  save(): Promise<void>;
}

export function useDraftSave<Row>(editor: RowsEditor<Row>, { refusal, send, notices, onSaved }: DraftSaveOptions<Row>): DraftSave {
  const [saving, setSaving] = useState(false);
  const save = async () => {
    const sent = editor.draft;
    const refused = refusal?.(sent) ?? null;
    if (refused !== null) {
      notify('error', refused);
      return;
    }
    setSaving(true);
    const result = await runWrite(() => send(sent), notices);
    setSaving(false);
    if (result.ok) {
      onSaved(sent);
      editor.finish();
    }
  };
  return { saving, save };
}
