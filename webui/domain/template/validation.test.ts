import { describe, expect, it } from 'vitest';
import type { TemplateForm } from './form.ts';
import { completeTemplate as complete } from './sampleForm.ts';
import { MESSAGE, SOLVENT_VOLUME_RANGE } from './texts.ts';
import { missingNumber, passes, runCheck, shownChecks, solventVolumeError, stepClickBlock } from './validation.ts';

describe('step checks', () => {
  it('a complete template passes all five, the presets included', () => {
    for (const check of [0, 1, 2, 3, 4]) expect(runCheck(check, complete())).toEqual({});
  });

  it.each<[string, number, Partial<TemplateForm>, Partial<Record<string, string | undefined>>]>([
    ['no product', 0, { product_id: '' }, { product: MESSAGE.product }],
    ['a weight of "0.0" counts as missing', 0, { weight_per_unit: '0.0' }, { weight_per_unit: MESSAGE.weight_per_unit }],
    ['a vial count only for a chosen type', 0, { number_of_standard: '', number_of_baseline: '' }, { number_of_standard: MESSAGE.number_of_standard }],
    ['target below 0.001', 0, { target_concentration: '0' }, { target_concentration: MESSAGE.target_concentration }],
    ['no sample origin', 0, { sample_origin: [] }, { sample_origin: MESSAGE.sample_origin }],
    ['blank working standard', 1, { working_standard_substance: '  ' }, { working_standard_substance: MESSAGE.working_standard_substance }],
    ['solvent volume 200', 2, { solvent_volume: '200' }, { solvent_volume: SOLVENT_VOLUME_RANGE }],
    ['no column, zero flow', 3, { hplc_column_id: '', pump_flow_rate: '0' }, { hplc_column_id: MESSAGE.hplc_column_id, pump_flow_rate: MESSAGE.pump_flow_rate }],
    ['no solvent row', 4, { details: [] }, { details: MESSAGE.details }],
  ])('%s', (_, check, over, errors) => {
    expect(runCheck(check, complete(over))).toEqual(errors);
  });

  it('keeps the two spaces of the as-is message', () => {
    expect(runCheck(1, complete({ standard_concentration_as_is_pct: '' })).standard_concentration_as_is_pct).toBe(
      'Standard as is basis is required / Konsentrasi berdasarkan as is  wajib diisi',
    );
  });

  it.each<[string, string | null]>([
    ['', MESSAGE.solvent_volume!],
    ['0', MESSAGE.solvent_volume!],
    ['200', SOLVENT_VOLUME_RANGE],
    ['250', null],
    ['1000', null],
    ['1000.5', SOLVENT_VOLUME_RANGE],
  ])('solvent volume %j', (typed, message) => {
    expect(solventVolumeError(typed)).toBe(message);
  });

  it.each<[string, boolean]>([['', true], ['0', true], ['0.0', true], ['00', true], ['0.01', false], ['5', false]])('missing number %j', (typed, missing) => {
    expect(missingNumber(typed)).toBe(missing);
  });
});

describe('the hidden dissolution step', () => {
  const assay = complete({ analysis_type: 'ASSAY', runtime: '', solvent_id: '' });
  const noSample = complete({ solution_analysis_type: ['STANDARD'], runtime: '' });

  it.each<[string, TemplateForm, number[]]>([
    ['DISSOLUTION with SAMPLE shows five steps', complete(), [0, 1, 2, 3, 4]],
    ['another analysis type: shown steps 2 and 3 use checks 3 and 4', assay, [0, 1, 3, 4]],
    ['DISSOLUTION without SAMPLE', noSample, [0, 1, 3, 4]],
  ])('%s', (_, form, checks) => {
    expect(shownChecks(form)).toEqual(checks);
  });

  it('check 2 passes while hidden, however empty its fields', () => {
    expect(passes(2, assay)).toBe(true);
    expect(passes(2, complete({ runtime: '' }))).toBe(false);
  });
});

describe('clicking a step in the bar', () => {
  it.each<[string, Partial<TemplateForm>, number, string | null]>([
    ['all earlier steps pass', {}, 4, null],
    ['names the first failing shown step', { active_substance: '' }, 3, 'Please complete step 2 before moving to step 4'],
    ['a later failure does not block an earlier target', { run_time: '' }, 2, null],
    ['hidden dissolution: shown step 3 is the HPLC step', { analysis_type: 'ASSAY', run_time: '' }, 3, 'Please complete step 3 before moving to step 4'],
    ['the first step is always reachable', { product_id: '' }, 0, null],
  ])('%s', (_, over, target, message) => {
    expect(stepClickBlock(target, complete(over))).toBe(message);
  });
});
