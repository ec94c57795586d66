import { describe, expect, it } from 'vitest';
import { filterEndpoint, isEndpointText } from './filters.ts';

describe('endpoint as typed', () => {
  it.each([
    ['Dose-Pump_1', 'dosepump1'],
    [' PUMP ', 'pump'],
    ['fill vessel 2', 'fill vessel 2'],
    ['a/b?c=1&d', 'abc1d'],
    ['', ''],
  ])('%j gives %j', (typed, kept) => {
    expect(filterEndpoint(typed)).toBe(kept);
    expect(isEndpointText(kept)).toBe(true);
  });

  it('a stored endpoint with other characters breaks the rule', () => {
    expect(isEndpointText('dose-pump')).toBe(false);
  });
});
