// /factory/[factoryID]/instruction_arduino/trial/history: the working factory's past instruction
// trials; "View" opens a trial's process numbers. No spinner on this list.
import { useNavigate } from 'react-router-dom';
import VisibilityIcon from '@mui/icons-material/Visibility';
import { actionsCol, col, ListTable, RowAction, useListController, ValueChip, type ListColumn } from '../../../../core/list/index.ts';
import { InstructionArduinoService, type TrialHistoryRow } from '../../../../core/services/InstructionArduinoService.ts';
import { FactoryKey, HandOverKey } from '../../../../core/session/keys.ts';
import { sessionStore } from '../../../../core/session/sessionStore.ts';
import { displayText } from '../../../../core/ui/displayText.ts';
import { PageSizes } from '../../../../core/ui/paging.ts';
import { HistoryFrame } from '../../../../domain/trial/HistoryFrame.tsx';
import { historyNotices } from '../../../../domain/trial/historyTexts.ts';

const NOTICES = historyNotices('History Trial Instruction');
const rowKey = (r: TrialHistoryRow, i: number) => `${displayText(r.trial_id)}-${i}`;

export default function InstructionTrialHistoryPage() {
  const navigate = useNavigate();
  const factoryId = sessionStore.getItem(FactoryKey.factoryId) ?? '';
  const list = useListController<TrialHistoryRow>({
    load: ({ page, limit }) => InstructionArduinoService.getHistoryTrialInstruction(factoryId, { page, limit }),
    notices: NOTICES,
    pageSizes: PageSizes.tens,
  });
  const view = (row: TrialHistoryRow) => {
    const trialId = displayText(row.trial_id, '');
    sessionStore.setItem(HandOverKey.trialId, trialId);
    void navigate(`/factory/${factoryId}/instruction_arduino/trial/history/${encodeURIComponent(trialId)}`);
  };
  const columns: ListColumn<TrialHistoryRow>[] = [
    col('trial_id', 'Trial ID', (v) => <ValueChip value={v} />),
    col('trial_by', 'Trial By'),
    actionsCol((r) => <RowAction label="View" icon={<VisibilityIcon />} onClick={() => view(r)} />, { label: 'Action' }),
  ];
  return (
    <HistoryFrame title="TRIAL INSTRUCTION HISTORY">
      <ListTable list={list} columns={columns} rowKey={rowKey} empty={{ title: 'No Trial History Found', noneLine: 'No instruction trials have been run in this factory' }} />
    </HistoryFrame>
  );
}
