// "Dissolution Revolver Position": the coordinate of every revolver hole.
import { useEffect, useState } from 'react';
import { useRowsRead } from '../../core/list/useRowsRead.ts';
import type { WriteNotices } from '../../core/notices/texts.ts';
import { DissolutionSettingService, type RevolverPosition } from '../../core/services/DissolutionSettingService.ts';
import { CellInput } from '../../core/ui/CellInput.tsx';
import { fieldText } from '../../core/ui/displayText.ts';
import { EditableTableCard } from '../../core/ui/EditableTableCard.tsx';
import { useBusyReport } from '../../core/ui/useBusyReport.ts';
import { useDraftSave } from '../../core/ui/useDraftSave.ts';
import { useRowsEditor } from '../../core/ui/useRowsEditor.ts';
import { blankRevolverRows, revolverBody, revolverComplete, revolverRows, type RevolverRow } from './dissolutionRules.ts';

const SAVE: WriteNotices = { success: 'Revolver positions saved successfully', serverError: 'Failed to save revolver positions', networkError: 'Failed to save revolver positions', failureFrom: 'error', successFrom: 'none' };

export interface RevolverTabProps {
  classificationId: string;
  masterId: string;
  holes: number;
  canEdit: boolean;
  onBusy(busy: boolean): void;
}

export function RevolverTab({ classificationId, masterId, holes, canEdit, onBusy }: RevolverTabProps) {
  const [rows, setRows] = useState<RevolverRow[]>(() => blankRevolverRows(holes));
  const read = useRowsRead<RevolverPosition>({
    // Every hole at once: a page of ten would show the holes behind it as never set.
    load: () => DissolutionSettingService.getRevolverPositions(classificationId, masterId, '', { page: 0, limit: Math.max(10, holes) }),
    notices: { networkError: 'Failed to fetch revolver positions' },
    shape: 'errorMessage',
    autoLoad: false,
    onRead: (r) => setRows(r.outcome === 'ok' ? revolverRows(r.rows, holes) : blankRevolverRows(holes)),
  });
  const { reload } = read;
  useEffect(() => {
    setRows(blankRevolverRows(holes));
    if (masterId) reload();
  }, [masterId, holes, reload]);
  const editor = useRowsEditor<RevolverRow>();
  const { saving, save } = useDraftSave(editor, {
    refusal: (sent) => (revolverComplete(sent) ? null : 'Please fill all coordinate positions'),
    send: (sent) => DissolutionSettingService.saveRevolverPositions({ factory_classification_id: classificationId, master_id: masterId, revolver_positions: revolverBody(sent) }),
    notices: SAVE,
    onSaved: setRows,
  });
  useBusyReport(onBusy, read.loading || saving);

  return (
    <EditableTableCard<RevolverRow>
      title="Dissolution Revolver Position"
      subtitle="Configure revolver hole positions and coordinates"
      label="Revolver positions"
      editor={editor}
      rows={rows}
      rowKey={(r) => String(r.hole_number)}
      canEdit={canEdit}
      editLabel="Edit Positions"
      editDisabled={!masterId}
      onEdit={() => editor.start(rows)}
      hint="Please fill all coordinate positions before saving."
      saveLabel="Save Positions"
      saving={saving}
      onSave={() => void save()}
      columns={[
        { id: 'hole', label: 'Holes Number', view: (r) => r.hole_number },
        {
          id: 'coordinate',
          label: 'Coordinate Position',
          view: (r) => fieldText(r.coordinate_position) || 'Not set',
          edit: (r, _, set) => (
            <CellInput
              label={`Coordinate Position of hole ${r.hole_number}`}
              value={r.coordinate_position}
              number={{}}
              width={160}
              onChange={(v) => set((row) => ({ ...row, coordinate_position: v }))}
            />
          ),
        },
      ]}
    />
  );
}
