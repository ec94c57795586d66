// The dissolution instrument's sensor mappings of one position.
import { SensorMappingListPage } from '../../../domain/sensor_mapping/SensorMappingListPage.tsx';
import { DISSOLUTION_FAMILY } from '../../../domain/sensor_mapping/families.ts';

export default function MappingSensorListPage() {
  return <SensorMappingListPage family={DISSOLUTION_FAMILY} />;
}
