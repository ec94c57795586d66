// The wizard's step checks, in the five-step order (Basic 0, Active 1, Dissolution 2, HPLC 3,
// Mobile phase 4), and how the shown steps map onto them when the dissolution step is hidden.
import { num } from './calculations.ts';
import { showsDissolution, type TemplateForm } from './form.ts';
import { MESSAGE, SOLVENT_VOLUME_RANGE, type FieldKey } from './texts.ts';

export type FieldErrors = Partial<Record<FieldKey, string>>;

/** A required number is missing when empty or when it reads as 0 ("0", "0.0", "00"). */
export function missingNumber(text: string): boolean {
  return text.trim() === '' || num(text) === 0;
}

const blank = (text: string) => text.trim() === '';

type Rule = [FieldKey, (form: TemplateForm) => string | null];

const need = (key: FieldKey, isMissing: (form: TemplateForm) => boolean): Rule => [key, (f) => (isMissing(f) ? (MESSAGE[key] ?? '') : null)];
const needNumber = (key: keyof TemplateForm & FieldKey): Rule => need(key, (f) => missingNumber(String(f[key])));
const needText = (key: keyof TemplateForm & FieldKey): Rule => need(key, (f) => blank(String(f[key])));

/** The solvent volume, checked as typed: required, then 250 to 1000 ml. */
export function solventVolumeError(text: string): string | null {
  if (missingNumber(text)) return MESSAGE.solvent_volume ?? '';
  const v = num(text);
  return v < 250 || v > 1000 ? SOLVENT_VOLUME_RANGE : null;
}

const vials = (type: string, key: 'number_of_baseline' | 'number_of_standard' | 'number_of_sample'): Rule =>
  need(key, (f) => f.solution_analysis_type.includes(type) && missingNumber(f[key]));

const CHECKS: readonly (readonly Rule[])[] = [
  [
    need('product', (f) => blank(f.product_id)),
    needText('product_unit'),
    needNumber('weight_per_unit'),
    need('solution_analysis_type', (f) => f.solution_analysis_type.length === 0),
    needText('analysis_type'),
    need('sample_origin', (f) => f.sample_origin.length === 0),
    vials('BASELINE', 'number_of_baseline'),
    vials('STANDARD', 'number_of_standard'),
    vials('SAMPLE', 'number_of_sample'),
    need('target_concentration', (f) => blank(f.target_concentration) || num(f.target_concentration) < 0.001),
  ],
  [
    need('substance', (f) => blank(f.active_substance)),
    needNumber('active_weight_per_unit'),
    needNumber('standard_concentration_as_is_pct'),
    needNumber('active_molecular_weight'),
    needText('working_standard_substance'),
    needNumber('working_standard_molecular_weight'),
  ],
  [
    needNumber('runtime'),
    needNumber('speed'),
    needNumber('temp'),
    needText('mixer_type'),
    need('solvent', (f) => blank(f.solvent_id)),
    ['solvent_volume', (f) => solventVolumeError(f.solvent_volume)],
  ],
  [
    needNumber('run_time'),
    needText('hplc_column_id'),
    needNumber('detector_wavelength'),
    needNumber('pump_flow_rate'),
    needNumber('min_ntp'),
    needNumber('max_tailing_factor'),
    needNumber('max_area_rsd'),
    needNumber('max_rsd_retention_time'),
    needNumber('min_retention_time'),
    needNumber('max_retention_time'),
  ],
  [needNumber('total_volume_ml'), needNumber('sonication_runtime_min'), need('details', (f) => f.details.length === 0)],
];

export const DISSOLUTION_CHECK = 2;

/** The errors of one check of the five-step order; the dissolution check passes while its step is hidden. */
export function runCheck(check: number, form: TemplateForm): FieldErrors {
  if (check === DISSOLUTION_CHECK && !showsDissolution(form)) return {};
  const errors: FieldErrors = {};
  for (const [key, rule] of CHECKS[check] ?? []) {
    const message = rule(form);
    if (message !== null) errors[key] = message;
  }
  return errors;
}

/** Which check each shown step uses: while the dissolution step is hidden, shown steps 2 and 3 use checks 3 and 4. */
export function shownChecks(form: Pick<TemplateForm, 'analysis_type' | 'solution_analysis_type'>): number[] {
  return showsDissolution(form) ? [0, 1, 2, 3, 4] : [0, 1, 3, 4];
}

export function passes(check: number, form: TemplateForm): boolean {
  return Object.keys(runCheck(check, form)).length === 0;
}

/**
 * Clicking shown step `target` in the bar: the message of the first earlier step that fails its
 * check, in shown step numbers, or null when the move may go ahead.
 */
export function stepClickBlock(target: number, form: TemplateForm): string | null {
  const checks = shownChecks(form);
  for (let i = 0; i < target && i < checks.length; i++) {
    if (!passes(checks[i]!, form)) return `Please complete step ${i + 1} before moving to step ${target + 1}`;
  }
  return null;
}
