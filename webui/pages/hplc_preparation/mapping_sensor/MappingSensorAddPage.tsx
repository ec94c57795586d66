// Adding a sensor mapping to a position of the auto-preparation instrument.
import { SensorMappingAddPage } from '../../../domain/sensor_mapping/SensorMappingAddPage.tsx';
import { PREPARATION_FAMILY } from '../../../domain/sensor_mapping/families.ts';

export default function MappingSensorAddPage() {
  return <SensorMappingAddPage family={PREPARATION_FAMILY} />;
}
