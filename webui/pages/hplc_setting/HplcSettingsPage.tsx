// The HPLC settings of a classification: the process specification, the one setting, the column
// layout in column-type groups and the absolute-encoder coordinates of each position.
import { useCallback, useEffect, useState } from 'react';
import { Box, Button, Card, CardContent, Typography } from '@mui/material';
import { useNavigate } from 'react-router-dom';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm } from '../../core/access/permissions.ts';
import { usePageGuard } from '../../core/access/usePageGuard.ts';
import { useRowsRead } from '../../core/list/useRowsRead.ts';
import { readOne } from '../../core/services/envelope.ts';
import { HplcColumnPositionService } from '../../core/services/HplcColumnPositionService.ts';
import { HplcSettingService, type HplcSetting } from '../../core/services/HplcSettingService.ts';
import { useDebouncedAction } from '../../core/ui/debounce.ts';
import { notify } from '../../core/ui/notify.tsx';
import { RowsTable } from '../../core/ui/RowsTable.tsx';
import { useBusyParts } from '../../core/ui/useBusyParts.ts';
import { useLatestRead } from '../../core/ui/useLatestRead.ts';
import { HPLC_SETTING_COLUMNS } from '../../domain/setting/hplcSettingColumns.ts';
import { ProcessSpecificationCard } from '../../domain/setting/ProcessSpecificationCard.tsx';
import { readSettingKeys, settingRoute } from '../../domain/setting/settingKeys.ts';
import { SettingsPageFrame } from '../../domain/setting/SettingsPageFrame.tsx';
import { ColumnMapping } from './ColumnMapping.tsx';
import { countOf, namesByPosition, type ColumnName } from './columnLayout.ts';
import { EncoderCard } from './EncoderCard.tsx';

const READ = { serverError: 'HPLC port not found', networkError: 'Failed to get data HPLC port' };

/** The classification's one setting: none until read, null when it has none. */
function useHplcSetting(classificationId: string) {
  const [setting, setSetting] = useState<HplcSetting | null>(null);
  const [loading, setLoading] = useState(false);
  const latest = useLatestRead();
  const read = useCallback(async () => {
    const ticket = latest.begin();
    setLoading(true);
    const result = await readOne<HplcSetting | null>(HplcSettingService.getHPLCSettingByID(classificationId, '', { page: 0, limit: 10 }), READ);
    if (!latest.isCurrent(ticket)) return;
    setLoading(false);
    const value = result.ok && result.value !== null && typeof result.value === 'object' ? result.value : null;
    setSetting(value);
    if (!result.ok) {
      if (result.notice) notify(result.notice.kind, result.notice.text);
    } else if (value === null) notify('info', 'No HPLC settings found');
    else notify('success', 'Success get data HPLC port');
  }, [classificationId, latest]);
  const reload = useDebouncedAction(read);
  useEffect(() => {
    if (classificationId) reload();
  }, [classificationId, reload]);
  return { setting, loading };
}

export default function HplcSettingsPage() {
  return usePageGuard(Perm.VIEW_FC_HPLC) ? <Settings /> : null;
}

function Settings() {
  const navigate = useNavigate();
  const [keys] = useState(readSettingKeys);
  const canEdit = hasAccess(Perm.SETTING_FC_HPLC);
  const parts = useBusyParts();
  const { setting, loading } = useHplcSetting(keys.classificationId);
  const total = countOf(setting?.total_column_available);
  const names = useRowsRead<ColumnName>({
    load: () => HplcColumnPositionService.getHPLCColumnTypes(keys.classificationId, ''),
    notices: { notFoundCase: true },
    autoLoad: false,
  });
  const { reload: reloadNames, setRows: setNames } = names;
  useEffect(() => {
    if (total > 0) reloadNames();
    else setNames([]);
  }, [total, reloadNames, setNames]);
  const base = settingRoute(keys.classificationId, 'hplc_setting');

  return (
    <SettingsPageFrame keys={keys} title="HPLC Settings" description="Configure HPLC system parameters and column configurations" busy={loading || parts.busy}>
      <ProcessSpecificationCard {...keys} ready={Boolean(keys.classificationId)} onBusy={parts.busyOf('specification')} />
      <Card sx={{ mb: 3 }}>
        <CardContent>
          <Box sx={{ display: 'flex', justifyContent: 'space-between', alignItems: 'center', mb: 2 }}>
            <Typography variant="h6">HPLC System Specifications</Typography>
            {canEdit && (
              <Box sx={{ display: 'flex', gap: 1 }}>
                <Button variant="contained" disabled={setting !== null} onClick={() => void navigate(`${base}/add`)}>
                  Add Settings
                </Button>
                <Button variant="outlined" disabled={setting === null} onClick={() => void navigate(`${base}/edit`)}>
                  Edit Settings
                </Button>
              </Box>
            )}
          </Box>
          <RowsTable<HplcSetting>
            label="HPLC settings"
            rows={setting ? [setting] : []}
            rowKey={() => 'setting'}
            empty={
              <>
                <Typography>No HPLC settings data available</Typography>
                <Typography variant="body2" color="text.secondary">
                  Click &quot;Add Settings&quot; to configure HPLC parameters
                </Typography>
              </>
            }
            columns={HPLC_SETTING_COLUMNS}
          />
        </CardContent>
      </Card>
      {total > 0 && <ColumnMapping total={total} types={setting?.total_variation_column_type} names={namesByPosition(names.rows)} />}
      {total > 0 && countOf(setting?.fixed_column_length) > 0 && (
        <EncoderCard classificationId={keys.classificationId} total={total} canEdit={canEdit} onBusy={parts.busyOf('encoder')} />
      )}
    </SettingsPageFrame>
  );
}
