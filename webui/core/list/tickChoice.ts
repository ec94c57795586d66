// Choosing rows of a fixed list by ticking them, where the choice is saved as an ordered list.

const keysOf = <Row>(rows: readonly Row[], key: (row: Row) => string) => new Set(rows.map(key));

/**
 * The list a confirmed choice saves: the stored rows that are still ticked, in their stored
 * order, then the newly ticked rows in the order they were ticked.
 */
export function mergeTicks<Row>(stored: readonly Row[], ticked: readonly Row[], key: (row: Row) => string): Row[] {
  const tickedKeys = keysOf(ticked, key);
  const storedKeys = keysOf(stored, key);
  return [...stored.filter((r) => tickedKeys.has(key(r))), ...ticked.filter((r) => !storedKeys.has(key(r)))];
}

/** Every candidate ticked: the ticks kept, the unticked candidates appended in list order. */
export function tickAll<Row>(ticked: readonly Row[], candidates: readonly Row[], key: (row: Row) => string): Row[] {
  const had = keysOf(ticked, key);
  return [...ticked, ...candidates.filter((r) => !had.has(key(r)))];
}

/** No candidate ticked; ticks of rows that are not candidates (not shown, so not choosable) stay. */
export function untickAll<Row>(ticked: readonly Row[], candidates: readonly Row[], key: (row: Row) => string): Row[] {
  const shown = keysOf(candidates, key);
  return ticked.filter((r) => !shown.has(key(r)));
}

export function allTicked<Row>(ticked: readonly Row[], candidates: readonly Row[], key: (row: Row) => string): boolean {
  const had = keysOf(ticked, key);
  return candidates.length > 0 && candidates.every((r) => had.has(key(r)));
}
