/** A place on a board of groups: the group's index and the item's index within it (from 0). */
export interface GroupSpot {
  group: number;
  index: number;
}

/**
 * The groups after the item at `from` moved to `to`: within a group as `moveItem` does, between
 * groups taken out of one and put in before the item at `to.index` (at the end past the last).
 * A place that does not exist, or the same place, leaves the groups as they were (the same list).
 * Only the groups that change get new lists.
 */
export function moveBetween<T>(groups: readonly (readonly T[])[], from: GroupSpot, to: GroupSpot): T[][] | null {
  const source = groups[from.group];
  const target = groups[to.group];
  if (!source || !target || from.index < 0 || from.index >= source.length) return null;
  if (from.group === to.group) {
    const at = Math.min(Math.max(to.index, 0), source.length - 1);
    if (at === from.index) return null;
    const next = [...source];
    const [item] = next.splice(from.index, 1);
    next.splice(at, 0, item as T);
    return groups.map((g, k) => (k === from.group ? next : (g as T[])));
  }
  const at = Math.min(Math.max(to.index, 0), target.length);
  const out = [...source];
  const [item] = out.splice(from.index, 1);
  const into = [...target];
  into.splice(at, 0, item as T);
  return groups.map((g, k) => (k === from.group ? out : k === to.group ? into : (g as T[])));
}

/**
 * Where an item lands when dropped before (or after) the item at `over`: the place `moveBetween`
 * takes. Within its own group the item leaves its place first, so the places behind it shift.
 */
export function dropSpot(from: GroupSpot, over: GroupSpot, after: boolean): GroupSpot {
  const at = over.index + (after ? 1 : 0);
  return { group: over.group, index: over.group === from.group && from.index < at ? at - 1 : at };
}

/**
 * One step up (-1) or down (1) for the keyboard: within the group, or past its end into the next
 * group's first place (the previous group's last); null at either end of the board.
 */
export function stepSpot(sizes: readonly number[], from: GroupSpot, direction: -1 | 1): GroupSpot | null {
  const size = sizes[from.group] ?? 0;
  const index = from.index + direction;
  if (index >= 0 && index < size) return { group: from.group, index };
  for (let g = from.group + direction; g >= 0 && g < sizes.length; g += direction) {
    return { group: g, index: direction < 0 ? (sizes[g] ?? 0) : 0 };
  }
  return null;
}
