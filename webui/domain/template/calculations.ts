// The template form's arithmetic: concentration, purging time, the mobile-phase split and the
// dilution. Inputs are the typed texts; a text that is not a number counts as 0.

/** A typed value as a number; empty, blank or unreadable text is 0. */
export function num(text: unknown): number {
  if (typeof text === 'number') return Number.isFinite(text) ? text : 0;
  if (typeof text !== 'string' || text.trim() === '') return 0;
  const n = Number(text.trim().replace(',', '.'));
  return Number.isFinite(n) ? n : 0;
}

const ZERO5 = '0.00000';

/** Active weight per unit a (mg) in solvent volume v (ml), with target t: a / v, 5 decimals. */
export function currentConcentration(a: unknown, t: unknown, v: unknown): string {
  const [wa, wt, wv] = [num(a), num(t), num(v)];
  return wa > 0 && wt > 0 && wv > 0 ? (wa / wv).toFixed(5) : ZERO5;
}

/**
 * Seconds to purge the hose: 1000 × hose volume (ml) / pump flow rate (mL/min). Null until a
 * flow above 0 is entered, so the field stays empty rather than showing Infinity.
 */
export function purgingTime(hoseVolumeMl: unknown, flowRate: unknown): number | null {
  const flow = num(flowRate);
  if (!(flow > 0)) return null;
  return (1000 * num(hoseVolumeMl)) / flow;
}

/**
 * Each row's share of the total volume, ratio / Σ ratios × total, with 2 decimals. Null (keep the
 * shown volumes) unless the ratios add up to more than 0 and a total is entered.
 */
export function splitVolumes(ratios: readonly unknown[], total: unknown): string[] | null {
  const values = ratios.map(num);
  const sum = values.reduce((s, v) => s + v, 0);
  const hasTotal = typeof total === 'number' || (typeof total === 'string' && total.trim() !== '');
  if (!(sum > 0) || !hasTotal) return null;
  const t = num(total);
  return values.map((v) => ((v / sum) * t).toFixed(2));
}

export interface Dilution {
  /** c = a / v, 5 decimals. */
  current: string;
  /** The raw c, for comparing with the target. */
  c: number;
  /** Diluent volume d = c × s / t − s; 0 without a total sample. */
  diluent: number;
  /** Allowed total sample, whole millilitres. */
  min: number;
  max: number;
  /** c × a / (a + v + s), 5 decimals. */
  final: string;
}

/** The dilution arithmetic of the dissolution step (a mg, t mg/mL, v ml, s ml). */
export function dilution(a: unknown, t: unknown, v: unknown, s: unknown): Dilution {
  const [wa, wt, wv, ws] = [num(a), num(t), num(v), num(s)];
  if (!(wa > 0 && wt > 0 && wv > 0)) return { current: ZERO5, c: 0, diluent: 0, min: 0, max: 0, final: ZERO5 };
  const c = wa / wv;
  const sampleEntered = typeof s === 'number' || (typeof s === 'string' && s.trim() !== '');
  // Rounded so that float noise (200.00000000000006) never reaches the form or the service.
  const diluent = sampleEntered ? Number(((c * ws) / wt - ws).toFixed(5)) : 0;
  const final = wv + ws > 0 ? (c * wa) / (wa + wv + ws) : 0;
  return {
    current: c.toFixed(5),
    c,
    diluent,
    min: roundHalfAway((250 * wt) / c),
    max: roundHalfAway((1000 * wt) / c),
    final: final.toFixed(5),
  };
}

function roundHalfAway(x: number): number {
  return Math.sign(x) * Math.round(Math.abs(x));
}
