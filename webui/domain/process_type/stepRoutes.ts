// Where a process step's settings live, by its process type name. The classification hub and the
// factory hub route on the same names by different rules, so each keeps its own table.

/** The classification hub's "Specification Details": exact upper-cased names only. */
const SETTING_ROUTES: Readonly<Record<string, string>> = {
  DISSOLUTION: 'dissolution_setting',
  AUTO_PREPARATION_CLEANSE: 'hplc_preparation',
  AUTO_PREPARATION_ANALYZE: 'hplc_preparation',
  AUTOSAMPLING: 'autosampler_setting',
  HPLC: 'hplc_setting',
};

/** The settings page under `/factory_classification/<id>/` for a step, or null when none. */
export function classificationSettingRoute(processTypeName: string): string | null {
  return SETTING_ROUTES[String(processTypeName ?? '').toUpperCase()] ?? null;
}

const CALIBRATION_ROUTES: Readonly<Record<string, string>> = {
  DISSOLUTION: 'dissolution_calibration',
  AUTOSAMPLING: 'autosampler_calibration',
  HPLC: 'hplc_calibration',
};

/** The factory hub's "Process Type Settings": any name containing AUTO_PREPARATION, else exact names. */
export function factoryCalibrationRoute(processTypeName: string): string | null {
  const name = String(processTypeName ?? '').toUpperCase();
  if (name.includes('AUTO_PREPARATION')) return 'hplc_preparation_calibration';
  return CALIBRATION_ROUTES[name] ?? null;
}
