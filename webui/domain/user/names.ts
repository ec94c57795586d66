// The names the user tables show for the ids of their rows (companies, roles).
import { displayText } from '../../core/ui/displayText.ts';

/** Id → name of a list read once, so a table row finds its name without a search. */
export function namesById<Row>(rows: readonly Row[], id: (row: Row) => unknown, name: (row: Row) => unknown): ReadonlyMap<string, string> {
  const names = new Map<string, string>();
  for (const row of rows) {
    const key = displayText(id(row), '');
    if (key !== '') names.set(key, displayText(name(row)));
  }
  return names;
}

/** The name shown for an id: "-" when the list does not know it. */
export function nameOf(names: ReadonlyMap<string, string>, id: unknown): string {
  return names.get(displayText(id, '')) ?? '-';
}
