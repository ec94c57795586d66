import { describe, expect, it } from 'vitest';
import { addItem, addLevel, boardTotals, builtInBoard, complexity, deleteItem, deleteLevel, itemLetter, moveOnBoard } from './board.ts';

const names = (board: ReturnType<typeof builtInBoard>) => board.map((l) => l.items.map((i) => i.name.charAt(0)).join(''));

describe('built-in board', () => {
  it('rates each item by its own two lists', () => {
    const rated = Object.fromEntries(builtInBoard().flatMap((l) => l.items.map((i) => [i.name.charAt(0), complexity(i).label])));
    expect(rated).toEqual({
      A: 'Simple',
      B: 'Medium Complexity',
      C: 'Low Complexity',
      D: 'Medium Complexity',
      F: 'Low Complexity',
      E: 'Medium Complexity',
      G: 'Medium Complexity',
      H: 'Simple',
    });
  });

  it('counts 6 levels, 8 instructions and 18 dependencies', () => {
    expect(boardTotals(builtInBoard())).toEqual({ levels: 6, instructions: 8, dependencies: 18 });
  });

  it.each([
    [0, 'Simple'],
    [1, 'Simple'],
    [2, 'Low Complexity'],
    [3, 'Medium Complexity'],
    [4, 'High Complexity'],
    [7, 'High Complexity'],
  ])('%i dependencies: %s', (n, label) => {
    expect(complexity({ before: Array(n).fill('X'), after: [] }).label).toBe(label);
  });
});

describe('editing the board', () => {
  it.each([
    [1, 'A'],
    [3, 'C'],
    [26, 'Z'],
    [27, 'AA'],
    [53, 'BA'],
  ])('item %i is lettered %s', (n, letter) => {
    expect(itemLetter(n)).toBe(letter);
  });

  it('an added item is named by its level\'s count, repeats an id and still has a key of its own', () => {
    const board = addItem(builtInBoard(), 1);
    const added = board[1]!.items[2]!;
    expect(added).toMatchObject({ name: 'C. New Instruction', instruction_id: 'INST-C', process_type_id: 'PROC-NEW', process_type_name: 'New Process', before: [], after: [] });
    expect(complexity(added).label).toBe('Simple');
    const keys = board.flatMap((l) => l.items.map((i) => i.key));
    expect(new Set(keys).size).toBe(keys.length);
    expect(board[1]!.items[1]!.instruction_id).toBe('INST-C');
  });

  it('deletes an item by its key, not by its instruction id', () => {
    const board = addItem(builtInBoard(), 1);
    const added = board[1]!.items[2]!;
    const after = deleteItem(board, added.key);
    expect(after[1]!.items.map((i) => i.name)).toEqual(['B. Data Processing', 'C. Resource Allocation']);
    expect(after[0]).toBe(board[0]);
  });

  it('a new level is named after the count and comes empty', () => {
    expect(addLevel(builtInBoard()).at(-1)).toMatchObject({ name: 'Level 7 - New Level', description: 'New level description', items: [] });
  });

  it('the last level cannot be deleted', () => {
    let board = builtInBoard();
    for (let n = 6; n > 1; n--) board = deleteLevel(board, 0)!;
    expect(board.map((l) => l.name)).toEqual(['Level 6 - System Cleanup']);
    expect(deleteLevel(board, 0)).toBeNull();
  });

  it.each<[string, [number, number], [number, number], string[]]>([
    ['within a level', [1, 0], [1, 1], ['A', 'CB', 'DF', 'E', 'G', 'H']],
    ['to another level, before the item dropped on', [5, 0], [0, 0], ['HA', 'BC', 'DF', 'E', 'G', '']],
    ['to the end of another level', [0, 0], [2, 2], ['', 'BC', 'DFA', 'E', 'G', 'H']],
  ])('moves %s', (_, [fg, fi], [tg, ti], out) => {
    expect(names(moveOnBoard(builtInBoard(), { group: fg, index: fi }, { group: tg, index: ti }) as ReturnType<typeof builtInBoard>)).toEqual(out);
  });

  it('a drop where the item was leaves the board as it is, and a move keeps the levels it does not touch', () => {
    const board = builtInBoard();
    expect(moveOnBoard(board, { group: 2, index: 1 }, { group: 2, index: 1 })).toBe(board);
    const moved = moveOnBoard(board, { group: 1, index: 0 }, { group: 2, index: 0 });
    expect(moved[0]).toBe(board[0]);
    expect(moved[3]).toBe(board[3]);
  });
});
