// "Auto Filter Settings": the factory's filter capacity, sensor positions and the female and male
// filter coordinates, each edited as digits on a copy.
import { useState, type ReactNode } from 'react';
import { Alert, Box, Button, Chip } from '@mui/material';
import { runWrite } from '../../core/notices/runWrite.ts';
import type { WriteNotices } from '../../core/notices/texts.ts';
import { DissolutionSettingService } from '../../core/services/DissolutionSettingService.ts';
import { CellInput } from '../../core/ui/CellInput.tsx';
import { RowsTable } from '../../core/ui/RowsTable.tsx';
import { AutoFilterHeading } from '../../domain/setting/AutoFilterHeading.tsx';
import { ResetDialog, useCalibrationReset, type CalibrationKeys } from '../../domain/factory/index.ts';
import { digitsOnly, filterSaveKind, type FilterKey, type FilterLoad, type FilterValues } from './dissolutionCalibration.ts';

const SAVE: WriteNotices = {
  success: 'Auto filter settings saved successfully',
  successFrom: 'none',
  serverError: 'Failed to save auto filter settings',
  networkError: 'Failed to save auto filter settings',
  failureFrom: 'error',
};
const RESET: WriteNotices = {
  success: 'Auto Filter settings reset successfully',
  successFrom: 'none',
  serverError: 'Failed to reset Auto Filter settings',
  networkError: 'Failed to reset Auto Filter settings',
  failureFrom: 'error',
};

const LABELS: Record<FilterKey, string> = {
  total_capacity: 'Total Capacity',
  top_sensor_position: 'Top Sensor Position',
  bottom_sensor_position: 'Bottom Sensor Position',
  start_female_filter_position: 'Female Start Coordinate',
  end_female_filter_position: 'Female End Coordinate',
  start_male_filter_position: 'Male Start Coordinate',
  end_male_filter_position: 'Male End Coordinate',
};

const FILTER_ROWS = [
  { order: '1', type: 'Female', start: 'start_female_filter_position', end: 'end_female_filter_position' },
  { order: '2', type: 'Male', start: 'start_male_filter_position', end: 'end_male_filter_position' },
] as const;

export interface AutoFilterTabProps {
  keys: CalibrationKeys;
  /** The values as loaded, and whether the factory has its record. */
  load: FilterLoad;
  /** The dissolution settings table has rows. */
  hasSetting: boolean;
  canEdit: boolean;
  onSaved(values: FilterValues): void;
  /** After a reset the service took. */
  onReset(): void;
}

export function AutoFilterTab({ keys, load, hasSetting, canEdit, onSaved, onReset }: AutoFilterTabProps) {
  const [draft, setDraft] = useState<FilterValues | null>(null);
  const [saving, setSaving] = useState(false);
  const { values } = load;
  const editing = draft !== null;
  const reset = useCalibrationReset({
    call: () => DissolutionSettingService.resetAutoFilter({ factory_id: keys.factoryId, factory_classification_id: keys.classificationId, user_id: keys.userId }),
    notices: RESET,
    onDone: onReset,
  });

  const save = async (sent: FilterValues) => {
    setSaving(true);
    const body = { factory_id: keys.factoryId, ...sent, user_id: keys.userId };
    const result = await runWrite(
      () => (filterSaveKind(load) === 'edit' ? DissolutionSettingService.editAutoFilterCalibration(body) : DissolutionSettingService.saveAutoFilterCalibration(body)),
      SAVE,
    );
    setSaving(false);
    if (result.ok) {
      onSaved(sent);
      setDraft(null);
    }
  };

  const cell = (key: FilterKey, view: (v: string) => ReactNode) =>
    draft ? (
      <CellInput label={LABELS[key]} value={draft[key]} width={140} onChange={(v) => digitsOnly(v) && setDraft((d) => (d ? { ...d, [key]: v } : d))} />
    ) : (
      view(values[key])
    );
  const plain = (v: string) => v || '0';
  const chip = (v: string) => (v ? <Chip size="small" color="primary" label={v} /> : 'Not set');

  return (
    <Box>
      <AutoFilterHeading
        actions={
          canEdit && (
            <Box sx={{ display: 'flex', gap: 1 }}>
              {editing ? (
                <>
                  <Button variant="outlined" onClick={() => setDraft(null)} disabled={saving}>
                    CANCEL
                  </Button>
                  <Button variant="contained" onClick={() => void save(draft)} disabled={saving}>
                    {saving ? 'SAVING...' : 'SAVE'}
                  </Button>
                </>
              ) : (
                <>
                  <Button variant="outlined" color="error" onClick={reset.show}>
                    RESET
                  </Button>
                  <Button variant="contained" disabled={!hasSetting} onClick={() => setDraft({ ...values })}>
                    EDIT
                  </Button>
                </>
              )}
            </Box>
          )
        }
      />
      {editing && (
        <Alert severity="info" sx={{ mb: 2 }}>
          Please fill all fields before saving. All fields are required.
        </Alert>
      )}
      <RowsTable
        label="Filter capacity and sensors"
        rows={['capacity']}
        rowKey={(r) => r}
        columns={[
          { id: 'total_capacity', label: 'Total Capacity', render: () => cell('total_capacity', plain) },
          { id: 'top_sensor_position', label: 'Top Sensor Position', render: () => cell('top_sensor_position', plain) },
          { id: 'bottom_sensor_position', label: 'Bottom Sensor Position', render: () => cell('bottom_sensor_position', plain) },
        ]}
      />
      <Box sx={{ mt: 2 }}>
        <RowsTable
          label="Filter coordinates"
          rows={FILTER_ROWS}
          rowKey={(r) => r.order}
          columns={[
            { id: 'order', label: 'Order Num', render: (r) => r.order },
            { id: 'type', label: 'Type', render: (r) => <Chip size="small" label={r.type} /> },
            { id: 'start', label: 'Start Coordinate', render: (r) => cell(r.start, chip) },
            { id: 'end', label: 'End Coordinate', render: (r) => cell(r.end, chip) },
          ]}
        />
      </Box>
      <ResetDialog reset={reset} texts={{ lead: 'Are you sure to reset', term: 'Auto Filter', tail: 'setting now? This cannot be undone.' }} />
    </Box>
  );
}
