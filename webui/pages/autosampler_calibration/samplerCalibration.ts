// The auto-sampler calibration's rules: the sampler locations in their order, the stored
// coordinates taken as numbers, what a typed coordinate becomes, and what a save sends.
import type { AutoSamplerCalibrationPosition } from '../../core/services/AutoSamplerSettingService.ts';
import type { ListRead, Notice, RowResultsRead } from '../../core/services/envelope.ts';
import { fieldText } from '../../core/ui/displayText.ts';

export interface SamplerRow {
  order_num: number;
  position_name: string;
  /** HOME and WASTE show 0 for an empty coordinate, the others "Not set". */
  fixed: boolean;
  /** Whole numbers as text; "" when empty. */
  syringe_coordinate_position: string;
  needle_coordinate_position: string;
  position_description: string;
}

export type SamplerCoordinate = 'syringe_coordinate_position' | 'needle_coordinate_position';

/** HOME 1, WASTE 2, "INJECTOR n" at n + 2, "VIAL n" at n + 2 + injectors. */
export function samplerNames(injectors: number, vials: number): { name: string; order: number; fixed: boolean }[] {
  const out = [
    { name: 'HOME', order: 1, fixed: true },
    { name: 'WASTE', order: 2, fixed: true },
  ];
  for (let n = 1; n <= injectors; n++) out.push({ name: `INJECTOR ${n}`, order: n + 2, fixed: false });
  for (let n = 1; n <= vials; n++) out.push({ name: `VIAL ${n}`, order: n + 2 + injectors, fixed: false });
  return out;
}

/** A stored coordinate as a number: null or missing is 0; a value that is no number stays unset. */
export function storedCoordinate(v: unknown): string {
  if (v === null || v === undefined || v === '') return '0';
  const n = Number(v);
  return Number.isFinite(n) ? String(n) : '';
}

const record = (v: unknown): Record<string, unknown> | null => (v !== null && typeof v === 'object' && !Array.isArray(v) ? (v as Record<string, unknown>) : null);

/** Every location for the counts, from the stored element of the same name (0, 0 and "" when none). */
export function samplerRows(stored: readonly unknown[], injectors: number, vials: number): SamplerRow[] {
  const byName = new Map<string, Record<string, unknown>>();
  for (const s of stored) {
    const r = record(s);
    const name = fieldText(r?.position_name);
    if (r && name && !byName.has(name)) byName.set(name, r);
  }
  return samplerNames(injectors, vials).map(({ name, order, fixed }) => {
    const s = byName.get(name);
    return {
      order_num: order,
      position_name: name,
      fixed,
      syringe_coordinate_position: storedCoordinate(s?.syringe_coordinate_position),
      needle_coordinate_position: storedCoordinate(s?.needle_coordinate_position),
      position_description: fieldText(s?.position_description),
    };
  });
}

/** A typed coordinate as a base-10 whole number; a cleared field stays empty. */
export function wholeNumber(text: string): string {
  if (text.trim() === '') return '';
  const n = Number.parseInt(text, 10);
  return Number.isNaN(n) ? '' : String(n);
}

export const coordinateMissing = (v: string) => v.trim() === '' || Number.isNaN(Number(v));

export const samplerComplete = (rows: readonly SamplerRow[]) => rows.every((r) => !coordinateMissing(r.syringe_coordinate_position) && !coordinateMissing(r.needle_coordinate_position));

/** The view of a coordinate: HOME and WASTE as stored (0 when empty), others "Not set" when missing. */
export const samplerCoordinateView = (r: SamplerRow, v: string) => (r.fixed ? v || '0' : coordinateMissing(v) ? 'Not set' : v);

export interface SamplerOwner {
  companyId: string;
  factoryId: string;
  classificationId: string;
  userId: string;
}

/** The rows in table order; descriptions upper-cased, coordinates as numbers. */
export function samplerBody(rows: readonly SamplerRow[], owner: SamplerOwner): AutoSamplerCalibrationPosition[] {
  return rows.map((r) => ({
    company_id: owner.companyId,
    factory_id: owner.factoryId,
    factory_classification_id: owner.classificationId,
    user_id: owner.userId,
    position_name: r.position_name,
    position_description: r.position_description.toUpperCase(),
    syringe_coordinate_position: Number(r.syringe_coordinate_position),
    needle_coordinate_position: Number(r.needle_coordinate_position),
  }));
}

export type SaveOutcome = { ok: true; text: string } | { ok: false; text: string };

/** What the save's answer means for the page. */
export function saveOutcome(read: RowResultsRead): SaveOutcome {
  switch (read.outcome) {
    case 'done':
      return { ok: true, text: 'Absolute encoder settings saved successfully' };
    case 'partial':
      return { ok: false, text: read.results.find((r) => !r.ok)?.message || 'Failed to save some settings' };
    case 'malformed':
      return { ok: false, text: 'Unexpected response from server' };
    default:
      return { ok: false, text: 'Failed to save absolute encoder settings' };
  }
}

/** The settings read's notice: rows loaded; no rows, whatever the answer's code; or no answer. */
export function settingsNotice(read: Pick<ListRead<unknown>, 'outcome' | 'rows'>): Notice {
  if (read.outcome === 'network') return { kind: 'error', text: 'Failed to load auto sampler settings' };
  return read.rows.length > 0 ? { kind: 'success', text: 'Successfully loaded auto sampler settings' } : { kind: 'info', text: 'No auto sampler settings found' };
}
