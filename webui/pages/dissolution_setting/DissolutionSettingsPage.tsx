// The dissolution settings of a classification: the process specification, the one setting with
// its filter trigger, and the tabs of the auto filter, revolver holes and solvent containers.
import { useState } from 'react';
import { Box, Button, Card, CardContent, Chip, Dialog, DialogActions, DialogContent, DialogTitle, FormControlLabel, Radio, RadioGroup, Tab, Tabs, Typography } from '@mui/material';
import { useNavigate } from 'react-router-dom';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm } from '../../core/access/permissions.ts';
import { usePageGuard } from '../../core/access/usePageGuard.ts';
import { col } from '../../core/list/columns.tsx';
import { useRowsRead } from '../../core/list/useRowsRead.ts';
import { runWrite } from '../../core/notices/runWrite.ts';
import { DissolutionSettingService, type DissolutionSetting } from '../../core/services/DissolutionSettingService.ts';
import { HandOverKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { ConfirmDialog, useConfirm } from '../../core/ui/confirm.tsx';
import { displayText, fieldText } from '../../core/ui/displayText.ts';
import { notify } from '../../core/ui/notify.tsx';
import { RowsTable } from '../../core/ui/RowsTable.tsx';
import { useBusyParts } from '../../core/ui/useBusyParts.ts';
import { ProcessSpecificationCard } from '../../domain/setting/ProcessSpecificationCard.tsx';
import { readSettingKeys, settingRoute } from '../../domain/setting/settingKeys.ts';
import { SettingsPageFrame } from '../../domain/setting/SettingsPageFrame.tsx';
import { AutoFilterTab } from './AutoFilterTab.tsx';
import { ContainersTab } from './ContainersTab.tsx';
import { countOf, FILTER_CHOICES, purgingTime } from './dissolutionRules.ts';
import { RevolverTab } from './RevolverTab.tsx';

const SETTINGS = {
  success: 'Success get data dissolution filter changes',
  serverError: 'Dissolution filter changes not found',
  networkError: 'Failed to get data dissolution filter changes',
  notFoundCase: false,
} as const;

type TabKey = 'filter' | 'revolver' | 'containers';

export default function DissolutionSettingsPage() {
  return usePageGuard(Perm.VIEW_FC_DISSOLUTION) ? <Settings /> : null;
}

function Settings() {
  const navigate = useNavigate();
  const [keys] = useState(readSettingKeys);
  const canEdit = hasAccess(Perm.SETTING_FC_DISSOLUTION);
  const parts = useBusyParts();
  const settings = useRowsRead<DissolutionSetting>({
    load: () => DissolutionSettingService.getDissolutionSetting(keys.classificationId, '', { page: 0, limit: 10 }),
    notices: SETTINGS,
    emptyNotice: { kind: 'info', text: 'No dissolution settings found' },
    onRead: (r) => {
      const id = fieldText(r.rows[0]?.master_id);
      if (id) sessionStore.setItem(HandOverKey.masterId, id);
    },
  });
  const setting = settings.rows[0] ?? null;
  const masterId = fieldText(setting?.master_id);
  const [tab, setTab] = useState<TabKey>('filter');
  const [filterOpen, setFilterOpen] = useState(false);
  const [filterChoice, setFilterChoice] = useState('');
  const [filterSaving, setFilterSaving] = useState(false);
  const confirm = useConfirm();

  const saveFilter = async (choice: string) => {
    if (!choice) {
      notify('error', 'Please select a filter option');
      return;
    }
    setFilterSaving(true);
    const result = await runWrite(
      () => DissolutionSettingService.editChangeFilterDissolutionSetting({ factory_classification_id: keys.classificationId, change_filter_by: choice, master_id: masterId }),
      { success: `Filter "${choice}" saved successfully`, successFrom: 'none', serverError: 'Failed to save filter', networkError: 'Something went wrong while saving filter', failureFrom: 'error' },
    );
    setFilterSaving(false);
    setFilterOpen(false);
    if (result.ok) settings.reload();
  };

  const base = settingRoute(keys.classificationId, 'dissolution_setting');
  return (
    <SettingsPageFrame
      keys={keys}
      title="Dissolution Settings"
      description="Configure dissolution parameters, auto filter settings, and container positions"
      busy={settings.loading || filterSaving || parts.busy}
    >
      <ProcessSpecificationCard {...keys} ready={Boolean(keys.classificationId)} onBusy={parts.busyOf('specification')} />
      <Card sx={{ mb: 3 }}>
        <CardContent>
          <Box sx={{ display: 'flex', justifyContent: 'space-between', alignItems: 'center', mb: 2, gap: 1 }}>
            <Typography variant="h6">Dissolution Settings</Typography>
            {canEdit && (
              <Box sx={{ display: 'flex', gap: 1 }}>
                <Button
                  variant="outlined"
                  disabled={!setting}
                  onClick={() => {
                    setFilterChoice(fieldText(setting?.change_filter_by));
                    setFilterOpen(true);
                  }}
                >
                  Change Filter
                </Button>
                {/* One setting per classification. */}
                <Button variant="contained" disabled={Boolean(setting)} onClick={() => void navigate(`${base}/add`)}>
                  Add Settings
                </Button>
                <Button variant="outlined" disabled={!setting} onClick={() => void navigate(`${base}/edit`)}>
                  Edit Settings
                </Button>
              </Box>
            )}
          </Box>
          <RowsTable<DissolutionSetting>
            label="Dissolution settings"
            rows={settings.rows}
            rowKey={(r, i) => `${displayText(r.master_id)}-${i}`}
            empty={
              <>
                <Typography>No dissolution settings data available</Typography>
                <Typography variant="body2" color="text.secondary">
                  Click &quot;Add Settings&quot; to configure dissolution parameters
                </Typography>
              </>
            }
            columns={[
              col<DissolutionSetting>('master_id', 'Master ID'),
              col<DissolutionSetting>('total_vessel', 'Total Vessel'),
              col<DissolutionSetting>('vessel_capacity_ml', 'Vessel Capacity (ML)'),
              col<DissolutionSetting>('hose_length_m', 'Hose Length (MM)'),
              col<DissolutionSetting>('hose_diameter_m', 'Hose Diameter (MM)'),
              col<DissolutionSetting>('hose_volume_ml', 'Purging Time', (v) => purgingTime(v)),
              col<DissolutionSetting>('total_revolver', 'Total Revolver'),
              col<DissolutionSetting>('total_holes_per_revolver', 'Total Holes per Revolver'),
              col<DissolutionSetting>('total_solvent_container', 'Total Solvent Container'),
              col<DissolutionSetting>('mixer_type', 'Mixer Type'),
              col<DissolutionSetting>('change_filter_by', 'Change Filter By', (v) => <Chip size="small" color="primary" label={displayText(v)} />),
            ]}
          />
        </CardContent>
      </Card>
      <Card>
        <Tabs value={tab} onChange={(_, v: TabKey) => setTab(v)} sx={{ borderBottom: 1, borderColor: 'divider', px: 2 }}>
          <Tab value="filter" label="Auto Filter Settings" />
          <Tab value="revolver" label="Dissolution Revolver Position" />
          <Tab value="containers" label="Dissolution Container Position" />
        </Tabs>
        {/* Every tab is mounted, so its read goes out with the setting. */}
        <Box role="tabpanel" hidden={tab !== 'filter'} sx={{ p: 2 }}>
          <AutoFilterTab classificationId={keys.classificationId} masterId={masterId} userId={keys.userId} canEdit={canEdit} onBusy={parts.busyOf('filter')} />
        </Box>
        <Box role="tabpanel" hidden={tab !== 'revolver'} sx={{ p: 2 }}>
          <RevolverTab classificationId={keys.classificationId} masterId={masterId} holes={countOf(setting?.total_holes_per_revolver)} canEdit={canEdit} onBusy={parts.busyOf('revolver')} />
        </Box>
        <Box role="tabpanel" hidden={tab !== 'containers'} sx={{ p: 2 }}>
          <ContainersTab classificationId={keys.classificationId} masterId={masterId} containers={countOf(setting?.total_solvent_container)} canEdit={canEdit} onBusy={parts.busyOf('containers')} />
        </Box>
      </Card>
      <Dialog open={filterOpen} onClose={() => setFilterOpen(false)} maxWidth="xs" fullWidth>
        <DialogTitle>
          Change Filter Mechanism
          <Typography variant="body2" color="text.secondary">
            Choose how the filter replacement should be triggered
          </Typography>
        </DialogTitle>
        <DialogContent>
          <Typography variant="subtitle2" id="filter-type">
            Filter Type
          </Typography>
          <RadioGroup aria-labelledby="filter-type" value={filterChoice} onChange={(e) => setFilterChoice(e.target.value)}>
            {FILTER_CHOICES.map((c) => (
              <FormControlLabel key={c.value} value={c.value} control={<Radio />} label={c.label} />
            ))}
          </RadioGroup>
        </DialogContent>
        <DialogActions>
          <Button onClick={() => setFilterOpen(false)}>Cancel</Button>
          <Button
            variant="contained"
            disabled={!filterChoice}
            onClick={() =>
              confirm.ask({
                title: 'Confirm Save',
                intro: `Are you sure you want to save the filter setting "${filterChoice}"?`,
                actionLabel: 'Confirm',
                onConfirm: () => saveFilter(filterChoice),
              })
            }
          >
            Save Filter
          </Button>
        </DialogActions>
      </Dialog>
      <ConfirmDialog controller={confirm} />
    </SettingsPageFrame>
  );
}
