// One dissolution container: its live level, its change or fill behind the lock, its flush and
// refill, and both histories.
import { useCallback, useMemo, useState } from 'react';
import { Box, Button, Card, CardContent, Tab, Tabs, Typography } from '@mui/material';
import { Perm } from '../../../../core/access/permissions.ts';
import { usePageGuard } from '../../../../core/access/usePageGuard.ts';
import type { CommandWait } from '../../../../core/device/index.ts';
import { useListController } from '../../../../core/list/useListController.ts';
import { useRowsRead } from '../../../../core/list/useRowsRead.ts';
import { DissolutionSettingService, type ContainerHistoryEntry } from '../../../../core/services/DissolutionSettingService.ts';
import { writeResult } from '../../../../core/services/envelope.ts';
import { displayText } from '../../../../core/ui/displayText.ts';
import { notify } from '../../../../core/ui/notify.tsx';
import type { Column } from '../../../../core/ui/PagedTable.tsx';
import {
  ChangeOrFillDialogs,
  ContainerStatusTable,
  containerNotices,
  FillingHistoryCard,
  HISTORY_LIST,
  historyColumns,
  OPEN_TIMEOUT_TEXT,
  SetupPageFrame,
  solventIdsOf,
  useChangeOrFill,
  useFillingPage,
  useLevelCheck,
  useSupportCommands,
  UNKNOWN_PURPOSE,
  type PickedSolvent,
  type SupportReply,
} from '../../../../domain/device/index.ts';
import { FLUSH_KEY, FlushRefillDialog, useFlushRefill } from './FlushRefillDialog.tsx';
import { dissolutionWarningText, isChangeableContainer, isWasteClassification, nextStoredStatus, solventLines, type FillingContainer } from './filling.ts';

const CONTAINER_READ = containerNotices('dissolution filling');
const LEVEL_TEXTS = { failed: 'Failed to refresh status', deviceError: 'Status updated: device returned error', updated: 'Status updated successfully' };
const text = (v: unknown) => displayText(v);

const CONTAINER_COLUMNS: Column<FillingContainer>[] = [
  { id: 'position_id', label: 'Position ID', render: (r) => text(r.position_id) },
  {
    id: 'solvent',
    label: 'Solvent',
    render: (r) => {
      const lines = solventLines(r);
      return lines.length ? (
        <Box>
          {lines.map((l, i) => (
            <Typography key={i} variant="body2" sx={i === 0 ? { fontWeight: 600 } : undefined}>
              {l}
            </Typography>
          ))}
        </Box>
      ) : (
        '-'
      );
    },
  },
  { id: 'changeable', label: 'Changeable', render: (r) => (isChangeableContainer(r) ? 'Yes' : 'No') },
  { id: 'container_shape', label: 'Container Shape', render: (r) => text(r.container_shape) },
  { id: 'container_length', label: 'Container Length (mm)', render: (r) => text(r.container_length) },
  { id: 'container_width', label: 'Container Width (mm)', render: (r) => text(r.container_width) },
  { id: 'container_height', label: 'Container Height (mm)', render: (r) => text(r.container_height) },
  { id: 'min_capacity', label: 'Min Capacity (ml)', render: (r) => text(r.min_capacity) },
  { id: 'max_capacity', label: 'Max Capacity (ml)', render: (r) => text(r.max_capacity) },
];

const FILLING_COLUMNS = historyColumns<ContainerHistoryEntry>('Filled At', 'Filled By');
const FLUSH_COLUMNS = historyColumns<ContainerHistoryEntry>('Flushed and Refilled At', 'Flushed and Refilled By');

export default function DissolutionFillingDetailsPage() {
  const allowed = usePageGuard(Perm.VIEW_QC_DISSOLUTION);
  return allowed ? <DissolutionFillingDetails /> : null;
}

function DissolutionFillingDetails() {
  const { factory, keys, canSet, position, sent } = useFillingPage(Perm.SETTING_QC_DISSOLUTION);
  const historyKeys = { positionId: position, factoryId: factory.factoryId, classificationId: factory.classificationId, companyId: keys.companyId, processTypeId: keys.processTypeId };
  const [tab, setTab] = useState(0);
  const [statusTable, setStatusTable] = useState<Record<string, string>>({});

  const onReply = (reply: SupportReply, wait: CommandWait) => {
    // A reply whose purpose cannot be read answers nothing the page sent.
    if (position === '' || reply.position !== position || reply.purpose === UNKNOWN_PURPOSE) return;
    setStatusTable((t) => ({ ...t, [position]: nextStoredStatus(t[position], reply.status, reply.purpose) }));
    // Each reply ends its own wait: the level's, the lock's, the flush's, else the position's.
    if (reply.purpose === 'CHECK_LEVEL') level.apply(reply);
    else if (!flow.onReply(reply) && !flush.onReply(reply)) wait.release(position);
  };
  const commands = useSupportCommands({ onReply, onTimeout: (key) => void (flow.onTimeout(key) || flush.onTimeout(key)) });
  const { wait } = commands;
  const level = useLevelCheck(commands, position, LEVEL_TEXTS);
  const statusWaiting = level.waiting;
  const refreshStatus = level.refresh;

  const container = useRowsRead<FillingContainer>({
    load: () => DissolutionSettingService.getDissolutionContainerPositionByPositionID(position, factory.classificationId, { page: 0, limit: 10 }),
    ...CONTAINER_READ,
    fixedServerError: true,
    onRead: (read) => {
      if (read.outcome === 'ok' && read.rows.length > 0) refreshStatus();
    },
  });
  const filling = useListController<ContainerHistoryEntry>({
    load: ({ page, limit }) => DissolutionSettingService.getHistorySolventFilling(historyKeys, { page, limit }),
    ...HISTORY_LIST,
  });
  const flushHistory = useListController<ContainerHistoryEntry>({
    load: ({ page, limit }) => DissolutionSettingService.getHistorySolventFlushRefill(historyKeys, { page, limit }),
    ...HISTORY_LIST,
  });

  const current = container.rows[0] ?? null;
  const changeable = isChangeableContainer(current);
  const waste = isWasteClassification(factory.classificationName);

  const save = async (solvent: PickedSolvent | null) => {
    try {
      const logged = await writeResult(
        DissolutionSettingService.updateLogHistoryDissolutionChangeOrFill({
          factory_classification_id: factory.classificationId,
          factory_id: factory.factoryId,
          process_type_id: keys.processTypeId,
          company_id: keys.companyId,
          position_id: position,
          user_id: keys.userId,
        }),
      );
      if (!logged.ok) {
        notify('error', 'Failed to log history - please try again');
        return;
      }
      if (solvent) {
        const changed = await writeResult(
          DissolutionSettingService.updateSolventDissolutionContainerPosition({
            position_id: position,
            process_type_id: keys.processTypeId,
            factory_classification_id: factory.classificationId,
            factory_id: factory.factoryId,
            company_id: keys.companyId,
            solvent_id: solvent.solvent_id,
            solvent_name: solvent.solvent_name,
          }),
        );
        if (!changed.ok) {
          notify('error', 'Failed to update solvent - please try again');
          return;
        }
      }
      notify('success', solvent ? 'Solvent changed successfully' : 'Solvent filling logged successfully');
      container.reload();
      filling.reload();
    } catch {
      notify('error', 'Failed to process solvent operation');
    }
  };

  const flow = useChangeOrFill({ commands, position: sent, changeable, doneWord: 'ON', openTimeoutError: OPEN_TIMEOUT_TEXT, save });
  const flush = useFlushRefill({
    commands,
    position: sent,
    saveHistory: () =>
      DissolutionSettingService.updateLogHistoryFlushRefillContainer({
        factory_classification_id: factory.classificationId,
        factory_id: factory.factoryId,
        company_id: keys.companyId,
        position_id: position,
        user_id: keys.userId,
      }),
    onSaved: () => flushHistory.reload(),
  });
  const busy = statusWaiting || flow.openWaiting || flow.closeWaiting || wait.isWaiting(FLUSH_KEY);

  const statusOf = useCallback((r: FillingContainer) => statusTable[String(r.position_id)] || 'ERROR', [statusTable]);
  const headerRefresh = useMemo(
    () => ({ wait, waitKey: level.key, onClick: refreshStatus, disabled: statusWaiting || busy, loading: statusWaiting, error: level.error }),
    [wait, level.key, refreshStatus, statusWaiting, busy, level.error],
  );

  return (
    <SetupPageFrame
      factory={factory}
      title="DISSOLUTION FILLING DETAILS"
      description="Manage solvent containers, filling operations, and vessel monitoring"
      backTo="/template/dissolution_setting"
      backLabel="Back to Dissolution Settings"
      busy={container.loading || filling.loading || flushHistory.loading || flow.saving}
    >
      <Tabs value={tab} onChange={(_, v: number) => setTab(v)} sx={{ mb: 2 }}>
        <Tab label="Change or Fill Solvent" />
        <Tab label="Vessel Container" />
      </Tabs>
      {tab === 0 && (
        <>
          <Card sx={{ mb: 3 }}>
            <CardContent>
              {canSet && (
                <Box sx={{ mb: 2 }}>
                  <Button variant="contained" disabled={statusWaiting || waste || current === null} onClick={flow.openForm}>
                    Change or Fill Solvent
                  </Button>
                </Box>
              )}
              <ContainerStatusTable
                columns={CONTAINER_COLUMNS}
                rows={container.rows}
                rowKey={(r, i) => `${String(r.position_id)}-${i}`}
                statusOf={statusOf}
                headerRefresh={headerRefresh}
                empty={{ title: 'No Filling Data Found', noneLine: 'No dissolution filling data available in the system' }}
              />
            </CardContent>
          </Card>
          <FillingHistoryCard title="Filling History" list={filling} columns={FILLING_COLUMNS} />
        </>
      )}
      {tab === 1 && (
        <FillingHistoryCard
          title="Flush & Refill History"
          list={flushHistory}
          columns={FLUSH_COLUMNS}
          above={
            canSet && (
              <Box sx={{ mb: 2 }}>
                <Button variant="contained" disabled={busy} onClick={flush.openDialog}>
                  Flush and Refill Containers
                </Button>
              </Box>
            )
          }
        />
      )}
      <ChangeOrFillDialogs
        flow={flow}
        commands={commands}
        texts={{ position, currentSolvent: current ? `${text(current.solvent_id)} - ${text(current.solvent_name)}` : '-', warningText: dissolutionWarningText, waitLine: 'Please wait...' }}
        solventIds={solventIdsOf(container.rows)}
      />
      <FlushRefillDialog flush={flush} commands={commands} />
    </SetupPageFrame>
  );
}
