// "Auto Filter Settings": capacity, level sensors and the female and male filter coordinates.
import { useEffect, useState } from 'react';
import { Alert, Box, Button, Card, CardContent, Chip, Typography } from '@mui/material';
import { useRowsRead } from '../../core/list/useRowsRead.ts';
import { runWrite } from '../../core/notices/runWrite.ts';
import type { WriteNotices } from '../../core/notices/texts.ts';
import { DissolutionSettingService } from '../../core/services/DissolutionSettingService.ts';
import { CellInput } from '../../core/ui/CellInput.tsx';
import { notify } from '../../core/ui/notify.tsx';
import { RowsTable } from '../../core/ui/RowsTable.tsx';
import { useBusyReport } from '../../core/ui/useBusyReport.ts';
import { AutoFilterHeading } from '../../domain/setting/AutoFilterHeading.tsx';
import { filterBody, filterComplete, filterForm, type FilterForm, type FilterKey } from './dissolutionRules.ts';

const SAVE: WriteNotices = { success: 'Auto filter settings saved successfully', serverError: 'Failed to save auto filter settings', networkError: 'Failed to save auto filter settings', failureFrom: 'error', successFrom: 'none' };

const LEVELS: [FilterKey, string][] = [
  ['total_capacity', 'Total Capacity'],
  ['top_sensor_position', 'Top Sensor Position'],
  ['bottom_sensor_position', 'Bottom Sensor Position'],
];
const ORDERS: { order: number; type: string; start: FilterKey; end: FilterKey }[] = [
  { order: 1, type: 'Female', start: 'start_female_filter_position', end: 'end_female_filter_position' },
  { order: 2, type: 'Male', start: 'start_male_filter_position', end: 'end_male_filter_position' },
];

export interface AutoFilterTabProps {
  classificationId: string;
  masterId: string;
  userId: string;
  canEdit: boolean;
  onBusy(busy: boolean): void;
}

export function AutoFilterTab({ classificationId, masterId, userId, canEdit, onBusy }: AutoFilterTabProps) {
  const [stored, setStored] = useState<FilterForm>(() => filterForm(null));
  const read = useRowsRead({
    load: () => DissolutionSettingService.getAutoFilter(classificationId, { page: 0, limit: 10 }),
    notices: { networkError: 'Failed to fetch auto filter settings' },
    autoLoad: false,
    onRead: (r) => setStored(filterForm(r.rows[0])),
  });
  const { reload } = read;
  useEffect(() => {
    if (classificationId && masterId) reload();
  }, [classificationId, masterId, reload]);
  const [draft, setDraft] = useState<FilterForm | null>(null);
  const [saving, setSaving] = useState(false);
  useBusyReport(onBusy, read.loading || saving);
  const shown = draft ?? stored;

  const value = (key: FilterKey, label: string) =>
    draft ? (
      <CellInput label={label} value={draft[key]} number={{}} width={140} onChange={(v) => setDraft((d) => (d ? { ...d, [key]: v } : d))} />
    ) : shown[key] !== '' ? (
      <Chip size="small" label={shown[key]} />
    ) : (
      'Not set'
    );

  const save = async () => {
    if (!draft) return;
    if (!filterComplete(draft)) {
      notify('error', 'Please fill all fields');
      return;
    }
    const sent = draft;
    const body = { factory_classification_id: classificationId, user_id: userId, ...filterBody(sent) };
    setSaving(true);
    // Inserted while no capacity is stored, edited afterwards.
    const result = await runWrite(() => (stored.total_capacity === '' ? DissolutionSettingService.saveAutoFilter(body) : DissolutionSettingService.editAutoFilter(body)), SAVE);
    setSaving(false);
    if (result.ok) {
      setStored(sent);
      setDraft(null);
    }
  };

  return (
    <Card sx={{ mb: 3 }}>
      <CardContent>
        <AutoFilterHeading
          actions={
            canEdit &&
            !draft && (
              <Button variant="contained" disabled={!masterId} onClick={() => setDraft({ ...stored })}>
                Edit Filter
              </Button>
            )
          }
        />
        {draft && (
          <Alert severity="warning" sx={{ mb: 2 }}>
            Please fill all fields before saving. All fields are required.
          </Alert>
        )}
        <Box sx={{ display: 'grid', gridTemplateColumns: 'repeat(3, 1fr)', gap: 2, mb: 2 }}>
          {LEVELS.map(([key, label]) => (
            <Box key={key}>
              <Typography variant="subtitle2">{label}</Typography>
              {value(key, label)}
            </Box>
          ))}
        </Box>
        <RowsTable
          label="Filter positions"
          rows={ORDERS}
          rowKey={(r) => String(r.order)}
          columns={[
            { id: 'order', label: 'Order Num', render: (r) => r.order },
            { id: 'type', label: 'Type', render: (r) => r.type },
            { id: 'start', label: 'Start Coordinate', render: (r) => value(r.start, `Start Coordinate ${r.type}`) },
            { id: 'end', label: 'End Coordinate', render: (r) => value(r.end, `End Coordinate ${r.type}`) },
          ]}
        />
        {draft && (
          <Box sx={{ display: 'flex', justifyContent: 'flex-end', gap: 1, mt: 2 }}>
            <Button variant="outlined" disabled={saving} onClick={() => setDraft(null)}>
              Cancel
            </Button>
            <Button variant="contained" disabled={saving} onClick={() => void save()}>
              Save Filter
            </Button>
          </Box>
        )}
      </CardContent>
    </Card>
  );
}
