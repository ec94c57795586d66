// The log screens of both trial histories: the regulation settings and the instructions exchanged
// with the Arduinos (asked by trial), and the screen's own sensor log. Each table reads and pages
// alone.
import { col, ListTable, useListController, type ListColumn, type ListController } from '../../core/list/index.ts';
import { InstructionArduinoService, type InstructionLogRow, type SettingLogRow } from '../../core/services/InstructionArduinoService.ts';
import { PageSizes } from '../../core/ui/paging.ts';
import { HistoryFrame, HistorySection } from './HistoryFrame.tsx';
import { colon, dashed, historyNotices } from './historyTexts.ts';

const SETTING_NOTICES = historyNotices('Log Setting Arduino');
const INSTRUCTION_NOTICES = historyNotices('Log Factory Instruction');
export const SENSOR_LOG_NOTICES = historyNotices('Log Sensor');

const SETTING_COLUMNS: ListColumn<SettingLogRow>[] = [
  col('sender', 'Sender'),
  col('receiver', 'Receiver'),
  col('component_type_name', 'Component Type'),
  col('sub_component_type_name', 'Sub Component Type'),
  col('default_indicator_key', 'Regulation Default', (v, r) => dashed(v, r.default_indicator_value)),
  col('pin_indicator_key', 'Regulation Pin', (v, r) => dashed(v, r.pin_indicator_value)),
  col('limitation_indicator_key', 'Regulation Limitation', (v, r) => dashed(v, r.limitation_indicator_value)),
  col('created_at', 'Setting Time'),
];

const INSTRUCTION_COLUMNS: ListColumn<InstructionLogRow>[] = [
  col('header_id', 'Header ID'),
  col('instruction_id', 'Instruction ID'),
  col('instruction_detail_id', 'Instruction Detail ID'),
  col('component_type_name', 'Component'),
  col('sub_component_type_name', 'Sub Component'),
  col('sender', 'Sender'),
  col('receiver', 'Receiver'),
  col('instruction_type', 'Instruction Type'),
  col('request_indicator_key', 'Request', (v, r) => colon(v, r.request_indicator_value)),
  col('request_date', 'Request Date'),
  col('response_indicator_key', 'Response', (v, r) => dashed(v, r.response_indicator_value)),
  col('response_date', 'Response Date'),
  col('status', 'Status'),
];

function LogTable<Row>({ title, list, columns }: { title: string; list: ListController<Row>; columns: readonly ListColumn<Row>[] }) {
  return (
    <HistorySection title={title}>
      <ListTable list={list} columns={columns} rowKey={(_row, index) => String(index)} size="small" empty={{ title: `No ${title} Found` }} />
    </HistorySection>
  );
}

export interface TrialLogsScreenProps<S> {
  title: string;
  trialId: string;
  /** The third table, read by the page: its controller and columns. */
  sensor: { list: ListController<S>; columns: readonly ListColumn<S>[] };
}

/** The three log tables of a trial under the screen's title (factory line only). */
export function TrialLogsScreen<S>({ title, trialId, sensor }: TrialLogsScreenProps<S>) {
  const setting = useListController<SettingLogRow>({
    load: ({ page, limit }) => InstructionArduinoService.getLogSettingArduino(trialId, { page, limit }),
    notices: SETTING_NOTICES,
    pageSizes: PageSizes.hundreds,
  });
  const instruction = useListController<InstructionLogRow>({
    load: ({ page, limit }) => InstructionArduinoService.getLogFactoryInstruction(trialId, { page, limit }),
    notices: INSTRUCTION_NOTICES,
    pageSizes: PageSizes.hundreds,
  });
  return (
    <HistoryFrame title={title} withClassification={false} busy={setting.loading || instruction.loading || sensor.list.loading}>
      <LogTable title="Log Setting Arduino" list={setting} columns={SETTING_COLUMNS} />
      <LogTable title="Log Factory Instructions" list={instruction} columns={INSTRUCTION_COLUMNS} />
      <LogTable title="Log Sensor" list={sensor.list} columns={sensor.columns} />
    </HistoryFrame>
  );
}
