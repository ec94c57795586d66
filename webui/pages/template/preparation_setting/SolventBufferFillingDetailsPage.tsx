// One preparation container: its live level, its change or fill behind the lock, and its
// filling history.
import { useCallback, useState } from 'react';
import { Box, Button, Card, CardContent, Tooltip } from '@mui/material';
import InfoOutlinedIcon from '@mui/icons-material/InfoOutlined';
import { Perm } from '../../../core/access/permissions.ts';
import { useListController } from '../../../core/list/useListController.ts';
import { useRowsRead } from '../../../core/list/useRowsRead.ts';
import { usePageGuard } from '../../../core/access/usePageGuard.ts';
import { PreparationSolventContainerService, type BufferFillingHistory } from '../../../core/services/PreparationSolventContainerService.ts';
import { writeResult, type WriteTexts } from '../../../core/services/envelope.ts';
import { notify } from '../../../core/ui/notify.tsx';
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
  type PickedSolvent,
  type SupportReply,
} from '../../../domain/device/index.ts';
import { CONTAINER_COLUMNS } from './columns.tsx';
import { bufferWarningText, currentContainer, isChangeable, isWaste, specificSolventText, type PrepContainer } from './preparation.ts';

const CONTAINER_READ = containerNotices('solvent buffer filling');
const SAVE_TEXTS: WriteTexts = { failureFrom: 'none', serverError: 'Failed to process solvent change/fill', networkError: 'Failed to process solvent change/fill' };

const HISTORY_COLUMNS = historyColumns<BufferFillingHistory>('Filled At', 'Filled By');
const LEVEL_TEXTS = { failed: 'Failed to fetch status from Arduino', deviceError: 'Level check status: error from device', updated: 'Level check status updated successfully' };

export default function SolventBufferFillingDetailsPage() {
  const allowed = usePageGuard(Perm.VIEW_QC_AUTO_PREPARATION);
  return allowed ? <SolventBufferFillingDetails /> : null;
}

function SolventBufferFillingDetails() {
  const { factory, keys, canSet, position, sent } = useFillingPage(Perm.SETTING_QC_AUTO_PREPARATION);
  const readKeys = { positionId: position, classificationId: factory.classificationId, factoryId: factory.factoryId, companyId: keys.companyId, processTypeId: keys.processTypeId };

  const [statusTable, setStatusTable] = useState<Record<string, string>>({});

  const onReply = (reply: SupportReply) => {
    if (reply.position !== position || position === '') return;
    if (reply.purpose === 'CHECK_LEVEL') {
      setStatusTable((t) => ({ ...t, [position]: reply.status === '' ? 'ERROR' : reply.status }));
      level.apply(reply);
      return;
    }
    flow.onReply(reply);
  };
  const commands = useSupportCommands({ onReply, onTimeout: (key) => void flow.onTimeout(key) });
  const { wait } = commands;
  // A failed send: every row's level is unknown.
  const allUnknown = useCallback(() => setStatusTable((t) => Object.fromEntries(Object.keys({ ...t, [position]: '' }).map((k) => [k, 'ERROR']))), [position]);
  const level = useLevelCheck(commands, position, LEVEL_TEXTS, allUnknown);
  const statusWaiting = level.waiting;
  const refreshStatus = level.refresh;

  const container = useRowsRead<PrepContainer>({
    load: () => PreparationSolventContainerService.getPreparationSolventBufferFillingByPositionID(readKeys, { page: 0, limit: 10 }),
    ...CONTAINER_READ,
    fixedServerError: true,
    onRead: (read) => {
      const table: Record<string, string> = {};
      for (const r of read.rows) table[String(r.position_id)] = 'LOADING';
      setStatusTable(table);
      if (read.outcome === 'ok' && read.rows.length > 0) refreshStatus();
    },
  });

  const history = useListController<BufferFillingHistory>({
    load: ({ page, limit }) => PreparationSolventContainerService.getHistorySolventFilling(readKeys, { page, limit }) as never,
    ...HISTORY_LIST,
    shape: 'errorMessage',
  });

  const current = currentContainer(container.rows, position);
  const waste = isWaste(current);
  const changeable = isChangeable(current);

  const save = async (solvent: PickedSolvent | null) => {
    const base = {
      user_id: keys.userId,
      position_id: position,
      process_type_id: keys.processTypeId,
      factory_id: factory.factoryId,
      company_id: keys.companyId,
      factory_classification_id: factory.classificationId,
    };
    if (solvent) {
      const changed = await writeResult(PreparationSolventContainerService.updateSolventDissolutionContainerPosition({ ...base, new_solvent: solvent }), SAVE_TEXTS);
      if (!changed.ok) {
        notify('error', changed.text);
        return;
      }
    }
    const logged = await writeResult(PreparationSolventContainerService.updateLogHistoryDissolutionChangeOrFill(base), SAVE_TEXTS);
    if (!logged.ok) {
      notify('error', logged.text);
      return;
    }
    notify('success', solvent ? 'Solvent changed and filling logged successfully' : 'Solvent filling logged successfully');
    history.reload();
    container.reload();
  };

  const flow = useChangeOrFill({ commands, position: sent, changeable, doneWord: 'FILLED', openTimeoutError: OPEN_TIMEOUT_TEXT, save });
  const lockWaiting = flow.openWaiting || flow.closeWaiting;

  const statusOf = useCallback((r: PrepContainer) => statusTable[String(r.position_id)] || 'ERROR', [statusTable]);

  return (
    <SetupPageFrame
      factory={factory}
      title="SOLVENT BUFFER FILLING DETAILS"
      description="Manage solvent containers, filling operations, and monitoring"
      backTo="/template/preparation_setting"
      backLabel="Back to Preparation Settings"
      busy={container.loading || history.loading || flow.saving}
    >
      <Card sx={{ mb: 3 }}>
        <CardContent>
          {canSet && (
            <Box sx={{ display: 'flex', alignItems: 'center', gap: 1, mb: 2 }}>
              <Button variant="contained" disabled={waste || statusWaiting || current === null} onClick={flow.openForm}>
                Change or Fill Solvent
              </Button>
              {(waste || statusWaiting) && (
                <Tooltip title={waste ? 'Cannot change/fill waste solvents' : 'Another operation is in progress. Please wait.'}>
                  <InfoOutlinedIcon color="action" fontSize="small" />
                </Tooltip>
              )}
            </Box>
          )}
          <ContainerStatusTable
            columns={CONTAINER_COLUMNS}
            rows={container.rows}
            rowKey={(r, i) => `${String(r.position_id)}-${i}`}
            statusOf={statusOf}
            loadingBlue
            headerRefresh={{ wait, waitKey: level.key, onClick: refreshStatus, disabled: statusWaiting, loading: statusWaiting, error: level.error }}
            empty={{ title: 'No Container Data Found', noneLine: 'No solvent buffer filling data available in the system' }}
          />
        </CardContent>
      </Card>
      <FillingHistoryCard title="Filling History" list={history} columns={HISTORY_COLUMNS} />
      <ChangeOrFillDialogs
        flow={flow}
        commands={commands}
        texts={{ position, currentSolvent: current ? specificSolventText(current) : '-', warningText: bufferWarningText, waitLine: 'Please wait while we verify...' }}
        chooseDisabled={waste || statusWaiting || lockWaiting}
        nextDisabled={waste || statusWaiting}
        solventIds={solventIdsOf(container.rows)}
        nameWithId
      />
    </SetupPageFrame>
  );
}
