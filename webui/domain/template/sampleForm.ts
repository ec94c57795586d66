import { emptyTemplateForm, type TemplateForm } from './form.ts';

/** Tests and benchmarks: a template that passes every check. */
export function completeTemplate(over: Partial<TemplateForm> = {}): TemplateForm {
  return {
    ...emptyTemplateForm(),
    product_id: 'PRD00001', product_name: 'PARACETAMOL 500 MG', product_unit: 'TABLET', weight_per_unit: '600',
    solution_analysis_type: ['STANDARD', 'SAMPLE'], sample_origin: ['FINISHED PRODUCT', 'GRANULE'], analysis_type: 'DISSOLUTION',
    number_of_standard: '2', number_of_sample: '6', target_concentration: '0.1',
    active_substance: 'RM-PCT-01', active_substance_name: 'PARACETAMOL', active_weight_per_unit: '500', standard_concentration_as_is_pct: '99.5',
    active_molecular_weight: '151.16', working_standard_substance: 'PARACETAMOL', working_standard_molecular_weight: '151.16',
    runtime: '30', speed: '50', mixer_type: 'PADDLE', solvent_id: 'SV00005', solvent_name: 'PURIFIED WATER', solvent_volume: '900',
    run_time: '10', hplc_column_id: 'HC00001', detector_wavelength: '254', pump_flow_rate: '1.5', min_ntp: '2000', max_tailing_factor: '2',
    max_area_rsd: '2', min_retention_time: '3', max_retention_time: '6',
    details: [{ step_no: 1, solvent_classification_id: 'SC00001', solvent_classification_name: 'ORGANIC SOLVENT', solvent_id: 'SV00001', solvent_name: 'METHANOL', solvent_volume_comparison: '1', solvent_volume_ml: '800.00' }],
    ...over,
  };
}
