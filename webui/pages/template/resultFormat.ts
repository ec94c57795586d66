// A test evaluation's result as the users read numbers: Indonesian grouping and decimal comma.

const ID_NUMBER = new Intl.NumberFormat('id-ID', { maximumFractionDigits: 5 });

/** Empty or missing → "0"; a number rounded to at most 5 decimals, no trailing zeros; other text as sent. */
export function formatResult(value: unknown): string {
  if (value === null || value === undefined) return '0';
  if (typeof value === 'string' && value.trim() === '') return '0';
  const n = typeof value === 'number' ? value : typeof value === 'string' ? Number(value.trim()) : NaN;
  if (!Number.isFinite(n)) return typeof value === 'string' ? value : '0';
  return ID_NUMBER.format(n);
}
