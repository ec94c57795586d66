// The example level board of the test page: built-in levels of instructions with the items each
// depends on and leads to. Nothing here is read from or stored in a service.
import { moveBetween, type GroupSpot } from '../../core/dnd/moveBetween.ts';

export interface BoardItem {
  /** Unique on the board: added items repeat instruction ids. */
  key: string;
  name: string;
  instruction_id: string;
  process_type_id: string;
  process_type_name: string;
  description: string;
  /** Instruction ids of the items before this one (its inputs). */
  before: string[];
  /** Instruction ids of the items after it (its outputs). */
  after: string[];
}

export interface BoardLevel {
  key: string;
  name: string;
  description: string;
  items: BoardItem[];
}

let serial = 0;
const newKey = (prefix: string) => `${prefix}-${++serial}`;

const item = (name: string, id: string, ptId: string, ptName: string, description: string, before: string[], after: string[]): BoardItem => ({
  key: newKey('item'),
  name,
  instruction_id: id,
  process_type_id: ptId,
  process_type_name: ptName,
  description,
  before,
  after,
});
const level = (name: string, description: string, items: BoardItem[]): BoardLevel => ({ key: newKey('level'), name, description, items });

/** The board as the page opens: each item keeps its own two lists (E leads to F; F does not name E). */
export function builtInBoard(): BoardLevel[] {
  return [
    level('Level 1 - Initial Setup', 'Initial system setup and preparation', [
      item('A. System Initialization', 'INST-A', 'PROC-INIT', 'Initialization', 'Initialize all system components and services', [], ['INST-B']),
    ]),
    level('Level 2 - Primary Processing', 'Main processing branches', [
      item('B. Data Processing', 'INST-B', 'PROC-DATA', 'Data Processing', 'Process incoming data streams', ['INST-A'], ['INST-D', 'INST-F']),
      item('C. Resource Allocation', 'INST-C', 'PROC-RES', 'Resource Management', 'Allocate system resources and memory', ['INST-A'], ['INST-D']),
    ]),
    level('Level 3 - Intermediate Processing', 'Intermediate processing and validation', [
      item('D. Data Validation', 'INST-D', 'PROC-VALID', 'Validation', 'Validate processed data from multiple sources', ['INST-B', 'INST-C'], ['INST-E']),
      item('F. Quick Processing', 'INST-F', 'PROC-QUICK', 'Quick Process', 'Fast track processing for priority data', ['INST-B'], ['INST-G']),
    ]),
    level('Level 4 - Advanced Processing', 'Advanced data transformation', [
      item('E. Data Transformation', 'INST-E', 'PROC-TRANS', 'Transformation', 'Transform data into required formats', ['INST-D'], ['INST-F', 'INST-G']),
    ]),
    level('Level 5 - Final Processing', 'Final processing and output generation', [
      item('G. Output Generation', 'INST-G', 'PROC-OUT', 'Output Generation', 'Generate final output and reports', ['INST-F', 'INST-E'], ['INST-H']),
    ]),
    level('Level 6 - System Cleanup', 'System cleanup and resource release', [
      item('H. System Cleanup', 'INST-H', 'PROC-CLEAN', 'Cleanup', 'Release resources and cleanup temporary files', ['INST-G'], []),
    ]),
  ];
}

export type ComplexityColor = 'error' | 'warning' | 'info' | 'success';

export const dependencyCount = (i: Pick<BoardItem, 'before' | 'after'>) => i.before.length + i.after.length;

/** 4 or more dependencies "High", 3 "Medium", 2 "Low", fewer "Simple". */
export function complexity(i: Pick<BoardItem, 'before' | 'after'>): { label: string; color: ComplexityColor } {
  const n = dependencyCount(i);
  if (n >= 4) return { label: 'High Complexity', color: 'error' };
  if (n === 3) return { label: 'Medium Complexity', color: 'warning' };
  if (n === 2) return { label: 'Low Complexity', color: 'info' };
  return { label: 'Simple', color: 'success' };
}

/** 1 = A, 2 = B, ..., 26 = Z, then AA, AB, ... so a long level still names its items. */
export function itemLetter(n: number): string {
  let out = '';
  for (let k = Math.max(1, Math.floor(n)); k > 0; k = Math.floor((k - 1) / 26)) out = String.fromCharCode(65 + ((k - 1) % 26)) + out;
  return out;
}

export function addLevel(board: readonly BoardLevel[]): BoardLevel[] {
  return [...board, level(`Level ${board.length + 1} - New Level`, 'New level description', [])];
}

/** Appends to the level an item named by the level's item count plus one. */
export function addItem(board: readonly BoardLevel[], at: number): BoardLevel[] {
  return board.map((l, k) => {
    if (k !== at) return l;
    const letter = itemLetter(l.items.length + 1);
    return { ...l, items: [...l.items, item(`${letter}. New Instruction`, `INST-${letter}`, 'PROC-NEW', 'New Process', 'New instruction description', [], [])] };
  });
}

/** The board without the level; null when it is the last one left. */
export function deleteLevel(board: readonly BoardLevel[], at: number): BoardLevel[] | null {
  if (board.length <= 1) return null;
  return board.filter((_, k) => k !== at);
}

/** The board without the item of this key (only its level changes). */
export function deleteItem(board: readonly BoardLevel[], key: string): BoardLevel[] {
  return board.map((l) => (l.items.some((i) => i.key === key) ? { ...l, items: l.items.filter((i) => i.key !== key) } : l));
}

/** A dragged item within or between levels; the same board when it lands where it was. */
export function moveOnBoard(board: readonly BoardLevel[], from: GroupSpot, to: GroupSpot): readonly BoardLevel[] {
  const moved = moveBetween(board.map((l) => l.items), from, to);
  if (!moved) return board;
  return board.map((l, k) => (moved[k] === l.items ? l : { ...l, items: moved[k]! }));
}

/** The confirmation's counts: levels, instructions and the sum of both lists over every item. */
export function boardTotals(board: readonly BoardLevel[]): { levels: number; instructions: number; dependencies: number } {
  let instructions = 0;
  let dependencies = 0;
  for (const l of board) {
    instructions += l.items.length;
    for (const i of l.items) dependencies += dependencyCount(i);
  }
  return { levels: board.length, instructions, dependencies };
}
