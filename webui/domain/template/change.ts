// One change of the form and what follows from it: the sample origins, the purging time, the
// mobile-phase split and (in the editor) the dilution.
import { dilution, num, purgingTime, splitVolumes } from './calculations.ts';
import { withSolutionTypes, type TemplateForm } from './form.ts';

export type FormMode = 'wizard' | 'editor';

export interface ChangeContext {
  mode: FormMode;
  /** `hose_volume_ml` of the working classification's first dissolution setting ("" when unknown). */
  hoseVolume: string;
}

const touches = (patch: Partial<TemplateForm>, keys: readonly (keyof TemplateForm)[]) => keys.some((k) => k in patch);

/** The form after `patch`, with every value that depends on a changed field worked out again. */
export function applyChange(prev: TemplateForm, patch: Partial<TemplateForm>, ctx: ChangeContext): TemplateForm {
  let next: TemplateForm = { ...prev, ...patch };
  if (patch.solution_analysis_type) next = withSolutionTypes(next, patch.solution_analysis_type);

  if ('pump_flow_rate' in patch) next = withPurgingTime(next, ctx);

  if (touches(patch, ['details', 'total_volume_ml'])) {
    const volumes = splitVolumes(next.details.map((r) => r.solvent_volume_comparison), next.total_volume_ml);
    if (volumes) next = { ...next, details: next.details.map((r, i) => ({ ...r, solvent_volume_ml: volumes[i] ?? r.solvent_volume_ml })) };
  }

  if (ctx.mode === 'editor' && touches(patch, ['active_weight_per_unit', 'target_concentration', 'solvent_volume', 'total_sample', 'diluting'])) {
    next = withDilution(next, patch);
  }
  return next;
}

/**
 * The wizard shows the purging time only once a flow above 0 is entered; the editor writes it
 * only when above 0 and otherwise leaves the stored value.
 */
export function withPurgingTime(form: TemplateForm, ctx: ChangeContext): TemplateForm {
  const seconds = purgingTime(ctx.hoseVolume, form.pump_flow_rate);
  if (ctx.mode === 'wizard') return { ...form, purging_time: seconds === null ? '' : String(seconds) };
  return seconds !== null && seconds > 0 ? { ...form, purging_time: String(seconds) } : form;
}

function withDilution(form: TemplateForm, patch: Partial<TemplateForm>): TemplateForm {
  if (patch.diluting === false) return { ...form, total_sample: '0', diluent_total_ml: '0' };
  const r = dilution(form.active_weight_per_unit, form.target_concentration, form.solvent_volume, form.total_sample);
  let next = form;
  if (form.diluting && r.diluent > 0) next = { ...next, diluent_total_ml: String(r.diluent) };
  if (r.c > 0 && r.c === num(form.target_concentration)) {
    next = { ...next, diluent_name: '', diluent_classification_id: '', diluent_total_ml: '' };
  }
  return next;
}
