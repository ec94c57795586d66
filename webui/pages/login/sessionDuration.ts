// "3 hours, 5 seconds" from a stored expiry in milliseconds.

const HOUR = 3_600_000;
const MINUTE = 60_000;
const SECOND = 1_000;

function part(n: number, unit: string): string {
  return `${n} ${unit}${n > 1 ? 's' : ''}`;
}

export function durationText(expiryMs: number, nowMs: number): string {
  const r = expiryMs - nowMs;
  if (!(r > 0)) return '';
  const hours = Math.floor(r / HOUR);
  const minutes = Math.floor((r % HOUR) / MINUTE);
  const seconds = Math.floor((r % MINUTE) / SECOND);
  const parts: string[] = [];
  if (hours > 0) parts.push(part(hours, 'hour'));
  if (minutes > 0) parts.push(part(minutes, 'minute'));
  if (seconds > 0) parts.push(part(seconds, 'second'));
  return parts.join(', ');
}
