// Adding a sensor mapping to a position of the dissolution instrument.
import { SensorMappingAddPage } from '../../../domain/sensor_mapping/SensorMappingAddPage.tsx';
import { DISSOLUTION_FAMILY } from '../../../domain/sensor_mapping/families.ts';

export default function MappingSensorAddPage() {
  return <SensorMappingAddPage family={DISSOLUTION_FAMILY} />;
}
