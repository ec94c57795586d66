// Values of a classification's dissolution setting that its settings page and the factories'
// calibration pages draw alike.

/** `hose_volume_ml` x 1000 without floating-point noise (0.0041 gives 4.1); "-" when missing. */
export function purgingTime(hoseVolumeMl: unknown): string {
  if (hoseVolumeMl === null || hoseVolumeMl === undefined || hoseVolumeMl === '') return '-';
  const v = Number(hoseVolumeMl);
  if (!Number.isFinite(v)) return '-';
  return String(parseFloat((v * 1000).toPrecision(12)));
}

/** The seven figures of an auto filter, in the order the pages show them. */
export const FILTER_KEYS = [
  'total_capacity',
  'top_sensor_position',
  'bottom_sensor_position',
  'start_female_filter_position',
  'end_female_filter_position',
  'start_male_filter_position',
  'end_male_filter_position',
] as const;
export type FilterKey = (typeof FILTER_KEYS)[number];
