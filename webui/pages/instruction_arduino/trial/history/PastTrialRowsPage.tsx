// /factory/[factoryID]/instruction_arduino/trial/history/[trialID]/indexOld: the earlier detail
// screen, every row of the stored trial in one read.
import { Chip } from '@mui/material';
import { col, useRowsRead, type ListColumn } from '../../../../core/list/index.ts';
import { InstructionArduinoService, type PastTrialInstructionRow } from '../../../../core/services/InstructionArduinoService.ts';
import { FactoryKey, HandOverKey } from '../../../../core/session/keys.ts';
import { sessionStore } from '../../../../core/session/sessionStore.ts';
import { displayText } from '../../../../core/ui/displayText.ts';
import { StaticTable } from '../../../../core/ui/StaticTable.tsx';
import { HistoryFrame } from '../../../../domain/trial/HistoryFrame.tsx';
import { dashed, oldDetailStatusClass, paramsText, rowsNotices, tightDash } from '../../../../domain/trial/historyTexts.ts';

const NOTICES = rowsNotices('Success get data Trial Instruction', 'Failed to get data for Trial Instruction');

const COLUMNS: ListColumn<PastTrialInstructionRow>[] = [
  col('trial_id', 'Trial ID'),
  col('header_id', 'Header ID'),
  col('process_type_id', 'Process Type', (v, r) => dashed(v, r.process_type_name)),
  col('procedure_description', 'Procedure Description'),
  col('component_type_id', 'Component Type', (v, r) => dashed(v, r.component_type_name)),
  col('sub_component_type_id', 'Sub Component Type', (v, r) => tightDash(v, r.sub_component_type_name)),
  col('step_no', 'Step No'),
  col('sub_step_no', 'Sub Step No'),
  col('instruction_id', 'Instruction ID'),
  col('instruction_arduino_detail_id', 'Instruction Arduino Detail ID'),
  col('instruction_params', 'Instruction Params', (v) => paramsText(v)),
  col('arduino_group_id', 'Group Arduino ID'),
  col('arduino_id', 'Arduino ID'),
  col('arduino_ip', 'Arduino IP'),
  col('arduino_mac', 'Arduino Mac'),
  col('instruction_status', 'Instruction Status', (v) => <Chip size="small" label={displayText(v)} color={oldDetailStatusClass(v)} />),
];

const rowKey = (r: PastTrialInstructionRow, i: number) => `${displayText(r.header_id)}-${i}`;

export default function PastTrialRowsPage() {
  const factoryId = sessionStore.getItem(FactoryKey.factoryId) ?? '';
  const trialId = sessionStore.getItem(HandOverKey.trialId) ?? '';
  const read = useRowsRead<PastTrialInstructionRow>({ load: () => InstructionArduinoService.getTrialInstructionByID(factoryId, trialId), notices: NOTICES });
  return (
    <HistoryFrame title={`HISTORY TRIAL INSTRUCTION - ${trialId}`} busy={read.loading}>
      <StaticTable columns={COLUMNS} rows={read.rows} rowKey={rowKey} size="small" empty={{ title: 'No Trial Rows Found', noneLine: 'This trial has no rows' }} />
    </HistoryFrame>
  );
}
