// /factory/[factoryID]/formula/[formulaID]/trial/history/[trialID]/log: the stored formula trial's
// regulation and instruction logs and its per-sensor summary.
import { col, useListController, type ListColumn } from '../../../../core/list/index.ts';
import { FormulaService, type SensorSummaryLogRow } from '../../../../core/services/FormulaService.ts';
import { HandOverKey } from '../../../../core/session/keys.ts';
import { sessionStore } from '../../../../core/session/sessionStore.ts';
import { PageSizes } from '../../../../core/ui/paging.ts';
import { dashed } from '../../../../domain/trial/historyTexts.ts';
import { SENSOR_LOG_NOTICES, TrialLogsScreen } from '../../../../domain/trial/TrialLogs.tsx';

const SENSOR_COLUMNS: ListColumn<SensorSummaryLogRow>[] = [
  col('component_type_id', 'Component', (v, r) => dashed(v, r.component_type_name)),
  col('sub_component_type_id', 'Sub Component', (v, r) => dashed(v, r.sub_component_type_name)),
  col('limitation', 'Regulation Limitation'),
  col('interval_read', 'Interval Read'),
  col('interval_return', 'Interval Return'),
  col('min_sensor_average_data', 'Min Average'),
  col('max_sensor_average_data', 'Max Average'),
  col('mean_sensor_data', 'Mean Average'),
  col('count_average', 'Count Average'),
  col('min_sensor_outlier_data', 'Min Outlier'),
  col('max_sensor_outlier_data', 'Max Outlier'),
  col('count_outlier', 'Count Outlier'),
  col('count_data', 'Count Data'),
  col('start_time', 'Start at'),
  col('end_time', 'Finish at'),
];

export default function FormulaTrialLogsPage() {
  const trialId = sessionStore.getItem(HandOverKey.trialId) ?? '';
  const sensor = useListController<SensorSummaryLogRow>({
    load: ({ page, limit }) => FormulaService.getLogSensor(trialId, { page, limit }),
    notices: SENSOR_LOG_NOTICES,
    pageSizes: PageSizes.hundreds,
  });
  return <TrialLogsScreen title={`TRIAL FORMULA HISTORY LOG DETAIL - ${trialId}`} trialId={trialId} sensor={{ list: sensor, columns: SENSOR_COLUMNS }} />;
}
