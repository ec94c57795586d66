import { describe, expect, it } from 'vitest';
import { createBody, editBody, loadTemplate, textList } from './body.ts';
import { completeTemplate } from './sampleForm.ts';

describe('creation body', () => {
  it('numbers where numbers are named, 0 for unused vial counts, the header copied into dissolution', () => {
    const body = createBody(completeTemplate({ purging_time: '8000' }), 'CMP00001', 'USR00001');
    expect(body.header).toMatchObject({ weight_unit: 'MG', number_of_baseline: 0, number_of_standard: '2', number_of_sample: '6' });
    expect(body.dissolution_setting).toMatchObject({ temp: 37, target_concentration: '0.1', solvent_volume: '900', diluent_id: '', total_sample: '' });
    expect(body.sampler_hplc).toMatchObject({ injection_volume: 25, purging_time: 8000, max_rsd_retention_time: '2' });
    expect(body.hplc_preparation.details[0]).toMatchObject({ step_no: 1, solvent_volume_comparison: 1, solvent_volume_ml: '800.00' });
  });

  it('sends the dissolution block empty without its step', () => {
    const body = createBody(completeTemplate({ analysis_type: 'ASSAY' }), 'CMP00001', 'USR00001');
    expect(body.dissolution_setting).toMatchObject({ runtime: '', speed: '', solvent_id: '', solvent_volume: '', target_concentration: '' });
  });
});

const STORED = {
  header: { product_id: 'PRD00001', product_name: 'PARACETAMOL 500 MG', solution_analysis_type: 'STANDARD, SAMPLE', sample_origin_process: ['FINISHED PRODUCT'], sample_total: 8, template_status: 'ACTIVE' },
  active_substance: { active_substance: 'RM-PCT-01', ingredient_name: 'PARACETAMOL' },
  dissolution_setting: { dissolution_runtime_min: 30, temperature: 37, solvent_total_ml: 900, total_sample_ml: 200, diluent_name: 'PURIFIED WATER', extra_field: 'kept' },
  sampler_setting: { number_of_repetitions: 3, injection_total_volume_ml: 20, time_min: 12 },
  hplc_setting: { detector: 254, minimum_ntp: 2000, maximum_tailing_factor: 2, maximum_area_rsd: 2, peak_retention_time: 2.5, mobile_phase: 'ACN:WATER' },
  hplc_preparation: { sonication_runtime_min: 20, total_volume_ml: 800, details: [{ solvent_id: 'SV00001', solvent_volume_comparison: 1, solvent_volume_ml: '800.00' }] },
  equation: { equation_id: 'EQ00001' },
};

describe('stored template into the form', () => {
  it('maps the renamed fields', () => {
    const loaded = loadTemplate(STORED)!;
    expect(loaded.form).toMatchObject({
      solution_analysis_type: ['STANDARD', 'SAMPLE'],
      sample_origin: ['FINISHED PRODUCT'],
      sample_total: '8',
      active_substance_name: 'PARACETAMOL',
      runtime: '30',
      temp: '37',
      solvent_volume: '900',
      total_sample: '200',
      total_injection: '3',
      injection_volume: '20',
      run_time: '12',
      detector_wavelength: '254',
      min_ntp: '2000',
      max_tailing_factor: '2',
      max_area_rsd: '2',
      max_rsd_retention_time: '2.5',
      mobile_phase: 'ACN:WATER',
    });
    expect(loaded.form.details[0]).toMatchObject({ step_no: 1, solvent_id: 'SV00001', solvent_volume_comparison: '1' });
    expect(loaded.equationId).toBe('EQ00001');
  });

  it.each<[string, Record<string, unknown>, boolean]>([
    ['a diluent name ticks diluting', { diluent_name: 'PURIFIED WATER' }, true],
    ['a diluent total ticks it', { diluent_total_ml: 150 }, true],
    ['no diluent field leaves it off', { diluent_total_ml: 0, diluent_name: '' }, false],
  ])('%s', (_, dissolution, diluting) => {
    expect(loadTemplate({ ...STORED, dissolution_setting: dissolution })!.form.diluting).toBe(diluting);
  });

  it.each<[string, unknown]>([
    ['a flat list row', { template_id: 'TP00001', product_name: 'X' }],
    ['null', null],
    ['a list', [STORED]],
  ])('%s is no template', (_, data) => {
    expect(loadTemplate(data)).toBeNull();
  });

  it('reads a missing equation as none', () => {
    expect(loadTemplate({ ...STORED, equation: null })!.equationId).toBe('');
  });
});

describe('edit body', () => {
  it('keeps the stored dissolution fields under the form values and adds the ids', () => {
    const loaded = loadTemplate(STORED)!;
    const body = editBody({ ...loaded.form, runtime: '45' }, loaded, { companyId: 'CMP00001', userId: 'USR00001', templateId: 'TP00001' });
    expect(body).toMatchObject({ template_id: 'TP00001', company_id: 'CMP00001' });
    expect(body.header).toMatchObject({ sample_total: '8', template_status: 'ACTIVE', sample_origin: ['FINISHED PRODUCT'] });
    expect(body.header).not.toHaveProperty('number_of_sample');
    expect(body.active_substance).toMatchObject({ active_substance_name: 'PARACETAMOL', user_id: 'USR00001' });
    expect(body.dissolution_setting).toMatchObject({ extra_field: 'kept', dissolution_runtime_min: 30, runtime: '45', temp: 37, solvent_volume: 900 });
    expect(body.sampler_hplc).toMatchObject({ total_injection: '3', mobile_phase: 'ACN:WATER', injection_volume: 20 });
  });
});

it.each<[unknown, string[]]>([
  [['SAMPLE', ' STANDARD '], ['SAMPLE', 'STANDARD']],
  ['SAMPLE,STANDARD', ['SAMPLE', 'STANDARD']],
  ['', []],
  [null, []],
  [{ a: 1 }, []],
])('textList(%j)', (value, list) => {
  expect(textList(value)).toEqual(list);
});
