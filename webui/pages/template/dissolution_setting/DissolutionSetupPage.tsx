// The dissolution set-up of the working factory: the settings with the live filter level, the
// revolver cleaning (lid opened and closed by the device core, then logged) and the solvent
// containers with their live levels.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { Box, Button, Card, CardContent, Stack, Typography } from '@mui/material';
import RefreshIcon from '@mui/icons-material/Refresh';
import { useNavigate } from 'react-router-dom';
import { hasAccess } from '../../../core/access/hasAccess.ts';
import { Perm } from '../../../core/access/permissions.ts';
import { usePageGuard } from '../../../core/access/usePageGuard.ts';
import { WaitRing, type CommandWait } from '../../../core/device/index.ts';
import { ListTable } from '../../../core/list/ListTable.tsx';
import { useListController } from '../../../core/list/useListController.ts';
import { useRowsRead } from '../../../core/list/useRowsRead.ts';
import { runWrite } from '../../../core/notices/runWrite.ts';
import type { ReadNotices, WriteNotices } from '../../../core/notices/texts.ts';
import { DissolutionSettingService, type ContainerPosition, type DissolutionSetting } from '../../../core/services/DissolutionSettingService.ts';
import { QcService, type RevolverCleaningLog } from '../../../core/services/QcService.ts';
import { HandOverKey, SessionKey } from '../../../core/session/keys.ts';
import { sessionStore } from '../../../core/session/sessionStore.ts';
import { displayText } from '../../../core/ui/displayText.ts';
import { notify } from '../../../core/ui/notify.tsx';
import type { Column } from '../../../core/ui/PagedTable.tsx';
import { PageSizes } from '../../../core/ui/paging.ts';
import { StaticTable } from '../../../core/ui/StaticTable.tsx';
import { ContainerStatusTable, StatusRefreshButton, type RowRefresh } from '../../../domain/device/ContainerStatusTable.tsx';
import { LevelChip } from '../../../domain/device/LevelChip.tsx';
import { isDone, isLevelFailure, type SupportReply } from '../../../domain/device/reply.ts';
import { readSetupFactory, SectionBar, SetupPageFrame, SetupTabs } from '../../../domain/device/SetupPageFrame.tsx';
import { useSupportCommands } from '../../../domain/device/useSupportCommands.ts';
import { CleaningDialogs, type LidDialog } from './CleaningDialogs.tsx';
import {
  applyContainerReply,
  eventSummary,
  failRow,
  FILTER_KEY,
  filterFromReply,
  freshStatuses,
  LID_CLOSE_KEY,
  LID_OPEN_KEY,
  LOADING,
  releaseAll,
  replyRoute,
  rowsBusy,
  startAll,
  startOne,
  statusWord,
  type StatusTable,
} from './setupRules.ts';

const FILLING_DETAILS = '/template/dissolution_setting/dissolution_filling_details';

const SETTINGS_READ: ReadNotices = {
  success: 'Success get data dissolution filter changes',
  serverError: 'Dissolution filter changes not found',
  networkError: 'Failed to get data dissolution filter changes',
  notFoundCase: false,
};
const LOGS_READ: ReadNotices = {
  success: 'Success get data revolver cleaning logs',
  serverError: 'Error getting revolver cleaning logs',
  networkError: 'Failed to get data revolver cleaning logs',
  notFoundCase: false,
};
const CONTAINERS_READ: ReadNotices = {
  success: 'Success get data Solvent Filling',
  successFromMessage: true,
  serverError: 'Failed to fetch solvent filling data',
  networkError: 'Failed to get data Solvent Filling',
  notFoundCase: false,
};
const LOG_SAVE: WriteNotices = {
  success: 'Revolver cleaning completed successfully',
  successFrom: 'none',
  serverError: 'Failed to save revolver cleaning log',
  networkError: 'Failed to save revolver cleaning log',
  failureFrom: 'error',
};

type TabName = 'specification' | 'cleaning' | 'filling';
const TABS: readonly { value: TabName; label: string }[] = [
  { value: 'specification', label: 'Specification' },
  { value: 'cleaning', label: 'Revolver Cleaning' },
  { value: 'filling', label: 'Solvent Filling' },
];

interface FilterState {
  level: string;
  waiting: boolean;
  error: boolean;
}

const SETTING_COLUMNS: Column<DissolutionSetting>[] = (
  [
    ['master_id', 'Master ID'],
    ['total_vessel', 'Total Vessel'],
    ['vessel_capacity_ml', 'Vessel Capacity (ML)'],
    ['hose_length_m', 'Hose Length (MM)'],
    ['hose_diameter_m', 'Hose Diameter (MM)'],
    ['total_revolver', 'Total Revolver'],
    ['total_holes_per_revolver', 'Total Holes per Revolver'],
    ['mixer_type', 'Mixer Type'],
    ['change_filter_by', 'Filtered By'],
  ] as const
).map(([key, label]) => ({ id: key, label, render: (r: DissolutionSetting) => displayText(r[key]) }));

const LOG_COLUMNS: Column<RevolverCleaningLog>[] = [
  { id: 'logid', label: 'Log ID', render: (r) => displayText(r.logid) },
  { id: 'cleansed_by', label: 'Cleansed By', render: (r) => displayText(r.cleansed_by) },
  { id: 'cleansed_at', label: 'Cleansed At', render: (r) => displayText(r.cleansed_at) },
];

const CONTAINER_COLUMNS: Column<ContainerPosition>[] = [
  { id: 'position_id', label: 'Position', render: (r) => displayText(r.position_id) },
  {
    id: 'solvent',
    label: 'Solvent',
    render: (r) =>
      r.solvent_id && r.solvent_name ? (
        <>
          <Typography variant="body2">{displayText(r.solvent_id)}</Typography>
          <Typography variant="caption" color="text.secondary">
            {displayText(r.solvent_name)}
          </Typography>
        </>
      ) : (
        '-'
      ),
  },
  { id: 'changeable_yn', label: 'Changeable', render: (r) => (r.changeable_yn === 'Y' || r.changeable_yn === true ? 'Yes' : 'No') },
  { id: 'container_shape', label: 'Container Shape', render: (r) => displayText(r.container_shape) },
  { id: 'min_capacity', label: 'Min Capacity (ml)', render: (r) => displayText(r.min_capacity) },
  { id: 'max_capacity', label: 'Max Capacity (ml)', render: (r) => displayText(r.max_capacity) },
];

// "View Details" is held while the page is busy: its rows redraw when that changes.
const actionsHeld = () => 'busy';
const actionsFree = () => '';

export default function DissolutionSetupPage() {
  return usePageGuard(Perm.VIEW_QC_DISSOLUTION) ? <DissolutionSetup /> : null;
}

function DissolutionSetup() {
  const navigate = useNavigate();
  const [factory] = useState(readSetupFactory);
  const [userId] = useState(() => sessionStore.getItem(SessionKey.userId) ?? '');
  const canSet = hasAccess(Perm.SETTING_QC_DISSOLUTION);
  const [tab, setTab] = useState<TabName>('specification');
  const [masterId, setMasterId] = useState('');
  const [filter, setFilter] = useState<FilterState>({ level: LOADING, waiting: false, error: false });
  const [statuses, setStatuses] = useState<StatusTable>({});
  const [refreshingAll, setRefreshingAll] = useState(false);
  const [refreshAllError, setRefreshAllError] = useState(false);
  const [lidDialog, setLidDialog] = useState<LidDialog>(null);
  const [instructionsOpen, setInstructionsOpen] = useState(false);
  const [lidError, setLidError] = useState('');
  const [savingLog, setSavingLog] = useState(false);
  const masterIdRef = useRef(masterId);
  masterIdRef.current = masterId;

  const settings = useRowsRead<DissolutionSetting>({
    load: () => DissolutionSettingService.getDissolutionSetting(factory.classificationId, '', { page: 0, limit: 10 }),
    notices: SETTINGS_READ,
    emptyNotice: { kind: 'info', text: 'No dissolution settings found' },
    autoLoad: false,
    onRead: (r) => {
      const first = r.outcome === 'ok' ? r.rows[0] : undefined;
      if (!first) return;
      const id = displayText(first.master_id, '');
      sessionStore.setItem(HandOverKey.masterId, id);
      setMasterId(id);
    },
  });
  const logs = useListController<RevolverCleaningLog>({
    load: ({ page, limit }) => QcService.getRevolverCleaning(factory.factoryId, { page, limit }),
    notices: LOGS_READ,
    emptyNotice: { kind: 'info', text: 'No revolver cleaning logs found' },
    pageSizes: PageSizes.tens,
    autoLoad: false,
  });
  const containers = useListController<ContainerPosition>({
    load: ({ page, limit }) => DissolutionSettingService.getDissolutionContainerPosition<ContainerPosition>(factory.classificationId, masterIdRef.current, '', { page, limit }),
    notices: CONTAINERS_READ,
    pageSizes: PageSizes.tens,
    autoLoad: false,
    onLoaded: (rows) => setStatuses(freshStatuses(rows.map((r) => r.position_id))),
  });
  const containerRows = useRef(containers.rows);
  containerRows.current = containers.rows;

  const saveLog = useCallback(async () => {
    setSavingLog(true);
    const result = await runWrite(() => QcService.saveRevolverCleaning({ factory_id: factory.factoryId, user_id: userId }), LOG_SAVE);
    setSavingLog(false);
    if (!result.ok) return;
    setInstructionsOpen(false);
    setLidError('');
    logs.reload();
  }, [factory.factoryId, userId, logs]);
  const saveLogRef = useRef(saveLog);
  saveLogRef.current = saveLog;

  const onDeviceReply = (reply: SupportReply, wait: CommandWait) => {
    if (reply.purpose === 'CHECK_LEVEL') {
      const next = filterFromReply(reply.status);
      setFilter({ level: next.level, waiting: false, error: next.error });
      if (next.error) notify('error', 'Filter status returned error');
      else notify('success', 'Filter status updated');
    } else if (reply.purpose === 'OPEN_LOCK') {
      wait.release(LID_OPEN_KEY);
      if (isDone(reply.status, 'FILLED')) {
        setLidDialog(null);
        setInstructionsOpen(true);
        notify('success', 'Lid opened successfully for cleaning');
      } else {
        const text = `Failed to open lid: ${reply.status}`;
        setLidError(text);
        notify('error', text);
      }
    } else if (reply.purpose === 'CLOSE_LOCK') {
      wait.release(LID_CLOSE_KEY);
      if (isDone(reply.status, 'FILLED')) {
        setLidDialog(null);
        notify('success', 'Lid closed successfully');
        void saveLogRef.current();
      } else {
        const text = `Failed to close lid: ${reply.status}`;
        setLidError(text);
        notify('error', text);
      }
    }
  };

  const commands = useSupportCommands({
    perFrame: true,
    onReply: (reply, wait) => {
      const route = replyRoute(reply);
      if (route === 'ignore') return;
      if (route === 'device') {
        wait.release(FILTER_KEY);
        onDeviceReply(reply, wait);
        return;
      }
      wait.release(reply.position);
      setStatuses((t) => applyContainerReply(t, reply));
      if (reply.purpose === 'CHECK_LEVEL') {
        if (isLevelFailure(reply.status)) notify('error', `Position ${reply.position} returned error`);
        else notify('success', `Position ${reply.position} status updated`);
      }
    },
    onEventEnd: (replies) => {
      const summary = eventSummary(replies);
      if (!summary.applied) return;
      setRefreshingAll(false);
      if (summary.anyFailed) setRefreshAllError(true);
      if (summary.allUpdated) notify('success', 'All container statuses updated');
    },
    onTimeout: (key) => {
      if (key === FILTER_KEY) {
        setFilter((f) => (f.waiting ? { ...f, waiting: false } : f));
        setRefreshingAll(false);
      } else if (key !== LID_OPEN_KEY && key !== LID_CLOSE_KEY) {
        setStatuses((t) => releaseAll(t, true));
        setRefreshingAll(false);
      }
    },
  });
  const { run, wait } = commands;

  const refreshFilter = useCallback(() => {
    setFilter((f) => ({ ...f, waiting: true, error: false }));
    run({
      key: FILTER_KEY,
      purpose: 'CHECK_LEVEL',
      onSent: () => notify('info', 'Refreshing filter status...'),
      onFailed: () => {
        setFilter({ level: 'ERROR', waiting: false, error: true });
        notify('error', 'Network error while fetching status');
      },
    });
  }, [run]);

  // Every tab change reads the logs and settings again; "Specification" checks the filter anew.
  useEffect(() => {
    settings.reload();
    logs.reload();
    if (tab === 'specification') refreshFilter();
    // On the tab alone.
  }, [tab]);

  useEffect(() => {
    if (masterId) containers.reload();
    // On the setting id alone.
  }, [masterId]);

  const refreshOne = useCallback(
    (row: ContainerPosition) => {
      const position = String(row.position_id);
      setStatuses((t) => startOne(t, position));
      run({
        key: position,
        purpose: 'CHECK_LEVEL',
        positions: [row.position_id],
        onSent: () => notify('info', `Refreshing position ${position}...`),
        onFailed: () => {
          notify('error', `Error refreshing position ${position}`);
          setStatuses((t) => failRow(t, position));
        },
      });
    },
    [run],
  );

  const refreshAll = () => {
    setRefreshAllError(false);
    const rows = containerRows.current;
    // Nothing to send: no wait is started, so nothing holds the page.
    if (rows.length === 0) {
      notify('info', 'No solvent filling data available');
      return;
    }
    setRefreshingAll(true);
    setStatuses(startAll);
    for (const r of rows) wait.begin(String(r.position_id));
    run({
      key: FILTER_KEY,
      purpose: 'CHECK_LEVEL',
      positions: rows.map((r) => r.position_id),
      onSent: () => notify('info', 'Refreshing all container statuses...'),
      onFailed: () => {
        notify('error', 'Failed to get container statuses');
        for (const r of rows) wait.release(String(r.position_id));
        setStatuses((t) => releaseAll(t, true));
        setRefreshingAll(false);
        setRefreshAllError(true);
      },
    });
  };

  const opening = wait.isWaiting(LID_OPEN_KEY);
  const closing = wait.isWaiting(LID_CLOSE_KEY);
  const anyWaiting = wait.isWaiting(FILTER_KEY) || opening || closing || containers.rows.some((r) => wait.isWaiting(String(r.position_id)));
  const busy = anyWaiting || refreshingAll || rowsBusy(statuses);

  const held = refreshingAll || busy || filter.waiting;
  // The rings read only the countdowns, which never change: the wait of the first draw serves,
  // and the table keeps its columns (and the rows no reply touched) from draw to draw.
  const ringWait = useMemo(() => wait, [wait.countdowns]);
  const rowRefresh = useMemo<RowRefresh<ContainerPosition>>(
    () => ({
      wait: ringWait,
      waitKey: (r) => String(r.position_id),
      onRefresh: refreshOne,
      disabled: (r) => {
        const st = statuses[String(r.position_id)];
        return Boolean(st?.disabled || st?.loading) || held;
      },
      loading: (r) => Boolean(statuses[String(r.position_id)]?.loading),
      error: (r) => Boolean(statuses[String(r.position_id)]?.error),
    }),
    [ringWait, refreshOne, statuses, held],
  );
  const statusOf = useCallback((r: ContainerPosition) => statusWord(statuses[String(r.position_id)]), [statuses]);
  const actions = useCallback(
    (r: ContainerPosition) => (
      <Button
        size="small"
        variant="outlined"
        disabled={busy}
        onClick={() => {
          sessionStore.setItem(HandOverKey.positionId, String(r.position_id));
          void navigate(FILLING_DETAILS);
        }}
      >
        View Details
      </Button>
    ),
    [busy, navigate],
  );

  return (
    <SetupPageFrame
      factory={factory}
      title="Dissolution Settings"
      description="Manage dissolution specifications, cleaning operations, and solvent containers"
      busy={settings.loading || logs.loading || containers.loading || savingLog}
      spinnerTitle="Processing..."
      spinnerMessage="Please wait while we process your request"
    >
      <Card>
        <SetupTabs tabs={TABS} value={tab} onChange={setTab} />
        <CardContent>
          {tab === 'specification' && (
            <>
              <Stack direction="row" spacing={1} sx={{ alignItems: 'center', mb: 2 }}>
                <Typography sx={{ fontWeight: 600 }}>Filter Status:</Typography>
                <LevelChip level={filter.level} />
                <StatusRefreshButton
                  onClick={refreshFilter}
                  disabled={filter.waiting || busy || refreshingAll}
                  loading={filter.waiting}
                  error={filter.error}
                  label="Refresh Filter Status"
                />
                <WaitRing wait={wait} waitKey={FILTER_KEY} size={28} />
              </Stack>
              <StaticTable
                columns={SETTING_COLUMNS}
                rows={settings.rows}
                rowKey={(r, i) => `${displayText(r.master_id, '')}-${i}`}
                empty={{ title: 'No dissolution settings found', noneLine: 'Configure dissolution settings to get started' }}
              />
            </>
          )}
          {tab === 'cleaning' && (
            <>
              <SectionBar title="Revolver Cleaning Logs">
                {canSet && (
                  <Button
                    variant="contained"
                    disabled={busy}
                    onClick={() => {
                      setLidError('');
                      setLidDialog('open');
                    }}
                  >
                    Start Cleaning
                  </Button>
                )}
              </SectionBar>
              <ListTable
                list={logs}
                columns={LOG_COLUMNS}
                rowKey={(r, i) => `${displayText(r.logid, '')}-${i}`}
                empty={{ title: 'No cleaning logs found', noneLine: 'Start a cleaning process to see logs' }}
              />
            </>
          )}
          {tab === 'filling' && (
            <>
              <SectionBar title="Solvent Containers">
                {canSet && (
                  <Button
                    variant="contained"
                    color={refreshAllError ? 'error' : 'primary'}
                    startIcon={<RefreshIcon />}
                    disabled={refreshingAll || busy || filter.waiting}
                    onClick={refreshAll}
                  >
                    {refreshingAll ? 'Refreshing...' : 'Refresh All'}
                  </Button>
                )}
              </SectionBar>
              <Box>
                <ContainerStatusTable
                  columns={CONTAINER_COLUMNS}
                  rows={containers.rows}
                  rowKey={(r, i) => `${String(r.position_id)}-${i}`}
                  statusOf={statusOf}
                  instantLevels
                  actionsKey={busy ? actionsHeld : actionsFree}
                  actions={actions}
                  rowRefresh={rowRefresh}
                  empty={{ title: 'No solvent containers found', noneLine: 'Configure solvent containers to get started' }}
                  paging={{
                    page: containers.page,
                    limit: containers.limit,
                    total: containers.total,
                    pageSizes: containers.pageSizes,
                    onPageChange: containers.setPage,
                    onLimitChange: containers.setLimit,
                  }}
                />
              </Box>
            </>
          )}
        </CardContent>
      </Card>
      <CleaningDialogs
        lidDialog={lidDialog}
        instructionsOpen={instructionsOpen}
        lidError={lidError}
        opening={opening}
        closing={closing}
        onCancelOpen={() => setLidDialog(null)}
        onOpenLid={() => {
          setLidError('');
          run({
            key: LID_OPEN_KEY,
            purpose: 'OPEN_LOCK',
            objective: 'REVOLVER',
            onSent: () => notify('info', 'Opening lid command sent...'),
            onFailed: () => {
              setLidError('Network error while opening lid');
              notify('error', 'Network error while opening lid');
            },
          });
        }}
        onFinishCleaning={() => setLidDialog('close')}
        onBackToInstructions={() => setLidDialog(null)}
        onCloseLid={() =>
          run({
            key: LID_CLOSE_KEY,
            purpose: 'CLOSE_LOCK',
            objective: 'REVOLVER',
            onSent: () => notify('info', 'Closing lid command sent...'),
            onFailed: () => {
              setLidError('Network error while closing lid');
              notify('error', 'Network error while closing lid');
            },
          })
        }
      />
    </SetupPageFrame>
  );
}
