// The analysis screens' rules: run-order groups, number formats of results and RSD, the report's
// file name, and which controls show.
import type { AnalysisDetail, AnalysisEntry, EquationRecord, EquationVariableMapping } from '../../core/services/MonitoringQueueService.ts';
import type { Injection, Peak, RsdResult } from '../../core/services/QcService.ts';

type Rec = Readonly<Record<string, unknown>>;

function record(v: unknown): Rec | null {
  return typeof v === 'object' && v !== null && !Array.isArray(v) ? (v as Rec) : null;
}

function records<T>(v: unknown): T[] {
  return Array.isArray(v) ? (v.filter((x) => record(x) !== null) as T[]) : [];
}

/** A service value as text: "" when missing or of an unexpected type. */
export function text(v: unknown): string {
  return typeof v === 'string' ? v : typeof v === 'number' && Number.isFinite(v) ? String(v) : '';
}

/** A number sent as a number or as numeric text; null otherwise. */
export function asNumber(v: unknown): number | null {
  if (typeof v === 'number') return Number.isFinite(v) ? v : null;
  if (typeof v === 'string' && v.trim() !== '') {
    const n = Number(v.trim());
    return Number.isFinite(n) ? n : null;
  }
  return null;
}

/** `digits` decimals when the value is a number, else the value as received ("-" when none). */
export function decimals(v: unknown, digits: number): string {
  const n = asNumber(v);
  if (n !== null) return n.toFixed(digits);
  return text(v) || '-';
}

export interface AnalysisView {
  /** The first entry serves as the analysis header. */
  header: AnalysisEntry;
  entries: AnalysisEntry[];
  equation: EquationRecord | null;
  mappings: EquationVariableMapping[];
}

/** The analysis detail as the screens keep it; missing or malformed parts are empty. */
export function readAnalysis(value: unknown): AnalysisView {
  const d = (record(value) ?? {}) as AnalysisDetail;
  const entries = records<AnalysisEntry>(d.analysises);
  return {
    header: entries[0] ?? ({ analysis_id: '' } as AnalysisEntry),
    entries,
    equation: (record(d.equation) as EquationRecord | null) ?? null,
    mappings: records<EquationVariableMapping>(d.equation_variable_mappings),
  };
}

/** The entries of one run order. */
export interface RunOrderGroup {
  order: string;
  entries: AnalysisEntry[];
}

/** Entries grouped by `group_order_num`, ascending; within a group in the order received. */
export function runOrderGroups(entries: readonly AnalysisEntry[]): RunOrderGroup[] {
  const byOrder = new Map<string, AnalysisEntry[]>();
  for (const e of entries) {
    const order = text(e.group_order_num);
    const list = byOrder.get(order);
    if (list) list.push(e);
    else byOrder.set(order, [e]);
  }
  const rank = (order: string) => asNumber(order) ?? Number.POSITIVE_INFINITY;
  return [...byOrder].map(([order, list]) => ({ order, entries: list })).sort((a, b) => rank(a.order) - rank(b.order));
}

/** "Template:" line of a fold-out: each entry's template and solution type. */
export function templatesLine(entries: readonly AnalysisEntry[]): string {
  return entries.map((e) => `${text(e.template_id)} (${text(e.solution_analysis_type) || 'N/A'})`).join(', ');
}

export function totalInjections(entries: readonly AnalysisEntry[]): number {
  return entries.reduce((sum, e) => sum + (asNumber(e.total_injection) ?? 0), 0);
}

const isSample = (e: AnalysisEntry) => e.solution_analysis_type === 'SAMPLE';

export function sampleEntries(entries: readonly AnalysisEntry[]): AnalysisEntry[] {
  return entries.filter(isSample);
}

/** The run order "VIEW SAMPLE DETAILS" hands over: the first SAMPLE entry's; null without one. */
export function sampleRunOrder(entries: readonly AnalysisEntry[]): string | null {
  const first = entries.find(isSample);
  return first ? text(first.group_order_num) : null;
}

/** "CALCULATE RSD STANDARD" belongs to an entry that is STANDARD and ANALYZE. */
export function calculatesStandardRsd(entry: AnalysisEntry): boolean {
  return entry.solution_analysis_type === 'STANDARD' && entry.purpose_of_injection === 'ANALYZE';
}

/** "CALCULATE RSD SAMPLE" shows once some sample has an equation result above 1. */
export function showsSampleRsdButton(samples: readonly AnalysisEntry[]): boolean {
  return samples.some((e) => (asNumber(e.equation_result) ?? 0) > 1);
}

/** "a - b" of an id and its name; "" when both are empty. */
export function dashJoin(a: unknown, b: unknown): string {
  return text(a) || text(b) ? `${text(a)} - ${text(b)}` : '';
}

export function orNA(v: unknown): string {
  return text(v) || 'N/A';
}

export interface RsdLine {
  parameter: 'Sample Area' | 'Sample Retention';
  average: string;
  stdev: string;
  rsd: string;
}

/**
 * The RSD table's two lines per result. The standard RSD comes as a fraction and is shown × 100;
 * the sample RSD is shown as received. A value that is no number shows "-".
 */
export function rsdLines(result: RsdResult, kind: 'standard' | 'sample'): RsdLine[] {
  const scale = kind === 'standard' ? 100 : 1;
  const fixed = (v: unknown, digits: number) => {
    const n = asNumber(v);
    return n === null ? '-' : n.toFixed(digits);
  };
  const rsd = (v: unknown) => {
    const n = asNumber(v);
    return n === null ? '-' : `${(n * scale).toFixed(6)}%`;
  };
  return [
    { parameter: 'Sample Area', average: fixed(result.avg_sample_area, 3), stdev: fixed(result.stdev_sample_area, 6), rsd: rsd(result.rsd_sample_area) },
    { parameter: 'Sample Retention', average: fixed(result.avg_sample_retention, 3), stdev: fixed(result.stdev_sample_retention, 6), rsd: rsd(result.rsd_sample_retention) },
  ];
}

export const PDF_SIGNATURE = '%PDF-';

export interface ReportName {
  company: string;
  classification: string;
  factory: string;
  analysis: string;
  analysisType: string;
  purpose: string;
}

export function reportFileName(n: ReportName): string {
  return `REPORT_${[n.company, n.classification, n.factory, n.analysis, n.analysisType, n.purpose].join('_')}.pdf`;
}

/** The peaks of an injection; a malformed list is none. */
export function peaksOf(injection: Injection | undefined): Peak[] {
  return records<Peak>(injection?.peak_data);
}

export type ChipColour = 'default' | 'primary' | 'secondary' | 'info' | 'success' | 'error';

export function peakStatusColour(status: unknown): ChipColour {
  return status === 'INRANGE' ? 'success' : status === 'OUTRANGE' ? 'error' : 'default';
}

export function rtStatusColour(status: unknown): ChipColour {
  return status === 'OK' ? 'success' : 'error';
}

const LABEL_COLOURS: Readonly<Record<string, ChipColour>> = { EL00002: 'primary', EL00003: 'secondary', EL00004: 'info' };

/** Equation label chips by label id; "EL00000" and any other id neutral. */
export function labelColour(labelId: unknown): ChipColour {
  const id = text(labelId);
  return Object.prototype.hasOwnProperty.call(LABEL_COLOURS, id) ? LABEL_COLOURS[id]! : 'default';
}

/** A variable's value in the details dialog: 4 decimals for a number, text as received. */
export function variableValue(v: unknown): string {
  return decimals(v, 4);
}

/** "Sample Area": 3 decimals for a number, else as received. */
export function sampleArea(v: unknown): string {
  return decimals(v, 3);
}

export function equationResultText(v: unknown): string {
  return text(v) || '0';
}

const SERVICE_TIME = /^(\d{4})-(\d{2})-(\d{2})(?:[ T](\d{2}):(\d{2})(?::(\d{2}))?)?/;
const ID_DATE = new Intl.DateTimeFormat('id-ID');

/** A service time as an Indonesian date ("2/5/2024"); "N/A" when there is none or it is no date. */
export function indonesianDate(v: unknown): string {
  const m = SERVICE_TIME.exec(text(v).trim());
  if (!m) return 'N/A';
  const [year, month, day] = [Number(m[1]), Number(m[2]), Number(m[3])];
  const date = new Date(year, month - 1, day);
  if (date.getFullYear() !== year || date.getMonth() !== month - 1 || date.getDate() !== day) return 'N/A';
  return ID_DATE.format(date);
}

/** A constant the user typed: `can_edit` true. */
export function isConstant(m: EquationVariableMapping): boolean {
  return m.can_edit === true || m.can_edit === 'true';
}

export type SortOrder = 'DESC' | 'ASC';

/** "Sort" turns newest-first into oldest-first and back. */
export function flipSort(order: SortOrder): SortOrder {
  return order === 'DESC' ? 'ASC' : 'DESC';
}
