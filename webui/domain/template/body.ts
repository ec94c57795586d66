// Between the form and the services: the creation body, the stored template read into the form,
// and the save body of the editor.
import type { Row } from '../../core/services/envelope.ts';
import type { PreparationSolventRow, StoredTemplate, TemplateCreateBody } from '../../core/services/TemplateProcessService.ts';
import { num } from './calculations.ts';
import { emptyTemplateForm, PRESET, showsDissolution, type SolventRowForm, type TemplateForm } from './form.ts';

/** A service value as text: numbers written out, anything else but text empty. */
export function text(value: unknown): string {
  if (typeof value === 'string') return value;
  if (typeof value === 'number' && Number.isFinite(value)) return String(value);
  return '';
}

/** A list the service may send as a list, or as one text joined by commas. */
export function textList(value: unknown): string[] {
  const items = Array.isArray(value) ? value.map(text) : text(value).split(',');
  return items.map((s) => s.trim()).filter((s) => s !== '');
}

const record = (value: unknown): Row => (value !== null && typeof value === 'object' && !Array.isArray(value) ? (value as Row) : {});

function detailRows(rows: readonly SolventRowForm[]): PreparationSolventRow[] {
  return rows.map((r) => ({
    step_no: r.step_no,
    solvent_classification_id: r.solvent_classification_id,
    solvent_classification_name: r.solvent_classification_name,
    solvent_id: r.solvent_id,
    solvent_name: r.solvent_name,
    solvent_volume_comparison: num(r.solvent_volume_comparison),
    solvent_volume_ml: r.solvent_volume_ml,
  }));
}

/** The header fields both bodies carry. */
function headerOf(form: TemplateForm) {
  return {
    product_id: form.product_id,
    product_name: form.product_name,
    product_unit: form.product_unit,
    weight_unit: 'MG',
    weight_per_unit: form.weight_per_unit,
    solution_analysis_type: form.solution_analysis_type,
    sample_origin: form.sample_origin,
    sample_desc: form.sample_desc,
    target_concentration: form.target_concentration,
    analysis_type: form.analysis_type,
  };
}

function activeSubstanceOf(form: TemplateForm) {
  return {
    active_substance: form.active_substance,
    active_substance_name: form.active_substance_name,
    active_weight_per_unit: form.active_weight_per_unit,
    active_weight_unit: form.active_weight_unit || 'MG',
    standard_concentration_as_is_pct: form.standard_concentration_as_is_pct,
    active_molecular_weight: form.active_molecular_weight,
    working_standard_substance: form.working_standard_substance,
    working_standard_molecular_weight: form.working_standard_molecular_weight,
  };
}

function samplerOf(form: TemplateForm) {
  return {
    injection_volume: num(form.injection_volume),
    run_time: form.run_time,
    hplc_column_id: form.hplc_column_id,
    purging_time: num(form.purging_time),
    detector_wavelength: form.detector_wavelength,
    pump_flow_rate: form.pump_flow_rate,
    min_ntp: form.min_ntp,
    max_tailing_factor: form.max_tailing_factor,
    max_area_rsd: form.max_area_rsd,
    max_rsd_retention_time: form.max_rsd_retention_time,
    min_retention_time: form.min_retention_time,
    max_retention_time: form.max_retention_time,
  };
}

function preparationOf(form: TemplateForm) {
  return { sonication_runtime_min: form.sonication_runtime_min, total_volume_ml: form.total_volume_ml, details: detailRows(form.details) };
}

const vialCount = (form: TemplateForm, type: string, value: string): string | number =>
  form.solution_analysis_type.includes(type) ? value : 0;

/** The wizard's creation body. Without the dissolution step the block is sent with empty values. */
export function createBody(form: TemplateForm, companyId: string, userId: string): TemplateCreateBody {
  const dissolution = showsDissolution(form);
  const d = (value: string) => (dissolution ? value : '');
  return {
    company_id: companyId,
    user_id: userId,
    header: {
      ...headerOf(form),
      number_of_baseline: vialCount(form, 'BASELINE', form.number_of_baseline),
      number_of_standard: vialCount(form, 'STANDARD', form.number_of_standard),
      number_of_sample: vialCount(form, 'SAMPLE', form.number_of_sample),
    },
    active_substance: activeSubstanceOf(form),
    dissolution_setting: {
      runtime: d(form.runtime),
      speed: d(form.speed),
      // Fixed at 37 and not editable, so it is the same with or without the step.
      temp: num(form.temp) || Number(PRESET.temp),
      mixer_type: d(form.mixer_type),
      target_concentration: d(form.target_concentration),
      solvent_classification_id: d(form.solvent_classification_id),
      solvent_classification_name: d(form.solvent_classification_name),
      solvent_id: d(form.solvent_id),
      solvent_name: d(form.solvent_name),
      solvent_volume: d(form.solvent_volume),
      // The wizard has no control that turns the diluent section on.
      diluent_classification_id: '',
      diluent_classification_name: '',
      diluent_id: '',
      diluent_name: '',
      diluent_volume: '',
      total_sample: '',
    },
    sampler_hplc: samplerOf(form),
    hplc_preparation: preparationOf(form),
  };
}

/** What the editor keeps of a stored template besides its form. */
export interface LoadedTemplate {
  form: TemplateForm;
  /** The stored dissolution block, sent back with the form's values over it. */
  dissolution: Row;
  equationId: string;
}

const DILUENT_FIELDS = ['diluent_classification_id', 'diluent_classification_name', 'diluent_id', 'diluent_name'] as const;

/** The stored template read into the form, or null when the answer carries no template blocks. */
export function loadTemplate(data: unknown): LoadedTemplate | null {
  const stored = record(data) as StoredTemplate;
  if (!stored.header || typeof stored.header !== 'object') return null;
  const h = record(stored.header);
  const a = record(stored.active_substance);
  const d = record(stored.dissolution_setting);
  const s = record(stored.sampler_setting);
  const p = record(stored.hplc_setting);
  const m = record(stored.hplc_preparation);
  const details = Array.isArray(m.details) ? (m.details as unknown[]).map(record) : [];
  const diluting = DILUENT_FIELDS.some((k) => text(d[k]).trim() !== '') || num(d.diluent_total_ml) !== 0;
  const form: TemplateForm = {
    ...emptyTemplateForm(),
    product_id: text(h.product_id),
    product_name: text(h.product_name),
    product_unit: text(h.product_unit),
    weight_per_unit: text(h.weight_per_unit),
    solution_analysis_type: textList(h.solution_analysis_type),
    sample_origin: textList(h.sample_origin_process),
    sample_desc: text(h.sample_desc),
    target_concentration: text(h.target_concentration),
    analysis_type: text(h.analysis_type),
    sample_total: text(h.sample_total),
    template_status: text(h.template_status),
    active_substance: text(a.active_substance),
    active_substance_name: text(a.ingredient_name),
    active_weight_per_unit: text(a.active_weight_per_unit),
    active_weight_unit: text(a.active_weight_unit) || 'MG',
    standard_concentration_as_is_pct: text(a.standard_concentration_as_is_pct),
    active_molecular_weight: text(a.active_molecular_weight),
    working_standard_substance: text(a.working_standard_substance),
    working_standard_molecular_weight: text(a.working_standard_molecular_weight),
    runtime: text(d.dissolution_runtime_min),
    speed: text(d.speed),
    temp: text(d.temperature),
    mixer_type: text(d.mixer_type),
    solvent_classification_id: text(d.solvent_classification_id),
    solvent_classification_name: text(d.solvent_classification_name),
    solvent_id: text(d.solvent_id),
    solvent_name: text(d.solvent_name),
    solvent_volume: text(d.solvent_total_ml),
    diluting,
    diluent_classification_id: text(d.diluent_classification_id),
    diluent_classification_name: text(d.diluent_classification_name),
    diluent_id: text(d.diluent_id),
    diluent_name: text(d.diluent_name),
    diluent_total_ml: text(d.diluent_total_ml),
    total_sample: text(d.total_sample_ml),
    total_injection: text(s.number_of_repetitions),
    injection_volume: text(s.injection_total_volume_ml),
    run_time: text(s.time_min),
    hplc_column_id: text(p.hplc_column_id),
    purging_time: text(p.purging_time),
    detector_wavelength: text(p.detector),
    pump_flow_rate: text(p.pump_flow_rate),
    min_ntp: text(p.minimum_ntp),
    max_tailing_factor: text(p.maximum_tailing_factor),
    max_area_rsd: text(p.maximum_area_rsd),
    max_rsd_retention_time: text(p.peak_retention_time),
    min_retention_time: text(p.min_retention_time),
    max_retention_time: text(p.max_retention_time),
    mobile_phase: text(p.mobile_phase),
    sonication_runtime_min: text(m.sonication_runtime_min),
    total_volume_ml: text(m.total_volume_ml),
    details: details.map((r, i) => ({
      step_no: num(r.step_no) || i + 1,
      solvent_classification_id: text(r.solvent_classification_id),
      solvent_classification_name: text(r.solvent_classification_name),
      solvent_id: text(r.solvent_id),
      solvent_name: text(r.solvent_name),
      solvent_volume_comparison: text(r.solvent_volume_comparison),
      solvent_volume_ml: text(r.solvent_volume_ml),
    })),
  };
  return { form, dissolution: d, equationId: text(record(stored.equation).equation_id) };
}

/** The editor's save body: the creation body's blocks as the form holds them, with `template_id`. */
export function editBody(form: TemplateForm, loaded: LoadedTemplate, ids: { companyId: string; userId: string; templateId: string }): Row {
  return {
    company_id: ids.companyId,
    user_id: ids.userId,
    template_id: ids.templateId,
    header: { ...headerOf(form), sample_total: form.sample_total, template_status: form.template_status },
    active_substance: { ...activeSubstanceOf(form), user_id: ids.userId },
    dissolution_setting: {
      ...loaded.dissolution,
      runtime: form.runtime,
      speed: form.speed,
      temp: num(form.temp) || Number(PRESET.temp),
      mixer_type: form.mixer_type,
      target_concentration: form.target_concentration,
      solvent_classification_id: form.solvent_classification_id,
      solvent_classification_name: form.solvent_classification_name,
      solvent_id: form.solvent_id,
      solvent_name: form.solvent_name,
      solvent_volume: form.diluting ? num(form.solvent_volume) : form.solvent_volume,
      diluent_classification_id: form.diluent_classification_id,
      diluent_classification_name: form.diluent_classification_name,
      diluent_id: form.diluent_id,
      diluent_name: form.diluent_name,
      diluent_total_ml: form.diluent_total_ml,
      total_sample: form.total_sample,
    },
    sampler_hplc: { ...samplerOf(form), total_injection: form.total_injection, mobile_phase: form.mobile_phase },
    hplc_preparation: preparationOf(form),
  };
}
