// Saves that answer only with a message carry the new record's id inside the text.

/**
 * The first capture group of the first match of `pattern` in a service message (the text behind
 * "ID:" for `/ID:\s*(\d+)/`), or null when the text holds none or is not a text.
 */
export function extractIdFromMessage(text: unknown, pattern: RegExp): string | null {
  if (typeof text !== 'string') return null;
  // A global pattern would carry its position from one call to the next.
  const once = new RegExp(pattern.source, pattern.flags.replace(/[gy]/g, ''));
  const match = once.exec(text);
  const id = match?.[1] ?? null;
  return id === null || id === '' ? null : id;
}
