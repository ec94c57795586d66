// Text filters applied as a field is typed, before the value is kept.

/**
 * An endpoint as typed: every character other than a letter, digit or white space is dropped,
 * the rest trimmed and lower-cased ("Dose-Pump_1" gives "dosepump1").
 */
export function filterEndpoint(text: string): string {
  return text.replace(/[^A-Za-z0-9\s]/g, '').trim().toLowerCase();
}

/** Whether a text holds only what `filterEndpoint` keeps (a stored endpoint may hold more). */
export function isEndpointText(text: string): boolean {
  return /^[A-Za-z0-9\s]*$/.test(text);
}
