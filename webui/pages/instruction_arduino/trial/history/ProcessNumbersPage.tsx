// /factory/[factoryID]/instruction_arduino/trial/history/[trialID]: the process numbers of the
// stored trial; "LOGS" opens one process number's logs. A trial without process numbers is told
// as a success notice, and any rows that answer carries are still shown.
import { useNavigate } from 'react-router-dom';
import { Button } from '@mui/material';
import { actionsCol, col, ListTable, useListController, type ListColumn } from '../../../../core/list/index.ts';
import { InstructionArduinoService, type ProcessNumberRow } from '../../../../core/services/InstructionArduinoService.ts';
import { FactoryKey, HandOverKey } from '../../../../core/session/keys.ts';
import { sessionStore } from '../../../../core/session/sessionStore.ts';
import { displayText } from '../../../../core/ui/displayText.ts';
import { PageSizes } from '../../../../core/ui/paging.ts';
import { HistoryFrame } from '../../../../domain/trial/HistoryFrame.tsx';
import { historyNotices } from '../../../../domain/trial/historyTexts.ts';

const NOTICES = historyNotices('Process Number By Trial ID', { notFoundAsError: false, notFoundKeepsRows: true });
const rowKey = (r: ProcessNumberRow, i: number) => `${displayText(r.process_number)}-${i}`;

export default function ProcessNumbersPage() {
  const navigate = useNavigate();
  const factoryId = sessionStore.getItem(FactoryKey.factoryId) ?? '';
  const trialId = sessionStore.getItem(HandOverKey.trialId) ?? '';
  const list = useListController<ProcessNumberRow>({
    load: ({ page, limit }) => InstructionArduinoService.getProcessNumberByTrialID(factoryId, trialId, { page, limit }),
    notices: NOTICES,
    pageSizes: PageSizes.tens,
  });
  const openLogs = (row: ProcessNumberRow) => {
    const processNumber = displayText(row.process_number, '');
    sessionStore.setItem(HandOverKey.processNumber, processNumber);
    void navigate(`/factory/${factoryId}/instruction_arduino/trial/history/${encodeURIComponent(trialId)}/${encodeURIComponent(processNumber)}`);
  };
  const columns: ListColumn<ProcessNumberRow>[] = [
    col('process_number', 'Process Number'),
    col('start_time', 'Start Time'),
    col('end_time', 'End Time'),
    actionsCol(
      (r) => (
        <Button size="small" variant="outlined" onClick={() => openLogs(r)}>
          LOGS
        </Button>
      ),
      { label: 'Action' },
    ),
  ];
  return (
    <HistoryFrame title={`TRIAL INSTRUCTION HISTORY PER PROCESS NUMBER - ${trialId}`} busy={list.loading}>
      <ListTable list={list} columns={columns} rowKey={rowKey} empty={{ title: 'No Process Numbers Found', noneLine: 'This trial has no process numbers' }} />
    </HistoryFrame>
  );
}
