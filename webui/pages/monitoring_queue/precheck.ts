// The pre-run readiness check: what one answer of the backend means for the screen.
import type { PrecheckAnswer } from '../../core/services/PrecheckService.ts';
import { type DetailRow, detailRows, field } from './detailRows.ts';

export const CHECKS = {
  DISSOLUTION_SOLVENTS_CONTAINERS: 'DISSOLUTION SOLVENT CHECK AND VOLUME VERIFICATION',
  DISSOLUTION_REVOLVER_CLEANSE: 'REVOLVER CLEANING VERIFICATION',
  DISSOLUTION_MIXER_TYPE: 'MIXER VERIFICATION',
  DISSOLUTION_VESSEL_CONTAINER: 'VESSEL VERIFICATION',
  DISSOLUTION_FILTERS: 'FILTER VERIFICATION',
  ANALYZE_PREP_SOLVENTS: 'PREPARATION ANALYZE SOLVENT VERIFICATION',
  CLEANSE_PREP_SOLVENTS: 'PREPARATUION CLEANSE SOLVENT VERIFICATION',
  COLUMN_TYPE_CHECK: 'HPLC COLUMN VERIFICATION',
  SAMPLER_VIALS: 'SAMPLER VIAL FILLING VERIFICATION',
  MACHINE_READINESS: 'MACHINE READINESS VERIFICATION',
  SAMPLE_MAPPINGS: 'SAMPLER REVOLVER FILLING VERIFICATION',
} as const;

export type Indicator = keyof typeof CHECKS;

export function isIndicator(value: string): value is Indicator {
  return Object.prototype.hasOwnProperty.call(CHECKS, value);
}

/** Checks whose dialog closes itself after a save made at once. */
export const SAVES_AT_ONCE: Readonly<Partial<Record<Indicator, { success: string; failure: string }>>> = {
  DISSOLUTION_MIXER_TYPE: { success: 'Mixer verification confirmed successfully', failure: 'Failed to save mixer verification' },
  DISSOLUTION_REVOLVER_CLEANSE: { success: 'Cleaning verification confirmed successfully', failure: 'Failed to save cleaning confirmation' },
  SAMPLER_VIALS: { success: 'Vial verification confirmed successfully', failure: 'Failed to save vial verification' },
};

/** Checks whose only button reads "Setting" (and sends nothing) when the set-up must change. */
const SETTING_WHEN_CHANGE: readonly Indicator[] = ['DISSOLUTION_SOLVENTS_CONTAINERS', 'COLUMN_TYPE_CHECK', 'MACHINE_READINESS'];

/** A finding as its dialog shows and confirms it. */
export interface Finding {
  status: string;
  message: string;
  indicator: string;
  analysis_id: string;
  /** As the answer gave it: the confirmation sends it back unchanged. */
  step_no: string | number;
  need_change: string;
  current: DetailRow[];
  setting: DetailRow[];
}

export const NO_FINDING: Finding = {
  status: '',
  message: '',
  indicator: '',
  analysis_id: '',
  step_no: '',
  need_change: '',
  current: [],
  setting: [],
};

export const mustChange = (f: Finding) => f.need_change === 'Y';

export function showsSettingOnly(indicator: Indicator, f: Finding): boolean {
  return mustChange(f) && SETTING_WHEN_CHANGE.includes(indicator);
}

export type PrecheckOutcome =
  /** Everything passes. */
  | { kind: 'pass'; notice: string }
  /** Open (or refresh) the check's dialog with this finding. */
  | { kind: 'open'; indicator: Indicator; finding: Finding; notice: string }
  /** A known check with another status: nothing to show. */
  | { kind: 'quiet'; finding: Finding }
  /** A finding the screen has no dialog for, or an answer it cannot read. */
  | { kind: 'fail'; notice: string; finding?: Finding };

export const PRECHECK_TEXTS = {
  pass: 'Success get precheck for analysis',
  serverError: 'Failed to get precheck data',
  networkError: 'Network error: Failed to get precheck data',
  unknownWarn: 'Please complete the pre-check requirements',
  unknown: 'Precheck validation failed',
} as const;

const asObject = (v: unknown): Record<string, unknown> | null =>
  v !== null && typeof v === 'object' && !Array.isArray(v) ? (v as Record<string, unknown>) : null;

/**
 * Reads the `data` of a pre-check answered with code 0. `previous` is the finding kept so far:
 * the vial and mapping checks keep its current list.
 */
export function readPrecheck(data: unknown, previous: Finding, ownMessage = ''): PrecheckOutcome {
  const row = asObject(data);
  const status = field(row ?? undefined, 'status');
  if (!row || status === '') return { kind: 'fail', notice: ownMessage || PRECHECK_TEXTS.serverError };
  if (status === 'TRUE') return { kind: 'pass', notice: PRECHECK_TEXTS.pass };
  const answer = row as PrecheckAnswer;
  const state = {
    status,
    message: field(row, 'message') || field(row, 'description'),
    indicator: field(row, 'indicator'),
    analysis_id: field(row, 'analysis_id'),
    step_no: typeof row.step_no === 'number' && Number.isFinite(row.step_no) ? row.step_no : field(row, 'step_no'),
    need_change: field(row, 'need_change'),
  };
  const indicator = state.indicator;
  if (!isIndicator(indicator)) {
    const fallback = status === 'WARN' ? PRECHECK_TEXTS.unknownWarn : PRECHECK_TEXTS.unknown;
    return { kind: 'fail', notice: state.message || fallback, finding: { ...previous, ...state } };
  }
  if (status !== 'INVALID' && status !== 'WARN') return { kind: 'quiet', finding: { ...previous, ...state } };
  const keepsCurrent = indicator === 'SAMPLER_VIALS' || indicator === 'SAMPLE_MAPPINGS';
  const finding: Finding = {
    ...state,
    current: keepsCurrent ? previous.current : detailRows(answer.current_detail),
    setting: detailRows(answer.setting_detail),
  };
  return { kind: 'open', indicator, finding, notice: state.message };
}
