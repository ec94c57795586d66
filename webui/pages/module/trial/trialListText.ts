// Texts of the trial lists: times as "05 Mar 2024, 14:07:09" from the services' "2024-03-05
// 14:07:09", and the bulk delete's button.

const MONTHS = ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec'];
const SERVICE_TIME = /^(\d{4})-(\d{2})-(\d{2})[ T](\d{2}):(\d{2}):(\d{2})/;

/** A time the services have not set: empty, the zero time, "NaT". */
export function isUnset(v: unknown): boolean {
  if (typeof v !== 'string') return true;
  const t = v.trim();
  return t === '' || t === 'NaT' || t.startsWith('0000-00-00');
}

/** Two-digit day, short month, year, a comma and the 24-hour time; a text of another form is shown as it came. */
export function listTime(v: string): string {
  const m = SERVICE_TIME.exec(v.trim());
  const month = m ? MONTHS[Number(m[2]) - 1] : undefined;
  if (!m || !month) return v;
  return `${m[3]} ${month} ${m[1]}, ${m[4]}:${m[5]}:${m[6]}`;
}

export function startTimeText(start: unknown): string {
  return isUnset(start) ? 'Not started' : listTime(start as string);
}

export function finishTimeText(start: unknown, finish: unknown): string {
  if (!isUnset(finish)) return listTime(finish as string);
  return isUnset(start) ? 'Not started' : 'In progress';
}

/** "Delete 1 Trial", "Delete 2 Trials". */
export function bulkDeleteLabel(n: number): string {
  return `Delete ${n} ${n === 1 ? 'Trial' : 'Trials'}`;
}
