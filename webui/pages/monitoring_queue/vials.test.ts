import { describe, expect, it } from 'vitest';
import { vialGrid, vialsByOrder } from './vials.ts';

describe('vial grid', () => {
  it.each([
    ['highest vial above 10', [3, 12], 12],
    ['no vials', [], 10],
    ['a vial without a number takes no cell', ['X', 4], 10],
  ])('%s', (_, vials, total) => {
    const grid = vialGrid(vials.map((vial, k) => ({ vial, group_order_num: k + 1 })));
    expect(grid).toHaveLength(total);
    expect(grid.filter((c) => c.row).map((c) => c.position)).toEqual(vials.filter((v): v is number => typeof v === 'number').sort((a, b) => a - b));
  });

  it('assignments by order number as integers; unreadable orders last', () => {
    const rows = [{ group_order_num: '10' }, { group_order_num: 'x' }, { group_order_num: '2' }, { group_order_num: 1 }];
    expect(vialsByOrder(rows).map((r) => r.group_order_num)).toEqual([1, '2', '10', 'x']);
  });
});
