// The auto-preparation instrument's sensor mappings of one position.
import { SensorMappingListPage } from '../../../domain/sensor_mapping/SensorMappingListPage.tsx';
import { PREPARATION_FAMILY } from '../../../domain/sensor_mapping/families.ts';

export default function MappingSensorListPage() {
  return <SensorMappingListPage family={PREPARATION_FAMILY} />;
}
