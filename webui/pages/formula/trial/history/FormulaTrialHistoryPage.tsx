// /factory/[factoryID]/formula/[formulaID]/trial/history: the past trials of the stored formula;
// "View" opens a trial's rows, "LOG" its logs.
import { useEffect } from 'react';
import { useNavigate } from 'react-router-dom';
import { Button, Stack } from '@mui/material';
import VisibilityIcon from '@mui/icons-material/Visibility';
import { actionsCol, col, ListTable, RowAction, useListController, ValueChip, type ListColumn } from '../../../../core/list/index.ts';
import { FormulaService } from '../../../../core/services/FormulaService.ts';
import type { TrialHistoryRow } from '../../../../core/services/InstructionArduinoService.ts';
import { FactoryKey, HandOverKey } from '../../../../core/session/keys.ts';
import { sessionStore } from '../../../../core/session/sessionStore.ts';
import { displayText } from '../../../../core/ui/displayText.ts';
import { PageSizes } from '../../../../core/ui/paging.ts';
import { HistoryFrame } from '../../../../domain/trial/HistoryFrame.tsx';
import { historyNotices } from '../../../../domain/trial/historyTexts.ts';

const NOTICES = historyNotices('History Trial Formula');
const rowKey = (r: TrialHistoryRow, i: number) => `${displayText(r.trial_id)}-${i}`;

export default function FormulaTrialHistoryPage() {
  const navigate = useNavigate();
  const factoryId = sessionStore.getItem(FactoryKey.factoryId) ?? '';
  const formulaId = sessionStore.getItem(HandOverKey.formulaId) ?? '';
  useEffect(() => {
    // No trial is chosen until a row is opened.
    sessionStore.removeItem(HandOverKey.trialId);
  }, []);
  const list = useListController<TrialHistoryRow>({
    load: ({ page, limit }) => FormulaService.getHistoryTrialFormula(factoryId, formulaId, { page, limit }),
    notices: NOTICES,
    pageSizes: PageSizes.tens,
  });
  const open = (row: TrialHistoryRow, tail: string) => {
    const trialId = displayText(row.trial_id, '');
    sessionStore.setItem(HandOverKey.trialId, trialId);
    void navigate(`/factory/${factoryId}/formula/${encodeURIComponent(formulaId)}/trial/history/${encodeURIComponent(trialId)}${tail}`);
  };
  const columns: ListColumn<TrialHistoryRow>[] = [
    col('trial_id', 'Trial ID', (v) => <ValueChip value={v} />),
    col('start_at', 'Start at'),
    col('finish_at', 'Finish at'),
    col('trial_by', 'Trial By'),
    actionsCol(
      (r) => (
        <Stack direction="row" spacing={1} sx={{ alignItems: 'center' }}>
          <RowAction label="View" icon={<VisibilityIcon />} onClick={() => open(r, '')} />
          <Button size="small" variant="outlined" onClick={() => open(r, '/log')}>
            LOG
          </Button>
        </Stack>
      ),
      { label: 'Action' },
    ),
  ];
  return (
    <HistoryFrame title={`TRIAL FORMULA HISTORY - ${formulaId}`} busy={list.loading}>
      <ListTable list={list} columns={columns} rowKey={rowKey} empty={{ title: 'No Trial History Found', noneLine: 'No trials have been run for this formula' }} />
    </HistoryFrame>
  );
}
