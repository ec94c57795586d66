import { describe, expect, it } from 'vitest';
import { insertLevelAfter, levelCard } from './levels.ts';

describe('level cards', () => {
  it.each([
    ['named level and items', 2, 'PREPARATION', [{ step: 3, name: 'FILL VESSEL' }], 'level-2', 'PREPARATION', [['item-2-3', '3. FILL VESSEL']]],
    ['no names', 1, '', [{ step: '4', name: null }], 'level-1', 'Level 1', [['item-1-4', '4. Step 4']]],
  ])('%s', (_, level, name, items, id, shown, itemIds) => {
    const card = levelCard(level, name, items.map((i) => ({ ...i, data: i })));
    expect([card.id, card.name]).toEqual([id, shown]);
    expect(card.items.map((i) => [i.id, i.name])).toEqual(itemIds);
  });
});

describe('insertLevelAfter', () => {
  const board = [levelCard(1, 'PREPARATION', [{ step: 1, name: 'A', data: 'a' }]), levelCard(2, '', []), levelCard(5, 'HPLC', [{ step: 2, name: 'B', data: 'b' }])];

  it.each([
    ['after the second of three', 1, ['Level 1', 'Level 2', 'Level 3', 'Level 4'], [1, 0, 0, 1]],
    ['after the last', 2, ['Level 1', 'Level 2', 'Level 3', 'Level 4'], [1, 0, 1, 0]],
  ])('%s renames every card by its position and keeps the items', (_, index, names, counts) => {
    const next = insertLevelAfter(board, index);
    expect(next.map((c) => c.name)).toEqual(names);
    expect(next.map((c) => c.id)).toEqual(['level-1', 'level-2', 'level-3', 'level-4']);
    expect(next.map((c) => c.items.length)).toEqual(counts);
    expect(next[index + 1]!.items).toEqual([]);
  });

  it('leaves the board it was given as it was', () => {
    insertLevelAfter(board, 0);
    expect(board.map((c) => c.name)).toEqual(['PREPARATION', 'Level 2', 'HPLC']);
  });
});
