// The machines tab's plain rules: process types in first-seen order and the save answer's reading.
import type { RowResultsRead } from '../../core/services/envelope.ts';
import { displayText } from '../../core/ui/displayText.ts';

export interface ProcessChoice {
  process_type_id: string;
  process_type_name: string;
}

/** Each process type once, in the order the rows first name it. */
export function distinctProcessTypes(rows: readonly ProcessChoice[]): ProcessChoice[] {
  const seen = new Set<string>();
  const out: ProcessChoice[] = [];
  for (const row of rows) {
    const id = displayText(row.process_type_id, '');
    if (id === '' || seen.has(id)) continue;
    seen.add(id);
    out.push(row);
  }
  return out;
}

export type SaveOutcome = { ok: true; text: string } | { ok: false; text: string };

/** The machine choice answer: a list whose first element tells the outcome; any other shape is reported. */
export function saveOutcome(read: RowResultsRead): SaveOutcome {
  if (read.outcome === 'network') return { ok: false, text: 'Error saving machine selection' };
  if (read.outcome === 'malformed' || read.results.length === 0) return { ok: false, text: 'Unexpected response format from server' };
  const first = read.results[0]!;
  if (first.ok) return { ok: true, text: 'Machine selection saved successfully' };
  return { ok: false, text: first.message || 'Failed to save machine selection' };
}
