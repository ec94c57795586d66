import { describe, expect, it } from 'vitest';
import { namedAs, typeLabel, typeOfName, withType, type IndicatorType } from './indicatorName.ts';

describe('indicator naming', () => {
  it('a typed name is upper-cased and its alias is the lower case', () => {
    expect(namedAs('temp')).toEqual({ indicator_name: 'TEMP', indicator_alias: 'temp' });
  });

  it.each<[string, IndicatorType, string, string]>([
    ['TEMP', 'COEFF', 'COEFF_TEMP', 'coeff_temp'],
    ['TEMP', 'TARGET', 'TARGET_TEMP', 'target_temp'],
    ['COEFF_TEMP', 'TARGET', 'TARGET_TEMP', 'target_temp'],
    ['TARGET_TEMP', 'NONE', 'TEMP', 'temp'],
    ['COEFF_TEMP', 'COEFF', 'COEFF_TEMP', 'coeff_temp'],
    // Only the leading prefix is replaced.
    ['COEFF_TARGET_X', 'NONE', 'TARGET_X', 'target_x'],
    ['TEMP_COEFF_', 'NONE', 'TEMP_COEFF_', 'temp_coeff_'],
    ['', 'COEFF', 'COEFF_', 'coeff_'],
  ])('%s with %s gives %s / %s', (name, type, next, alias) => {
    expect(withType(name, type)).toEqual({ indicator_name: next, indicator_alias: alias });
  });

  it('temp, then COEFF, TARGET and None in turn', () => {
    let n = namedAs('temp');
    n = withType(n.indicator_name, 'COEFF');
    expect(n.indicator_name).toBe('COEFF_TEMP');
    n = withType(n.indicator_name, 'TARGET');
    expect(n.indicator_name).toBe('TARGET_TEMP');
    n = withType(n.indicator_name, 'NONE');
    expect(n).toEqual({ indicator_name: 'TEMP', indicator_alias: 'temp' });
  });

  it.each<[string, IndicatorType, string]>([
    ['COEFF_X', 'COEFF', 'Coefficient'],
    ['TARGET_PH', 'TARGET', 'Target'],
    ['TEMP', 'NONE', 'Standard'],
    ['COEFF', 'NONE', 'Standard'],
    ['XCOEFF_Y', 'NONE', 'Standard'],
  ])('%s is of type %s, shown %s', (name, type, label) => {
    expect(typeOfName(name)).toBe(type);
    expect(typeLabel(name)).toBe(label);
  });
});
