import { describe, expect, it } from 'vitest';
import { currentConcentration, dilution, purgingTime, splitVolumes } from './calculations.ts';

describe('current concentration a / v', () => {
  it.each<[string, string, string, string, string]>([
    ['100 mg in 500 ml', '100', '0.1', '500', '0.20000'],
    ['no target yet', '100', '', '500', '0.00000'],
    ['no solvent volume', '100', '0.1', '', '0.00000'],
    ['zero weight', '0', '0.1', '500', '0.00000'],
    ['unreadable volume', '100', '0.1', 'abc', '0.00000'],
  ])('%s', (_, a, t, v, shown) => {
    expect(currentConcentration(a, t, v)).toBe(shown);
  });
});

describe('purging time 1000 × hose / flow', () => {
  it.each<[string, string, string, number | null]>([
    ['hose 12, flow 1.5', '12', '1.5', 8000],
    ['flow empty', '12', '', null],
    ['flow 0', '12', '0', null],
    ['hose unknown', '', '2', 0],
  ])('%s', (_, hose, flow, seconds) => {
    expect(purgingTime(hose, flow)).toBe(seconds);
  });
});

describe('mobile-phase split ratio / Σ × total', () => {
  it.each<[string, string[], string, string[] | null]>([
    ['1:3 at 800', ['1', '3'], '800', ['200.00', '600.00']],
    ['1:3 at 1000', ['1', '3'], '1000', ['250.00', '750.00']],
    ['a ratio that is not a number counts 0', ['1', 'x', '1'], '100', ['50.00', '0.00', '50.00']],
    ['ratios summing to 0 keep the volumes', ['0', ''], '800', null],
    ['no total keeps the volumes', ['1', '3'], '', null],
  ])('%s', (_, ratios, total, volumes) => {
    expect(splitVolumes(ratios, total)).toEqual(volumes);
  });
});

describe('dilution', () => {
  it('a=100, t=0.1, v=500: c 0.2, range 125 to 500; s=200 gives diluent 200 and final 0.02500', () => {
    expect(dilution('100', '0.1', '500', '')).toMatchObject({ current: '0.20000', min: 125, max: 500, diluent: 0 });
    expect(dilution('100', '0.1', '500', '200')).toMatchObject({ current: '0.20000', diluent: 200, final: '0.02500' });
  });

  it('without a, t and v above 0 everything reads 0', () => {
    expect(dilution('100', '0', '500', '200')).toEqual({ current: '0.00000', c: 0, diluent: 0, min: 0, max: 0, final: '0.00000' });
  });
});
