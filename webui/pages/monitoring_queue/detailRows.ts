// Reading the pre-check's detail rows: the services send loose shapes (lists that may be missing,
// numbers as text), so every rule reads its fields through these.

/** One row of `current_detail` or `setting_detail`; fields by check kind. */
export type DetailRow = Readonly<Record<string, unknown>>;

/** A detail list; anything but a list counts as empty, and non-object entries are skipped. */
export function detailRows(value: unknown): DetailRow[] {
  if (!Array.isArray(value)) return [];
  return value.filter((v): v is DetailRow => v !== null && typeof v === 'object' && !Array.isArray(v));
}

/** A field as text: numbers as written, missing or other values as "". */
export function field(row: DetailRow | undefined, key: string): string {
  const v = row?.[key];
  if (typeof v === 'string') return v;
  if (typeof v === 'number' && Number.isFinite(v)) return String(v);
  if (typeof v === 'boolean') return String(v);
  return '';
}

/** A volume or count: numbers and numeric texts as numbers; empty or unreadable values as 0. */
export function amount(row: DetailRow | undefined, key: string): number {
  const v = row?.[key];
  if (typeof v === 'number') return Number.isFinite(v) ? v : 0;
  if (typeof v !== 'string' || v.trim() === '') return 0;
  const n = Number(v.trim());
  return Number.isFinite(n) ? n : 0;
}

/** An integer field ("3", 3, "03"); null when it holds none. */
export function whole(row: DetailRow | undefined, key: string): number | null {
  const text = field(row, key).trim();
  if (!/^[+-]?\d+/.test(text)) return null;
  return parseInt(text, 10);
}

/** Rows by an integer field, ascending; rows without a readable number keep their order, last. */
export function sortByWhole(rows: readonly DetailRow[], key: string): DetailRow[] {
  return rows
    .map((row, at) => ({ row, at, n: whole(row, key) }))
    .sort((a, b) => {
      if (a.n === null || b.n === null) return a.n === b.n ? a.at - b.at : a.n === null ? 1 : -1;
      return a.n - b.n || a.at - b.at;
    })
    .map((x) => x.row);
}

/** "1. first", "2. second", ... */
export function numbered(lines: readonly string[]): string[] {
  return lines.map((line, k) => `${k + 1}. ${line}`);
}

/** A volume in the viewer's locale grouping. */
export function volume(n: number, locale?: string): string {
  return n.toLocaleString(locale);
}
