// Level boards: numbered levels, each holding steps in order. Screens map their records onto
// cards and items with these; ids and names follow one scheme on every board.
import { moveBetween, type GroupSpot } from '../dnd/moveBetween.ts';

export interface LevelItem<T> {
  /** "item-" + level + "-" + step */
  id: string;
  /** step + ". " + name, or "Step " + step without a name */
  name: string;
  data: T;
}

export interface LevelCard<T> {
  /** "level-" + level */
  id: string;
  /** The level's own name, or "Level " + level without one. */
  name: string;
  items: LevelItem<T>[];
}

type Part = string | number | null | undefined;
const text = (v: Part) => (v === null || v === undefined ? '' : String(v));

export const levelCardId = (level: Part) => `level-${text(level)}`;
export const levelCardName = (name: Part, level: Part) => text(name) || `Level ${text(level)}`;
export const levelItemId = (level: Part, step: Part) => `item-${text(level)}-${text(step)}`;
export const levelItemName = (step: Part, name: Part) => `${text(step)}. ${text(name) || `Step ${text(step)}`}`;

/** A card of a level, its items given as step, name and the screen's own data. */
export function levelCard<T>(level: Part, name: Part, items: readonly { step: Part; name: Part; data: T }[]): LevelCard<T> {
  return {
    id: levelCardId(level),
    name: levelCardName(name, level),
    items: items.map((i) => ({ id: levelItemId(level, i.step), name: levelItemName(i.step, i.name), data: i.data })),
  };
}

/** Every card takes its position on the board: id "level-" + n and name "Level " + n, from 1. */
export function renumberLevels<T>(cards: readonly LevelCard<T>[]): LevelCard<T>[] {
  return cards.map((c, k) => ({ ...c, id: levelCardId(k + 1), name: levelCardName('', k + 1) }));
}

/** An empty level after the card at `index` (from 0); the board is renumbered. */
export function insertLevelAfter<T>(cards: readonly LevelCard<T>[], index: number): LevelCard<T>[] {
  const at = Math.min(Math.max(index + 1, 0), cards.length);
  return renumberLevels([...cards.slice(0, at), { id: '', name: '', items: [] }, ...cards.slice(at)]);
}

/**
 * The board after the item at `from` was dropped at `to`, within a card or into another; the same
 * board when nothing moves (its own place, a place that does not exist). Untouched cards stay.
 */
export function moveOnBoard<C extends { items: readonly unknown[] }>(cards: readonly C[], from: GroupSpot, to: GroupSpot): readonly C[] {
  const moved = moveBetween(cards.map((c) => c.items), from, to);
  if (!moved) return cards;
  return cards.map((c, k) => (moved[k] === c.items ? c : ({ ...c, items: moved[k] } as C)));
}
