// "Add to Queue": the rows in run order, one weighed amount per template-and-sample pair, and the
// queue request as the dialog holds it.
import type { QueueFactory, QueueRequest } from '../../../core/services/MonitoringQueueService.ts';
import type { GroupRow } from '../../../core/services/TemplateProcessService.ts';
import { num } from '../../../domain/template/calculations.ts';
import { text } from '../../../domain/template/body.ts';

export const OBJECTIVES = ['PRODUCT DEVELOPMENT', 'BATCH PRODUCTION'] as const;

export interface QueueForm {
  factory_id: string;
  factory_classification_id: string;
  analysis_purpose: string;
  batch_number: string;
}

export const EMPTY_QUEUE: QueueForm = { factory_id: '', factory_classification_id: '', analysis_purpose: '', batch_number: '' };

/** The rows by run order (rows of equal order keep their place), each with its weight ("" until typed). */
export function runOrder(rows: readonly GroupRow[]): GroupRow[] {
  return rows
    .map((r, i) => ({ r, i }))
    .sort((a, b) => num(a.r.group_order_num) - num(b.r.group_order_num) || a.i - b.i)
    .map(({ r }) => ({ ...r, actual_weight: text(r.actual_weight) }));
}

const pairOf = (r: GroupRow) => `${text(r.template_id)}\u0000${text(r.sample_id)}`;

/** Whether each row is the first of its template-and-sample pair: only those take a weight. */
export function pairLeads(rows: readonly GroupRow[]): boolean[] {
  const seen = new Set<string>();
  return rows.map((r) => {
    const pair = pairOf(r);
    if (seen.has(pair)) return false;
    seen.add(pair);
    return true;
  });
}

/** Two rows or more share a template and a sample (the dialog then explains whose weight counts). */
export function sharesPairs(rows: readonly GroupRow[]): boolean {
  return pairLeads(rows).includes(false);
}

/** A weight typed in the row at `index`: every row of its pair takes it. */
export function withPairWeight(rows: readonly GroupRow[], index: number, weight: string): GroupRow[] {
  const at = rows[index];
  if (!at) return [...rows];
  const pair = pairOf(at);
  return rows.map((r) => (pairOf(r) === pair && r.actual_weight !== weight ? { ...r, actual_weight: weight } : r));
}

/** A row without an input: its pair's weight, or "-", then " MG". */
export function shownWeight(weight: unknown): string {
  return `${text(weight) || '-'} MG`;
}

/** The chosen factory's label: id - name | classification id - classification name. */
export function factoryLabel(f: QueueFactory): string {
  return `${text(f.factory_id)} - ${text(f.factory_name)} | ${text(f.classification_id)} - ${text(f.classification_name)}`;
}

/** A factory as the open list shows it. */
export function factoryEntry(f: QueueFactory): string {
  return `${text(f.factory_id)} - ${text(f.factory_name)} |` + ` ${text(f.classification_name)}`;
}

export function withFactory(form: QueueForm, f: QueueFactory): QueueForm {
  return { ...form, factory_id: text(f.factory_id), factory_classification_id: text(f.classification_id) };
}

/** The request as the dialog holds it: no field is checked here, the service decides. */
export function queueBody(form: QueueForm, rows: readonly GroupRow[], ids: { companyId: string; userId: string; groupTemplateId: string }): QueueRequest {
  return {
    company_id: ids.companyId,
    group_template_id: ids.groupTemplateId,
    list_actual_weight: rows.map((r) => ({ ...r, actual_weight: text(r.actual_weight) })),
    factory_id: form.factory_id,
    factory_classification_id: form.factory_classification_id,
    analysis_purpose: form.analysis_purpose,
    batch_number: form.batch_number.toUpperCase(),
    user_id: ids.userId,
  };
}
