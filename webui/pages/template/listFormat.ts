// How the template list writes its service values.

const MONTHS = ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec'];

/**
 * "YYYY-MM-DD HH:MM:SS" (or a date alone) as "Dec 26, 2026"; "-" for anything else. Read by
 * hand: browsers disagree on parsing that form, and a service time has no zone.
 */
export function createdDate(value: unknown): string {
  if (typeof value !== 'string') return '-';
  const m = /^(\d{4})-(\d{2})-(\d{2})(?:[ T]\d{2}:\d{2}(?::\d{2})?)?$/.exec(value.trim());
  if (!m) return '-';
  const [year, month, day] = [Number(m[1]), Number(m[2]), Number(m[3])];
  const date = new Date(Date.UTC(year, month - 1, day));
  if (year === 0 || date.getUTCMonth() !== month - 1 || date.getUTCDate() !== day) return '-';
  return `${MONTHS[month - 1]} ${day}, ${year}`;
}

export type ChipColor = 'default' | 'info' | 'warning' | 'secondary' | 'primary' | 'success';

const LIST_STATUS: Readonly<Record<string, ChipColor>> = {
  DRAFT: 'default',
  ON_PROGRESS: 'info',
  ANALYZING: 'warning',
  ON_PROCESS: 'info',
  CLEANING: 'secondary',
  FINISH: 'primary',
  ACTIVE: 'success',
};

export function listStatusColor(status: unknown): ChipColor {
  return typeof status === 'string' && Object.prototype.hasOwnProperty.call(LIST_STATUS, status) ? LIST_STATUS[status]! : 'default';
}
