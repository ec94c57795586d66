import { DASH, NOT_YET } from './runRows.ts';
import type { TextOrNumber } from './types.ts';

/** Times on the trial screens: "None" for "NaT". */
export function trialTime(v: string | null | undefined): string {
  if (v === 'NaT') return 'None';
  return v ?? '';
}

/** Times on the monitors: "-" for an empty time or "0000-00-00 00:00:00". */
export function monitorTime(v: string | null | undefined): string {
  return !v || v === NOT_YET ? DASH : v;
}

/** Any cell: "-" when empty. */
export function cell(v: TextOrNumber | null | undefined): string {
  if (v === undefined || v === null) return DASH;
  const t = String(v);
  return t.trim() === '' ? DASH : t;
}

/** "step.sub" */
export function stepNo(step: TextOrNumber | undefined, sub: TextOrNumber | undefined): string {
  return `${step ?? ''}.${sub ?? ''}`;
}

export type ParamsView =
  | { kind: 'empty' }
  | { kind: 'invalid' }
  | { kind: 'entries'; entries: [string, string][] };

function isPlainObject(v: unknown): v is Record<string, unknown> {
  return typeof v === 'object' && v !== null && !Array.isArray(v);
}

function valueText(v: unknown): string {
  if (typeof v === 'string') return v;
  if (v === null || v === undefined) return '';
  return typeof v === 'object' ? JSON.stringify(v) : String(v);
}

/** Parameter JSON text for display: one entry per key, "Invalid JSON" when it does not parse. */
export function paramsForDisplay(raw: string | null | undefined): ParamsView {
  if (raw === null || raw === undefined || raw.trim() === '') return { kind: 'empty' };
  let parsed: unknown;
  try {
    parsed = JSON.parse(raw);
  } catch {
    return { kind: 'invalid' };
  }
  if (!isPlainObject(parsed)) return { kind: 'invalid' };
  const entries = Object.entries(parsed).map(([k, v]) => [k, valueText(v)] as [string, string]);
  return entries.length === 0 ? { kind: 'empty' } : { kind: 'entries', entries };
}

/** Parameter JSON text opened for editing: a missing or invalid text gives an empty set. */
export function paramsForEditing(raw: string | null | undefined): Record<string, string> {
  const view = paramsForDisplay(raw);
  return view.kind === 'entries' ? Object.fromEntries(view.entries) : {};
}
