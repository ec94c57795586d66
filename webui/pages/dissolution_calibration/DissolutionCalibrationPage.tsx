// A factory's dissolution calibration: its classification's dissolution setting, the factory's
// auto-filter figures and revolver hole coordinates, and the setting's containers (read only).
import { useCallback, useEffect, useState } from 'react';
import { Box, Card, CardContent, Chip, Tab, Tabs, Typography } from '@mui/material';
import { col } from '../../core/list/columns.tsx';
import { HandOverKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { DissolutionSettingService } from '../../core/services/DissolutionSettingService.ts';
import { readList } from '../../core/services/envelope.ts';
import { countOf } from '../../core/ui/count.ts';
import { useDebouncedAction } from '../../core/ui/debounce.ts';
import { displayText, fieldText } from '../../core/ui/displayText.ts';
import { notify } from '../../core/ui/notify.tsx';
import { RowsTable } from '../../core/ui/RowsTable.tsx';
import { useLatestRead } from '../../core/ui/useLatestRead.ts';
import { CalibrationFrame, CalibrationGuard, canCalibrate, readCalibrationKeys } from '../../domain/factory/index.ts';
import { purgingTime } from '../../domain/setting/dissolutionValues.ts';
import { AutoFilterTab } from './AutoFilterTab.tsx';
import { ContainerTab } from './ContainerTab.tsx';
import {
  containerDefaults,
  filterFromRead,
  loadedRevolver,
  revolverListOf,
  takeFilter,
  type ContainerRow,
  type FilterLoad,
  type RevolverRow,
} from './dissolutionCalibration.ts';
import { RevolverTab } from './RevolverTab.tsx';

type Setting = Record<string, unknown>;
type TabKey = 'filter' | 'revolver' | 'container';

const PAGE = { page: 0, limit: 10 };

export default function DissolutionCalibrationPage() {
  return (
    <CalibrationGuard>
      <DissolutionCalibration />
    </CalibrationGuard>
  );
}

function DissolutionCalibration() {
  const [keys] = useState(readCalibrationKeys);
  const canEdit = canCalibrate();
  const [tab, setTab] = useState<TabKey>('filter');
  const [settings, setSettings] = useState<Setting[]>([]);
  const [holes, setHoles] = useState(0);
  const [revolver, setRevolver] = useState<RevolverRow[]>([]);
  const [containers, setContainers] = useState<ContainerRow[]>([]);
  const [filter, setFilter] = useState<FilterLoad>(() => takeFilter([]));
  const [chainBusy, setChainBusy] = useState(false);
  const [filterBusy, setFilterBusy] = useState(false);
  const chainRead = useLatestRead();
  const filterRead = useLatestRead();

  const chain = useCallback(async () => {
    const ticket = chainRead.begin();
    setChainBusy(true);
    const result = await readList<Setting>(DissolutionSettingService.getDissolutionSetting(keys.classificationId, '', PAGE), { notFoundCase: false });
    if (!chainRead.isCurrent(ticket)) return;
    const first = result.rows[0];
    if (!first) {
      setSettings([]);
      setHoles(0);
      setRevolver([]);
      setContainers([]);
      setChainBusy(false);
      if (result.outcome === 'ok') notify('info', 'No dissolution settings found');
      else notify('error', result.message || 'Failed to load dissolution settings');
      return;
    }
    setSettings(result.rows);
    const masterId = fieldText(first.master_id);
    sessionStore.setItem(HandOverKey.masterId, masterId);
    const h = countOf(first.total_holes_per_revolver);
    setHoles(h);
    let rows = containerDefaults(countOf(first.total_solvent_container));
    const stored = await readList<unknown>(DissolutionSettingService.getRevolverPositionsCalibrate(keys.classificationId, keys.factoryId, keys.companyId, '', PAGE), {}, revolverListOf);
    if (!chainRead.isCurrent(ticket)) return;
    setRevolver(loadedRevolver(stored, h));
    if (masterId) {
      const found = await readList<ContainerRow>(DissolutionSettingService.getDissolutionContainerPosition(keys.classificationId, masterId, '', PAGE));
      if (!chainRead.isCurrent(ticket)) return;
      if (found.outcome === 'network' || found.outcome === 'serverError') notify('error', 'Failed to fetch container positions');
      else if (found.rows.length > 0) rows = found.rows;
    }
    setContainers(rows);
    setChainBusy(false);
    notify('success', 'Successfully loaded dissolution settings');
  }, [keys, chainRead]);

  const loadFilter = useCallback(async () => {
    const ticket = filterRead.begin();
    setFilterBusy(true);
    const result = await readList<unknown>(DissolutionSettingService.getAutoFilterCalibration(keys.factoryId, PAGE), { notFoundCase: true });
    if (!filterRead.isCurrent(ticket)) return;
    setFilterBusy(false);
    const taken = filterFromRead(result);
    if (!taken) {
      notify('error', 'Failed to load auto filter settings');
    } else {
      setFilter(taken);
      if (taken.stored) notify('success', 'Successfully loaded auto filter settings');
      else notify('info', 'No auto filter settings found');
    }
  }, [keys, filterRead]);

  const runChain = useDebouncedAction(chain);
  const runFilter = useDebouncedAction(loadFilter);
  useEffect(() => {
    runChain();
    runFilter();
  }, [runChain, runFilter]);

  return (
    <CalibrationFrame
      keys={keys}
      title={`${keys.processTypeName} CALIBRATION`}
      subtitle="Configure dissolution parameters, auto filter settings, and container positions"
      busy={chainBusy || filterBusy}
    >
      <Card sx={{ mb: 3 }}>
        <CardContent>
          <Typography variant="h6" sx={{ mb: 2 }}>
            Dissolution Settings
          </Typography>
          <RowsTable<Setting>
            label="Dissolution settings"
            rows={settings}
            rowKey={(r, i) => `${fieldText(r.master_id)}-${i}`}
            empty={<Typography>No dissolution settings data available</Typography>}
            columns={[
              col<Setting>('master_id', 'Master ID', (v) => <Chip size="small" color="primary" label={displayText(v)} />),
              col<Setting>('total_vessel', 'Total Vessel'),
              col<Setting>('vessel_capacity_ml', 'Vessel Capacity (ML)'),
              col<Setting>('hose_length_m', 'Hose Length (MM)'),
              col<Setting>('hose_diameter_m', 'Hose Diameter (MM)'),
              col<Setting>('hose_volume_ml', 'Purging Time', (v) => purgingTime(v)),
              col<Setting>('total_revolver', 'Total Revolver'),
              col<Setting>('total_holes_per_revolver', 'Total Holes per Revolver'),
              col<Setting>('mixer_type', 'Mixer Type'),
              col<Setting>('change_filter_by', 'Change Filter By', (v) => <Chip size="small" color={fieldText(v) ? 'success' : 'default'} label={displayText(v)} />),
            ]}
          />
        </CardContent>
      </Card>
      <Card>
        <Tabs value={tab} onChange={(_, v: TabKey) => setTab(v)} sx={{ borderBottom: 1, borderColor: 'divider', px: 2 }}>
          <Tab value="filter" label="Auto Filter Settings" />
          <Tab value="revolver" label="Dissolution Revolver Position" />
          <Tab value="container" label="Dissolution Container Position" />
        </Tabs>
        <Box sx={{ p: 2 }}>
          {/* Every tab stays mounted, so an edit copy survives a look at another tab. */}
          <Box hidden={tab !== 'filter'}>
            <AutoFilterTab
              keys={keys}
              load={filter}
              hasSetting={settings.length > 0}
              canEdit={canEdit}
              onSaved={(values) => setFilter({ values, stored: true })}
              onReset={() => {
                runChain();
                runFilter();
              }}
            />
          </Box>
          <Box hidden={tab !== 'revolver'}>
            <RevolverTab keys={keys} loaded={revolver} holes={holes} canEdit={canEdit} onSaved={setRevolver} onReset={runChain} />
          </Box>
          <Box hidden={tab !== 'container'}>
            <ContainerTab rows={containers} />
          </Box>
        </Box>
      </Card>
    </CalibrationFrame>
  );
}
