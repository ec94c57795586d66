// A factory's HPLC calibration: the analyse and cleaning encoder coordinates of every column
// position of its classification's setting.
import { useCallback, useEffect, useState } from 'react';
import { Button, Chip, Typography } from '@mui/material';
import type { WriteNotices } from '../../core/notices/texts.ts';
import { readList, readOne } from '../../core/services/envelope.ts';
import { HplcSettingService } from '../../core/services/HplcSettingService.ts';
import { CellInput } from '../../core/ui/CellInput.tsx';
import { useDebouncedAction } from '../../core/ui/debounce.ts';
import { fieldText } from '../../core/ui/displayText.ts';
import { EditableTableCard, type EditableColumn } from '../../core/ui/EditableTableCard.tsx';
import { notify } from '../../core/ui/notify.tsx';
import { useLatestRead } from '../../core/ui/useLatestRead.ts';
import { useDraftSave } from '../../core/ui/useDraftSave.ts';
import { useRowsEditor } from '../../core/ui/useRowsEditor.ts';
import {
  CalibrationFrame,
  CalibrationGuard,
  canCalibrate,
  readCalibrationKeys,
  resetOwner,
  ResetDialog,
  sharedResetNotices,
  useCalibrationReset,
} from '../../domain/factory/index.ts';
import { coordinateView, hplcBody, hplcComplete, hplcRows, isEmptyCoordinate, takeSetting, type Coordinate, type HplcRow } from './hplcCalibration.ts';

const CARD = 'Absolute Encoder (Column Positions)';
const SAVE: WriteNotices = {
  success: 'All encoder coordinates saved successfully',
  successFrom: 'none',
  serverError: 'Failed to save positions',
  networkError: 'Failed to save absolute encoder coordinates',
  failureFrom: 'error',
};
const POSITIONS = { networkError: 'Failed to load encoder positions', serverError: 'Failed to load encoder positions' };

export default function HplcCalibrationPage() {
  return (
    <CalibrationGuard>
      <HplcCalibration />
    </CalibrationGuard>
  );
}

function HplcCalibration() {
  const [keys] = useState(readCalibrationKeys);
  const canEdit = canCalibrate();
  const [rows, setRows] = useState<HplcRow[]>([]);
  // The setting's column count; null while there is no setting.
  const [total, setTotal] = useState<number | null>(null);
  const [loading, setLoading] = useState(false);
  const editor = useRowsEditor<HplcRow>();
  const latest = useLatestRead();

  const read = useCallback(async () => {
    const ticket = latest.begin();
    setLoading(true);
    const setting = takeSetting(await readOne(HplcSettingService.getHPLCSettingByID(keys.classificationId, '', { page: 0, limit: 10 })), 'Failed to get data HPLC port');
    if (!latest.isCurrent(ticket)) return;
    if (setting.setting === null) {
      setTotal(null);
      setRows([]);
      setLoading(false);
      notify('error', setting.error);
      return;
    }
    setTotal(setting.total);
    let next: HplcRow[] = [];
    if (setting.total > 0) {
      const stored = await readList<unknown>(HplcSettingService.getCalibrationHPLC(keys.classificationId, keys.factoryId, keys.companyId), POSITIONS);
      if (!latest.isCurrent(ticket)) return;
      if (stored.outcome === 'network' || stored.outcome === 'serverError') notify('error', 'Failed to load encoder positions');
      next = hplcRows(setting.total, stored.rows);
    }
    setRows(next);
    setLoading(false);
    notify('success', 'Success get data HPLC port');
  }, [keys, latest]);
  const load = useDebouncedAction(read);
  useEffect(() => {
    load();
  }, [load]);

  const reset = useCalibrationReset({
    call: () => HplcSettingService.resetAbsoluteEncoder(resetOwner(keys)),
    notices: sharedResetNotices(keys.userRole),
    onDone: () => {
      editor.cancel();
      load();
    },
  });

  const { saving, save } = useDraftSave(editor, {
    refusal: (sent) => (hplcComplete(sent) ? null : 'Please fill all encoder coordinates'),
    send: (sent) => HplcSettingService.saveCalibrationHPLC(hplcBody(sent, keys)),
    notices: SAVE,
    onSaved: setRows,
  });

  const coordinate = (key: Coordinate, label: string): EditableColumn<HplcRow> => ({
    id: key,
    label,
    view: (r) => coordinateView(r[key]),
    edit: (r, _, set) => (
      <CellInput label={`${label} ${r.column_num}`} value={fieldText(r[key])} number={{}} invalid={isEmptyCoordinate(r[key])} width={140} onChange={(v) => set((row) => ({ ...row, [key]: v }))} />
    ),
  });

  return (
    <CalibrationFrame keys={keys} title={`${keys.processTypeName} CALIBRATION`} subtitle="Configure HPLC absolute encoder positions and column coordinates" busy={loading || reset.running}>
      <EditableTableCard<HplcRow>
        title={CARD}
        subtitle="Configure column analyze and cleaning coordinate positions"
        label="Encoder positions"
        editor={editor}
        rows={rows}
        rowKey={(r) => r.column_num}
        canEdit={canEdit}
        editLabel="EDIT ENCODER"
        onEdit={() => editor.start(rows)}
        actions={
          canEdit &&
          !editor.editing && (
            <Button variant="outlined" color="error" onClick={reset.show}>
              RESET ENCODER
            </Button>
          )
        }
        hint="Please fill all coordinate positions before saving. All fields are required."
        cancelLabel="CANCEL"
        saveLabel="SAVE ENCODER"
        savingLabel="SAVING..."
        saving={saving}
        onSave={() => void save()}
        empty={
          <>
            <Typography>No columns configured</Typography>
            <Typography variant="body2" color="text.secondary">
              {`Total columns available: ${total ?? 0}`}
            </Typography>
          </>
        }
        columns={[
          { id: 'order', label: 'Order Num', view: (r) => <Chip size="small" label={r.order_num} /> },
          { id: 'column', label: 'Column Num', view: (r) => <Chip size="small" color="primary" label={r.column_num} /> },
          coordinate('analyze_coordinate_position', 'Analyze Position'),
          coordinate('cleaning_coordinate_position', 'Cleaning Position'),
        ]}
      />
      <ResetDialog reset={reset} texts={{ lead: 'Are you sure to reset', term: CARD, tail: 'setting now? This cannot be undone.' }} />
    </CalibrationFrame>
  );
}
