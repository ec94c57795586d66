import { describe, expect, it } from 'vitest';
import type { AnalysisEntry } from '../../core/services/MonitoringQueueService.ts';
import type { RsdResult } from '../../core/services/QcService.ts';
import {
  calculatesStandardRsd,
  decimals,
  equationResultText,
  flipSort,
  indonesianDate,
  labelColour,
  peakStatusColour,
  readAnalysis,
  reportFileName,
  rsdLines,
  rtStatusColour,
  runOrderGroups,
  sampleRunOrder,
  showsSampleRsdButton,
  templatesLine,
  totalInjections,
  variableValue,
} from './analysis.ts';

const entry = (over: Partial<AnalysisEntry>): AnalysisEntry => ({ analysis_id: 'A1', ...over });

describe('RSD lines', () => {
  it.each([
    ['standard', { avg_sample_area: 1234.5, stdev_sample_area: 1.5, rsd_sample_area: 0.0123 }, ['1234.500', '1.500000', '1.230000%']],
    ['sample', { avg_sample_area: 1234.5, stdev_sample_area: 1.5, rsd_sample_area: 1.23 }, ['1234.500', '1.500000', '1.230000%']],
    ['standard', { avg_sample_area: '99.1', stdev_sample_area: '0.25', rsd_sample_area: '1.23' }, ['99.100', '0.250000', '123.000000%']],
    ['sample', { avg_sample_area: 'n/a', stdev_sample_area: null, rsd_sample_area: {} }, ['-', '-', '-']],
  ] as const)('%s %j', (kind, result, [average, stdev, rsd]) => {
    // Answers come from outside: a field may be of any type.
    const [area, retention] = rsdLines(result as RsdResult, kind);
    expect(area).toEqual({ parameter: 'Sample Area', average, stdev, rsd });
    expect(retention!.parameter).toBe('Sample Retention');
  });
});

describe('report file name', () => {
  it('joins company, classification, factory, analysis, type and purpose', () => {
    expect(reportFileName({ company: 'CO1', classification: 'C1', factory: 'F1', analysis: 'A1', analysisType: 'DISSOLUTION', purpose: 'ANALYZE' })).toBe(
      'REPORT_CO1_C1_F1_A1_DISSOLUTION_ANALYZE.pdf',
    );
  });
});

describe('run-order groups', () => {
  it('orders groups by run order as numbers, keeping each group\'s entries in the order received', () => {
    const groups = runOrderGroups([
      entry({ group_order_num: '3', template_id: 'T3' }),
      entry({ group_order_num: '10', template_id: 'T10' }),
      entry({ group_order_num: 1, template_id: 'T1a' }),
      entry({ group_order_num: '2', template_id: 'T2' }),
      entry({ group_order_num: '1', template_id: 'T1b' }),
    ]);
    expect(groups.map((g) => [g.order, g.entries.map((e) => e.template_id)])).toEqual([
      ['1', ['T1a', 'T1b']],
      ['2', ['T2']],
      ['3', ['T3']],
      ['10', ['T10']],
    ]);
  });

  it('describes a group by its templates and injections', () => {
    const entries = [entry({ template_id: 'TP1', solution_analysis_type: 'STANDARD', total_injection: '6' }), entry({ template_id: 'TP2', total_injection: 'x' }), entry({ template_id: 'TP3', total_injection: 2 })];
    expect(templatesLine(entries)).toBe('TP1 (STANDARD), TP2 (N/A), TP3 (N/A)');
    expect(totalInjections(entries)).toBe(8);
  });

  it.each([
    [[entry({ solution_analysis_type: 'STANDARD', group_order_num: '1' }), entry({ solution_analysis_type: 'SAMPLE', group_order_num: '3' }), entry({ solution_analysis_type: 'SAMPLE', group_order_num: '2' })], '3'],
    [[entry({ solution_analysis_type: 'STANDARD', group_order_num: '1' })], null],
  ])('the sample run order handed over', (entries, order) => expect(sampleRunOrder(entries)).toBe(order));
});

describe('which controls show', () => {
  it.each([
    [['0.85', '1.02'], true],
    [[0.85, 1.02], true],
    [['1', '0.9'], false],
    [['', 'abc', null], false],
    [[], false],
  ])('sample RSD button for results %j: %s', (results, shown) => {
    expect(showsSampleRsdButton(results.map((equation_result) => entry({ equation_result })))).toBe(shown);
  });

  it.each([
    ['STANDARD', 'ANALYZE', true],
    ['STANDARD', 'STANDARD CHECKER', false],
    ['SAMPLE', 'ANALYZE', false],
  ])('standard RSD button on %s / %s: %s', (solution_analysis_type, purpose_of_injection, shown) => {
    expect(calculatesStandardRsd(entry({ solution_analysis_type, purpose_of_injection }))).toBe(shown);
  });
});

describe('values as shown', () => {
  it.each([
    [3.14159, '3.1416'],
    ['3.14159', '3.1416'],
    ['ABC', 'ABC'],
    [null, '-'],
  ])('detail value %j reads %s', (v, shown) => expect(variableValue(v)).toBe(shown));

  it.each([
    [152340.125, 3, '152340.125'],
    ['12.3456', 3, '12.346'],
    ['PENDING', 3, 'PENDING'],
  ])('%j with %i decimals reads %s', (v, digits, shown) => expect(decimals(v, digits)).toBe(shown));

  it.each([
    ['', '0'],
    [undefined, '0'],
    ['98.76543', '98.76543'],
  ])('equation result %j reads %s', (v, shown) => expect(equationResultText(v)).toBe(shown));

  it.each([
    ['2024-05-02 10:11:12', '2/5/2024'],
    ['2024-12-31', '31/12/2024'],
    ['2024-02-30 00:00:00', 'N/A'],
    ['', 'N/A'],
    ['yesterday', 'N/A'],
  ])('calculation date %j reads %s', (v, shown) => expect(indonesianDate(v)).toBe(shown));

  it.each([
    ['EL00002', 'primary'],
    ['EL00003', 'secondary'],
    ['EL00004', 'info'],
    ['EL00000', 'default'],
    ['EL00099', 'default'],
  ])('label %s is %s', (id, colour) => expect(labelColour(id)).toBe(colour));

  it.each([
    ['INRANGE', 'success', 'error'],
    ['OUTRANGE', 'error', 'error'],
    ['OK', 'default', 'success'],
    ['NOT OK', 'default', 'error'],
  ])('%s reads %s as peak status and %s as RT status', (word, peak, rt) => {
    expect(peakStatusColour(word)).toBe(peak);
    expect(rtStatusColour(word)).toBe(rt);
  });

  it('flips the sort order', () => {
    expect([flipSort('DESC'), flipSort('ASC')]).toEqual(['ASC', 'DESC']);
  });
});

describe('reading the analysis', () => {
  it.each([{}, { analysises: 'none', equation: [], equation_variable_mappings: {} }, null])('a malformed detail %j has no entries and no equation', (value) => {
    const v = readAnalysis(value);
    expect(v.entries).toEqual([]);
    expect(v.equation).toBeNull();
    expect(v.mappings).toEqual([]);
  });
});
