import { describe, expect, it } from 'vitest';
import { classificationSettingRoute, factoryCalibrationRoute } from './stepRoutes.ts';

// The two hubs route the same names differently; each row shows both.
describe('step routes of the two hubs', () => {
  it.each([
    ['DISSOLUTION', 'dissolution_setting', 'dissolution_calibration'],
    ['hplc', 'hplc_setting', 'hplc_calibration'],
    ['AUTOSAMPLING', 'autosampler_setting', 'autosampler_calibration'],
    ['AUTO_PREPARATION_CLEANSE', 'hplc_preparation', 'hplc_preparation_calibration'],
    ['auto_preparation_analyze', 'hplc_preparation', 'hplc_preparation_calibration'],
    ['AUTO_PREPARATION', null, 'hplc_preparation_calibration'],
    ['PRE_AUTO_PREPARATION_X', null, 'hplc_preparation_calibration'],
    ['HPLC_X', null, null],
    ['HPLC PREPARATION', null, null],
    ['', null, null],
  ])('%j: classification %j, factory %j', (name, setting, calibration) => {
    expect(classificationSettingRoute(name)).toBe(setting);
    expect(factoryCalibrationRoute(name)).toBe(calibration);
  });
});
