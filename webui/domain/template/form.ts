// The QC template as the wizard and the editor hold it: one flat record of typed texts, the
// presets of a new template, and the rules that tie fields together.
import type { PreparationSolventRow } from '../../core/services/TemplateProcessService.ts';

/** A mobile-phase solvent row as the form holds it: the ratio as typed. */
export type SolventRowForm = Omit<PreparationSolventRow, 'solvent_volume_comparison'> & { solvent_volume_comparison: string };

export interface TemplateForm {
  // header
  product_id: string;
  product_name: string;
  product_unit: string;
  weight_unit: string;
  weight_per_unit: string;
  solution_analysis_type: string[];
  sample_origin: string[];
  sample_desc: string;
  target_concentration: string;
  analysis_type: string;
  number_of_baseline: string;
  number_of_standard: string;
  number_of_sample: string;
  /** The editor's single vial count. */
  sample_total: string;
  template_status: string;
  // active substance
  active_substance: string;
  active_substance_name: string;
  active_weight_per_unit: string;
  active_weight_unit: string;
  standard_concentration_as_is_pct: string;
  active_molecular_weight: string;
  working_standard_substance: string;
  working_standard_molecular_weight: string;
  // dissolution
  runtime: string;
  speed: string;
  temp: string;
  mixer_type: string;
  solvent_classification_id: string;
  solvent_classification_name: string;
  solvent_id: string;
  solvent_name: string;
  solvent_volume: string;
  /** "Confirm run the diluting" (editor). */
  diluting: boolean;
  diluent_classification_id: string;
  diluent_classification_name: string;
  diluent_id: string;
  diluent_name: string;
  diluent_total_ml: string;
  total_sample: string;
  // sampler and HPLC
  injection_volume: string;
  total_injection: string;
  run_time: string;
  hplc_column_id: string;
  purging_time: string;
  detector_wavelength: string;
  pump_flow_rate: string;
  min_ntp: string;
  max_tailing_factor: string;
  max_area_rsd: string;
  max_rsd_retention_time: string;
  min_retention_time: string;
  max_retention_time: string;
  mobile_phase: string;
  // mobile-phase preparation
  sonication_runtime_min: string;
  total_volume_ml: string;
  details: SolventRowForm[];
}

export const PRESET = {
  temp: '37',
  injection_volume: '25',
  max_rsd_retention_time: '2',
  sonication_runtime_min: '20',
  total_volume_ml: '800',
} as const;

/** A new template: empty but for the presets. */
export function emptyTemplateForm(): TemplateForm {
  return {
    product_id: '',
    product_name: '',
    product_unit: '',
    weight_unit: 'MG',
    weight_per_unit: '',
    solution_analysis_type: [],
    sample_origin: [],
    sample_desc: '',
    target_concentration: '',
    analysis_type: '',
    number_of_baseline: '',
    number_of_standard: '',
    number_of_sample: '',
    sample_total: '',
    template_status: '',
    active_substance: '',
    active_substance_name: '',
    active_weight_per_unit: '',
    active_weight_unit: 'MG',
    standard_concentration_as_is_pct: '',
    active_molecular_weight: '',
    working_standard_substance: '',
    working_standard_molecular_weight: '',
    runtime: '',
    speed: '',
    temp: PRESET.temp,
    mixer_type: '',
    solvent_classification_id: '',
    solvent_classification_name: '',
    solvent_id: '',
    solvent_name: '',
    solvent_volume: '',
    diluting: false,
    diluent_classification_id: '',
    diluent_classification_name: '',
    diluent_id: '',
    diluent_name: '',
    diluent_total_ml: '',
    total_sample: '',
    injection_volume: PRESET.injection_volume,
    total_injection: '',
    run_time: '',
    hplc_column_id: '',
    purging_time: '',
    detector_wavelength: '',
    pump_flow_rate: '',
    min_ntp: '',
    max_tailing_factor: '',
    max_area_rsd: '',
    max_rsd_retention_time: PRESET.max_rsd_retention_time,
    min_retention_time: '',
    max_retention_time: '',
    mobile_phase: '',
    sonication_runtime_min: PRESET.sonication_runtime_min,
    total_volume_ml: PRESET.total_volume_ml,
    details: [],
  };
}

/** The dissolution step exists only for a DISSOLUTION analysis of SAMPLE solutions. */
export function showsDissolution(form: Pick<TemplateForm, 'analysis_type' | 'solution_analysis_type'>): boolean {
  return form.analysis_type === 'DISSOLUTION' && form.solution_analysis_type.includes('SAMPLE');
}

export const GRANULE = 'GRANULE';

/** The chosen solution types; STANDARD brings the origin GRANULE along (once), and removing it later keeps GRANULE. */
export function withSolutionTypes(form: TemplateForm, types: string[]): TemplateForm {
  const origins = types.includes('STANDARD') && !form.sample_origin.includes(GRANULE) ? [...form.sample_origin, GRANULE] : form.sample_origin;
  return { ...form, solution_analysis_type: types, sample_origin: origins };
}

/** The working standard substance takes the substance name while it is empty. */
export function withSubstance(form: TemplateForm, sku: string, name: string, fillWorkingStandard: boolean): TemplateForm {
  return {
    ...form,
    active_substance: sku,
    active_substance_name: name,
    working_standard_substance: fillWorkingStandard || form.working_standard_substance === '' ? name : form.working_standard_substance,
  };
}

/** "Add Solvent": a row numbered n + 1. */
export function addSolventRow(rows: readonly SolventRowForm[]): SolventRowForm[] {
  return [
    ...rows,
    {
      step_no: rows.length + 1,
      solvent_classification_id: '',
      solvent_classification_name: '',
      solvent_id: '',
      solvent_name: '',
      solvent_volume_comparison: '',
      solvent_volume_ml: '',
    },
  ];
}

/** "Delete": the rest renumbered 1..n. */
export function removeSolventRow(rows: readonly SolventRowForm[], index: number): SolventRowForm[] {
  return rows.filter((_, i) => i !== index).map((r, i) => ({ ...r, step_no: i + 1 }));
}
