// /factory/[factoryID]/formula/[formulaID]/trial/history/[trialID]: every row of the stored formula
// trial in one read, with the compartment each ran in.
import { Chip } from '@mui/material';
import { trialTime } from '../../../../core/events/format.ts';
import { trialScreenStatusClass } from '../../../../core/events/status.ts';
import { col, useRowsRead, type ListColumn } from '../../../../core/list/index.ts';
import { FormulaService, type PastTrialFormulaRow } from '../../../../core/services/FormulaService.ts';
import { FactoryKey, HandOverKey } from '../../../../core/session/keys.ts';
import { sessionStore } from '../../../../core/session/sessionStore.ts';
import { displayText } from '../../../../core/ui/displayText.ts';
import { StaticTable } from '../../../../core/ui/StaticTable.tsx';
import { HistoryFrame } from '../../../../domain/trial/HistoryFrame.tsx';
import { joined, paramsText, rowsNotices } from '../../../../domain/trial/historyTexts.ts';

const FAILED = 'Failed to get data History Trial Formula';
const NOTICES = rowsNotices('Success get data History Trial Formula', FAILED);

const time = (v: unknown) => displayText(trialTime(typeof v === 'string' ? v : undefined));

const COLUMNS: ListColumn<PastTrialFormulaRow>[] = [
  col('header_id', 'Header ID'),
  col('factory_compartment_name', 'Compartment'),
  col('process_type_name', 'Process Type'),
  col('text_in_print', 'Description'),
  col('component_type_name', 'Component'),
  col('sub_component_type_name', 'Sub Component'),
  col('step_no', 'Step', (v, r) => joined(v, '.', r.sub_step_no)),
  col('based_step_on', 'Based Step On'),
  col('instruction_params', 'Instruction', (v) => paramsText(v)),
  col('arduino_mac', 'Arduino'),
  col('start_at', 'Start at', time),
  col('finish_at', 'Finish at', time),
  col('instruction_status', 'Instruction Status', (v) => <Chip size="small" label={displayText(v)} color={trialScreenStatusClass(v)} />),
];

const rowKey = (r: PastTrialFormulaRow, i: number) => `${displayText(r.header_id)}-${i}`;

export default function FormulaTrialRowsPage() {
  const factoryId = sessionStore.getItem(FactoryKey.factoryId) ?? '';
  const formulaId = sessionStore.getItem(HandOverKey.formulaId) ?? '';
  const trialId = sessionStore.getItem(HandOverKey.trialId) ?? '';
  const read = useRowsRead<PastTrialFormulaRow>({ load: () => FormulaService.getTrialFormulaByID(factoryId, formulaId, trialId), notices: NOTICES });
  return (
    <HistoryFrame title={`HISTORY TRIAL FORMULA - ${trialId}`} busy={read.loading}>
      <StaticTable columns={COLUMNS} rows={read.rows} rowKey={rowKey} size="small" empty={{ title: 'No Trial Rows Found', noneLine: 'This trial has no rows' }} />
    </HistoryFrame>
  );
}
