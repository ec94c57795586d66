// The auto-preparation set-up page: the classification's auto-preparation setting and the
// factory's preparation containers with their live levels.
import { memo, useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { Box, Button, Card, CardContent, Typography } from '@mui/material';
import VisibilityIcon from '@mui/icons-material/Visibility';
import { useNavigate } from 'react-router-dom';
import { hasAccess } from '../../../core/access/hasAccess.ts';
import { Perm } from '../../../core/access/permissions.ts';
import { usePageGuard } from '../../../core/access/usePageGuard.ts';
import { useRowsRead } from '../../../core/list/useRowsRead.ts';
import { HplcPreparationService } from '../../../core/services/HplcPreparationService.ts';
import { PreparationSolventContainerService } from '../../../core/services/PreparationSolventContainerService.ts';
import type { ListTexts } from '../../../core/services/envelope.ts';
import { HandOverKey, SessionKey } from '../../../core/session/keys.ts';
import { sessionStore } from '../../../core/session/sessionStore.ts';
import { displayText } from '../../../core/ui/displayText.ts';
import { notify } from '../../../core/ui/notify.tsx';
import { notifyLast } from '../../../core/ui/notifyLast.ts';
import type { Column } from '../../../core/ui/PagedTable.tsx';
import { StaticTable } from '../../../core/ui/StaticTable.tsx';
import type { CommandWait } from '../../../core/device/index.ts';
import { ContainerStatusTable, SetupPageFrame, isLevelFailure, readSetupFactory, useSupportCommands, type SetupFactory, type SupportReply } from '../../../domain/device/index.ts';
import { CONTAINER_COLUMNS } from './columns.tsx';
import { applyLevel, listedPositions, loadingRows, mapRows, setupTitle, shownStatus, type PrepContainer, type PrepOverview, type StatusRows } from './preparation.ts';

const DETAILS_ROUTE = '/template/preparation_setting/solvent_buffer_filling_details';
const FILTER = 'filter';
const PAGE_SIZES = [10, 25, 50] as const;

const OVERVIEW_NOTICES: ListTexts = {
  success: 'Success get data HPLC Preparation',
  notFound: 'No HPLC Preparation found',
  notFoundAsInfo: true,
  serverError: 'Failed to get data HPLC Preparation',
  networkError: 'Failed to get data HPLC Preparation',
};
const CONTAINER_NOTICES: ListTexts = {
  success: 'Success get data Solvent Container',
  notFound: 'No Solvent Container found',
  notFoundAsInfo: true,
  serverError: 'Failed to get data Solvent Container',
  networkError: 'Failed to get data Solvent Container',
};

const text = (v: unknown) => displayText(v);

const OVERVIEW_COLUMNS: Column<PrepOverview>[] = [
  { id: 'total_vessel_ultrasonic', label: 'Total Vessel Ultrasonic', render: (r) => text(r.total_vessel_ultrasonic) },
  { id: 'vessel_volume_capacity', label: 'Vessel Volume Capacity (ML)', render: (r) => text(r.vessel_volume_capacity) },
  { id: 'total_container', label: 'Total Container', render: (r) => text(r.total_container) },
];

const positionOf = (r: PrepContainer) => String(r.position_id ?? '');

export default function PreparationSettingPage() {
  const allowed = usePageGuard(Perm.VIEW_QC_AUTO_PREPARATION);
  return allowed ? <PreparationSetting /> : null;
}

interface PageKeys {
  companyId: string;
  processTypeId: string;
  processTypeName: string;
}

function PreparationSetting() {
  const [factory] = useState(readSetupFactory);
  const [keys] = useState<PageKeys>(() => ({
    companyId: sessionStore.getItem(SessionKey.companyId) ?? '',
    processTypeId: sessionStore.getItem(HandOverKey.processTypeId) ?? '',
    processTypeName: sessionStore.getItem(HandOverKey.processTypeName) ?? '',
  }));
  const [containersLoading, setContainersLoading] = useState(false);
  const overview = useRowsRead<PrepOverview>({
    load: () => HplcPreparationService.getHPLCPreparation(factory.classificationId, '', keys.processTypeId, { page: 0, limit: 10 }),
    notices: OVERVIEW_NOTICES,
    emptyNotice: { kind: 'info', text: 'No HPLC Preparation found' },
    fixedServerError: true,
  });
  return (
    <SetupPageFrame
      factory={factory}
      title={setupTitle(keys.processTypeName)}
      description="Manage auto preparation specifications and solvent containers"
      busy={overview.loading || containersLoading}
    >
      <Card sx={{ mb: 3 }}>
        <CardContent>
          <Typography variant="h6" sx={{ mb: 2 }}>
            System Overview
          </Typography>
          <StaticTable columns={OVERVIEW_COLUMNS} rows={overview.rows} rowKey={(_, i) => String(i)} size="small" empty={{ title: 'No system data available' }} />
        </CardContent>
      </Card>
      <ContainersCard factory={factory} keys={keys} onLoading={setContainersLoading} />
    </SetupPageFrame>
  );
}

interface ContainersCardProps {
  factory: SetupFactory;
  keys: PageKeys;
  onLoading(loading: boolean): void;
}

// The containers and their levels redraw on their own: a stream of replies leaves the header and
// the overview alone.
const ContainersCard = memo(function ContainersCard({ factory, keys, onLoading }: ContainersCardProps) {
  const navigate = useNavigate();
  const canSet = hasAccess(Perm.SETTING_QC_AUTO_PREPARATION);

  const [statusRows, setStatusRows] = useState<StatusRows>({});
  const [statusTable, setStatusTable] = useState<Record<string, string>>({});
  const [refreshing, setRefreshing] = useState(false);
  // Positions still waiting for their level; replies come between draws.
  const pending = useRef(new Set<string>());
  const [page, setPage] = useState(0);
  const [limit, setLimit] = useState<number>(PAGE_SIZES[0]);

  const endFilter = (wait: CommandWait) => {
    wait.release(FILTER);
    setRefreshing(false);
  };

  const onReply = (reply: SupportReply, wait: CommandWait) => {
    if (reply.purpose !== 'CHECK_LEVEL' || reply.position === '') return;
    const position = reply.position;
    setStatusTable((t) => ({ ...t, [position]: reply.status === '' ? 'ERROR' : reply.status }));
    setStatusRows((rows) => mapRows(applyLevel(rows, position, reply.status), (r) => ({ ...r, disabled: false })));
    if (isLevelFailure(reply.status)) notifyLast('error', `Position ${position} returned error`);
    else notifyLast('success', `Position ${position} status updated`);
    wait.release(position);
    pending.current.delete(position);
    if (pending.current.size === 0) wait.release(FILTER);
    setRefreshing(false);
  };

  const onTimeout = (key: string) => {
    if (key === FILTER) {
      for (const p of pending.current) commands.wait.release(p);
      pending.current.clear();
      setStatusRows((rows) => mapRows(rows, (r) => ({ ...r, loading: false, disabled: false })));
      setRefreshing(false);
      notify('error', 'Refresh all timed out (no response)');
      return;
    }
    pending.current.delete(key);
    setStatusRows((rows) => mapRows(rows, (r) => (r.position === key ? { ...r, loading: false, disabled: false } : { ...r, disabled: false })));
  };

  // A stream of replies is applied once a frame, in one redraw.
  const commands = useSupportCommands({ onReply, onTimeout, perFrame: true });
  const { wait } = commands;

  const refreshAll = useCallback(
    (rows: readonly PrepContainer[]) => {
      wait.begin(FILTER);
      setRefreshing(true);
      const positions = listedPositions(rows);
      if (positions.length === 0) {
        setStatusRows((s) => mapRows(s, (r) => ({ ...r, status: 'ERROR', loading: false })));
        notify('info', 'No position IDs found');
        // Nothing went out: nothing to wait for.
        endFilter(wait);
        return;
      }
      const keys = positions.map(String);
      setStatusRows((s) => mapRows(s, (r) => (keys.includes(r.position) ? { ...r, loading: true } : r)));
      for (const k of keys) {
        pending.current.add(k);
        wait.begin(k);
      }
      commands.sendSupportCommand('CHECK_LEVEL', positions).then(
        () => notify('info', 'Refreshing all container statuses...'),
        () => {
          for (const k of keys) {
            pending.current.delete(k);
            wait.release(k);
          }
          setStatusRows((s) => mapRows(s, (r) => ({ ...r, status: 'ERROR', loading: false, disabled: false })));
          notify('error', 'Failed to refresh status');
          endFilter(wait);
        },
      );
    },
    // The wait's functions are stable; the send reads the page's keys.
    [wait.begin, wait.release, commands.sendSupportCommand],
  );

  const containers = useRowsRead<PrepContainer>({
    load: () => PreparationSolventContainerService.getSolventContainerDetail(factory.classificationId, factory.factoryId, keys.companyId, keys.processTypeId),
    notices: CONTAINER_NOTICES,
    emptyNotice: { kind: 'info', text: 'No Solvent Container found' },
    fixedServerError: true,
    onRead: (read) => {
      setStatusRows(loadingRows(read.rows));
      setStatusTable({});
      if (read.outcome === 'ok' && read.rows.length > 0) refreshAll(read.rows);
    },
  });

  const refreshOne = (row: PrepContainer) => {
    const position = positionOf(row);
    setStatusRows((s) => mapRows(s, (r) => (r.position === position ? { ...r, loading: true, error: false } : { ...r, disabled: true })));
    pending.current.add(position);
    commands.run({
      key: position,
      purpose: 'CHECK_LEVEL',
      positions: [row.position_id],
      onSent: () => notify('info', `Refreshing position ${position}...`),
      onFailed: () => {
        pending.current.delete(position);
        notify('error', `Error refreshing position ${position}`);
        setStatusRows((s) => mapRows(s, (r) => (r.position === position ? { ...r, loading: false, error: true, disabled: false } : { ...r, disabled: false })));
      },
    });
  };

  const filterWaiting = wait.isWaiting(FILTER);
  const anyLoading = Object.values(statusRows).some((r) => r.loading);
  const anyWaiting = filterWaiting || pending.current.size > 0;
  const refreshAllDisabled = filterWaiting || refreshing || anyWaiting || anyLoading;

  const rows = containers.rows;
  const shown = useMemo(() => rows.slice(page * limit, page * limit + limit), [rows, page, limit]);
  const rowState = (r: PrepContainer) => statusRows[positionOf(r)];
  const statusOf = useCallback((r: PrepContainer) => shownStatus(statusRows, statusTable, positionOf(r)), [statusRows, statusTable]);

  const actions = canSet
    ? (r: PrepContainer) => (
        <Button
          size="small"
          variant="outlined"
          startIcon={<VisibilityIcon />}
          disabled={Boolean(rowState(r)?.loading) || refreshing}
          onClick={() => {
            sessionStore.setItem(HandOverKey.positionId, positionOf(r));
            void navigate(DETAILS_ROUTE);
          }}
        >
          View Details
        </Button>
      )
    : undefined;

  useEffect(() => onLoading(containers.loading), [onLoading, containers.loading]);

  return (
      <Card>
        <CardContent>
          <Box sx={{ display: 'flex', alignItems: 'center', mb: 2 }}>
            <Typography variant="h6" sx={{ flexGrow: 1 }}>
              Solvent Containers
            </Typography>
            <Button variant="contained" disabled={refreshAllDisabled} onClick={() => refreshAll(rows)}>
              {filterWaiting ? 'Refreshing...' : 'Refresh All'}
            </Button>
          </Box>
          <ContainerStatusTable
            columns={CONTAINER_COLUMNS}
            rows={shown}
            rowKey={(r, i) => `${positionOf(r)}-${i}`}
            statusOf={statusOf}
            palette="named"
            instantLevels
            actions={actions}
            actionsKey={refreshing ? busyKey : idleKey}
            rowRefresh={{
              wait,
              waitKey: positionOf,
              onRefresh: refreshOne,
              disabled: (r) => Boolean(rowState(r)?.disabled) || Boolean(rowState(r)?.loading) || refreshing,
              loading: (r) => Boolean(rowState(r)?.loading),
              error: (r) => Boolean(rowState(r)?.error),
            }}
            empty={{ title: 'No solvent containers found', noneLine: 'Configure solvent containers to get started' }}
            paging={{
              page,
              limit,
              total: rows.length,
              pageSizes: PAGE_SIZES,
              onPageChange: (p) => {
                setPage(p);
                containers.reload();
              },
              onLimitChange: (l) => {
                setLimit(l);
                setPage(0);
                containers.reload();
              },
            }}
          />
        </CardContent>
      </Card>
  );
});

// What "View Details" draws from besides its row: whether a refresh runs.
const busyKey = () => 'busy';
const idleKey = () => '';
