/** A count a service sent (a number or its text): whole, and 0 when missing, negative or not a number. */
export function countOf(value: unknown): number {
  const n = Math.floor(Number(value));
  return Number.isFinite(n) && n > 0 ? n : 0;
}
