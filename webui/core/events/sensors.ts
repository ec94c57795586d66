import type { SensorReading } from './types.ts';

export const START_TIMER = 'START TIMER';
export const COUNTDOWN_FINISHED = 'Countdown Finished!';
export const COUNTDOWN_TICK_MS = 1000;

/**
 * Readings to show after an event: a non-empty list replaces them; no readings and no run-row
 * updates clears them; no readings with updates leaves them as they are.
 */
export function nextReadings(
  shown: readonly SensorReading[],
  readings: readonly SensorReading[],
  updateCount: number,
): readonly SensorReading[] {
  if (readings.length > 0) return readings;
  return updateCount === 0 ? [] : shown;
}

/**
 * Seconds a countdown starts from, when a reading asks for one ("START TIMER" with a value);
 * null when the event starts none.
 */
export function countdownStart(readings: readonly SensorReading[]): number | null {
  const r = readings.find((x) => x.sensor_time === START_TIMER && x.sensor_value !== undefined
    && x.sensor_value !== null && String(x.sensor_value).trim() !== '');
  if (!r) return null;
  const n = Number(r.sensor_value);
  return Number.isFinite(n) ? Math.max(0, Math.trunc(n)) : null;
}

/** One tick of the countdown: at 1 or below it lands on 0. */
export function countdownTick(value: number): number {
  return value <= 1 ? 0 : value - 1;
}

/** "m:ss" (minutes not padded), or "Countdown Finished!" at 0. */
export function formatCountdown(seconds: number): string {
  if (!(seconds > 0)) return COUNTDOWN_FINISHED;
  const s = Math.trunc(seconds);
  return `${Math.floor(s / 60)}:${String(s % 60).padStart(2, '0')}`;
}

/** Camera readings carry a picture address instead of a value. */
export function isPictureReading(r: SensorReading): boolean {
  return (r.sub_component_type_name ?? '').startsWith('INJECT');
}

/** File name of a downloaded picture: only the first space becomes "_". */
export function pictureFileName(subComponentTypeName: string): string {
  return `${subComponentTypeName.replace(' ', '_')}.jpg`;
}

/** Value and unit as one text, e.g. "21.5 C". */
export function readingText(r: SensorReading): string {
  const v = r.sensor_value === undefined || r.sensor_value === null ? '' : String(r.sensor_value);
  return `${v} ${r.sensor_unit ?? ''}`;
}
