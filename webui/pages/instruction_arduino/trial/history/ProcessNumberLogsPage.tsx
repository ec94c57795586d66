// /factory/[factoryID]/instruction_arduino/trial/history/[trialID]/[processNumber]: the stored
// trial's regulation and instruction logs and the stored process number's sensor values.
import { col, useListController, type ListColumn } from '../../../../core/list/index.ts';
import { InstructionArduinoService, type ProcessSensorLogRow } from '../../../../core/services/InstructionArduinoService.ts';
import { FactoryKey, HandOverKey } from '../../../../core/session/keys.ts';
import { sessionStore } from '../../../../core/session/sessionStore.ts';
import { PageSizes } from '../../../../core/ui/paging.ts';
import { dashed, sensorValue } from '../../../../domain/trial/historyTexts.ts';
import { SENSOR_LOG_NOTICES, TrialLogsScreen } from '../../../../domain/trial/TrialLogs.tsx';

const SENSOR_COLUMNS: ListColumn<ProcessSensorLogRow>[] = [
  col('component_type_id', 'Component Type', (v, r) => dashed(v, r.component_type_name)),
  col('sub_component_type_id', 'Sub Component Type', (v, r) => dashed(v, r.sub_component_type_name)),
  col('sensor_data', 'Sensor Value', (v, r) => sensorValue(v, r.sensor_unit)),
  col('sensor_time', 'Sensor Time'),
];

export default function ProcessNumberLogsPage() {
  const factoryId = sessionStore.getItem(FactoryKey.factoryId) ?? '';
  const trialId = sessionStore.getItem(HandOverKey.trialId) ?? '';
  const processNumber = sessionStore.getItem(HandOverKey.processNumber) ?? '';
  const sensor = useListController<ProcessSensorLogRow>({
    load: ({ page, limit }) => InstructionArduinoService.getLogSensor(factoryId, trialId, processNumber, { page, limit }),
    notices: SENSOR_LOG_NOTICES,
    pageSizes: PageSizes.hundreds,
  });
  return <TrialLogsScreen title={`TRIAL INSTRUCTION HISTORY PROCESS NUMBER DETAIL - ${processNumber}`} trialId={trialId} sensor={{ list: sensor, columns: SENSOR_COLUMNS }} />;
}
