// "Absolute Encoder (Column Positions)": the analyse and cleaning coordinates of every position.
import { useEffect, useState } from 'react';
import { useRowsRead } from '../../core/list/useRowsRead.ts';
import type { WriteNotices } from '../../core/notices/texts.ts';
import { HplcSettingService, type HplcColumnPosition } from '../../core/services/HplcSettingService.ts';
import { CellInput } from '../../core/ui/CellInput.tsx';
import { EditableTableCard } from '../../core/ui/EditableTableCard.tsx';
import { useBusyReport } from '../../core/ui/useBusyReport.ts';
import { useDraftSave } from '../../core/ui/useDraftSave.ts';
import { useRowsEditor } from '../../core/ui/useRowsEditor.ts';
import { encoderBody, encoderRows, type EncoderRow } from './columnLayout.ts';

const SAVE: WriteNotices = {
  success: 'Encoder coordinates saved successfully',
  successFrom: 'none',
  serverError: 'Failed to save positions',
  networkError: 'Failed to save absolute encoder coordinates',
  failureFrom: 'error',
};

export interface EncoderCardProps {
  classificationId: string;
  total: number;
  canEdit: boolean;
  onBusy(busy: boolean): void;
}

export function EncoderCard({ classificationId, total, canEdit, onBusy }: EncoderCardProps) {
  const [rows, setRows] = useState<EncoderRow[]>(() => encoderRows(total, []));
  // Whether a layout is stored: the first save adds it, later ones update it.
  const [stored, setStored] = useState(false);
  const read = useRowsRead<HplcColumnPosition>({
    load: () => HplcSettingService.getColumnHPLCMappingPositions(classificationId),
    notices: { networkError: 'Failed to load encoder positions', serverError: 'Failed to load encoder positions', notFoundCase: true },
    autoLoad: false,
    onRead: (r) => {
      setRows(encoderRows(total, r.rows));
      setStored(r.outcome === 'ok' && r.rows.length > 0);
    },
  });
  const { reload } = read;
  useEffect(() => {
    setRows(encoderRows(total, []));
    if (total > 0) reload();
  }, [total, reload]);
  const editor = useRowsEditor<EncoderRow>();
  const { saving, save } = useDraftSave(editor, {
    send: (sent) => {
      const body = encoderBody(sent, classificationId);
      return stored ? HplcSettingService.updateColumnHPLCMappingPositions(body) : HplcSettingService.addColumnHPLCMappingPositions(body);
    },
    notices: SAVE,
    onSaved: (sent) => {
      setRows(sent.map((r) => ({ ...r, analyze_coordinate_position: r.analyze_coordinate_position || '0', cleaning_coordinate_position: r.cleaning_coordinate_position || '0' })));
      setStored(true);
    },
  });
  useBusyReport(onBusy, read.loading);

  const coordinate = (key: 'analyze_coordinate_position' | 'cleaning_coordinate_position', label: string) => ({
    id: key,
    label,
    view: (r: EncoderRow) => r[key],
    edit: (r: EncoderRow, _: number, set: (u: (row: EncoderRow) => EncoderRow) => void) => (
      <CellInput label={`${label} ${r.column_num}`} value={r[key]} number={{}} width={140} onChange={(v) => set((row) => ({ ...row, [key]: v }))} />
    ),
  });

  return (
    <EditableTableCard<EncoderRow>
      title="Absolute Encoder (Column Positions)"
      subtitle="Configure analyze and cleaning positions for each column"
      label="Encoder positions"
      editor={editor}
      rows={rows}
      rowKey={(r) => r.column_num}
      canEdit={canEdit}
      editLabel="Edit Encoder"
      onEdit={() => editor.start(rows)}
      hint="All encoder positions will default to 0 if left empty."
      hintSeverity="info"
      saveLabel="Save Encoder"
      savingLabel="Saving..."
      saving={saving}
      onSave={() => void save()}
      columns={[
        { id: 'order', label: 'Order Num', view: (r) => r.order_num },
        { id: 'column', label: 'Column Num', view: (r) => r.column_num },
        coordinate('analyze_coordinate_position', 'Analyze Position'),
        coordinate('cleaning_coordinate_position', 'Cleaning Position'),
      ]}
    />
  );
}
