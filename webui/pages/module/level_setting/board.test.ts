import { describe, expect, it } from 'vitest';
import { moveOnBoard } from '../../../core/board/levels.ts';
import { boardTotals, buildBoard, datasOf, insertLevel, savedName } from './board.ts';

const item = (step: number | string, name: string, id = `10${step}`) => ({ default_step_no: step, module_name: name, instruction_id: id, process_type_id: 'PT00021', process_type_name: 'DISSOLUTION' });
/** Two levels holding two and three items. */
const twoAndThree = () =>
  buildBoard([
    { level: 1, module_name: 'PREPARATION', items: [item(1, 'FILL'), item(2, 'MIX')] },
    { level: 2, module_name: '', items: [item(3, ''), item(4, 'RUN'), item(5, 'DRAIN')] },
  ]);
const steps = (datas: ReturnType<typeof datasOf>) => datas.map((l) => l.items.map((i) => i.default_step_no));

describe('the board of a level read', () => {
  it('names levels and items as the level cards do', () => {
    const board = twoAndThree();
    expect(board.map((l) => [l.id, l.name])).toEqual([['level-1', 'PREPARATION'], ['level-2', 'Level 2']]);
    expect(board[1]!.items.map((i) => [i.id, i.name])).toEqual([['item-2-3', '3. Step 3'], ['item-2-4', '4. RUN'], ['item-2-5', '5. DRAIN']]);
  });

  it.each([
    ['no number and no items', [{ module_name: '' }, { level: '', items: 'none' }], [['Level 1', 0], ['Level 2', 0]]],
    ['entries that are not levels', [null, 'x', { level: 7, items: [null, item(1, 'A')] }], [['Level 7', 1]]],
    ['not a list', { level: 1, items: [] }, []],
  ])('reads %s', (_, data, shown) => {
    expect(buildBoard(data).map((l) => [l.name, l.items.length])).toEqual(shown);
  });

  it('gives the same module twice on one level two drag keys', () => {
    const [level] = buildBoard([{ level: 1, items: [item(3, 'MIX', '1001'), item(3, 'MIX', '1001')] }]);
    const [a, b] = level!.items;
    expect(a!.id).toBe(b!.id);
    expect(a!.data.key).not.toBe(b!.data.key);
  });
});

describe('editing the board', () => {
  it('a drop in place or outside a level changes nothing', () => {
    const board = twoAndThree();
    expect(moveOnBoard(board, { group: 0, index: 1 }, { group: 0, index: 1 })).toBe(board);
    expect(moveOnBoard(board, { group: 0, index: 1 }, { group: 4, index: 0 })).toBe(board);
  });

  it('inserting after level 1 of three names all four by position; the new level is saved empty', () => {
    const three = buildBoard([{ level: 1, module_name: 'PREPARATION', items: [item(1, 'A')] }, { level: 2, items: [item(2, 'B')] }, { level: 3, items: [item(3, 'C')] }]);
    const four = insertLevel(three, 0);
    expect(four.map((l) => l.name)).toEqual(['Level 1', 'Level 2', 'Level 3', 'Level 4']);
    expect(new Set(four.map((l) => l.key)).size).toBe(4);
    expect(datasOf(four, 'classification')).toEqual([
      { level: 1, items: [{ default_step_no: '1', module_name: 'A', instruction_id: '101' }] },
      { level: 2, items: [] },
      { level: 3, items: [{ default_step_no: '2', module_name: 'B', instruction_id: '102' }] },
      { level: 4, items: [{ default_step_no: '3', module_name: 'C', instruction_id: '103' }] },
    ]);
  });
});

describe('what a save sends', () => {
  // The first item of level 1 moved to the end of level 2.
  const moved = () => moveOnBoard(twoAndThree(), { group: 0, index: 0 }, { group: 1, index: 3 });

  it('the classification board numbers every item from 1 across levels', () => {
    const datas = datasOf(moved(), 'classification');
    expect(steps(datas)).toEqual([['1'], ['2', '3', '4', '5']]);
    expect(datas[1]!.items.map((i) => i.instruction_id)).toEqual(['103', '104', '105', '101']);
    expect(boardTotals(moved())).toEqual({ levels: 2, instructions: 5 });
  });

  it('the group board keeps the numbers items were read with; only the level follows the board', () => {
    const datas = datasOf(moved(), 'group');
    expect(steps(datas)).toEqual([[2], [3, 4, 5, 1]]);
    expect(datas.map((l) => l.level)).toEqual([1, 2]);
  });

  it.each([
    ['3. MIX', 'MIX'],
    ['3. Step 3', 'Step 3'],
    ['12.  1.5 MG BUFFER', '1.5 MG BUFFER'],
    ['. Step ', 'Step '],
  ])('%j is saved as %j', (shown, saved) => {
    expect(savedName(shown)).toBe(saved);
  });
});
