import { describe, expect, it } from 'vitest';
import { columnColour, columnGroups, columnLetter, encoderBody, encoderRows, groupName, namesByPosition } from './columnLayout.ts';

const letters = (total: number, types: number) =>
  columnGroups(total, types).map((g) => `${columnLetter(g.first)}-${columnLetter(g.first + g.size - 1)}`);

describe('column-type groups', () => {
  it.each<[number, number, string[]]>([
    [10, 3, ['A-D', 'E-G', 'H-J']],
    [7, 2, ['A-D', 'E-G']],
    [6, 3, ['A-B', 'C-D', 'E-F']],
    // More types than columns: the empty groups are left out.
    [2, 4, ['A-A', 'B-B']],
    [10, 0, []],
    [0, 3, []],
  ])('%i columns in %i types', (total, types, groups) => {
    expect(letters(total, types)).toEqual(groups);
  });

  it('colours by group number modulo 3, and a column outside every group is grey', () => {
    const groups = columnGroups(10, 3);
    expect([1, 5, 8].map((p) => columnColour(p, groups))).toEqual(['#bbdefb', '#fff9c4', '#c8e6c9']);
    expect(columnColour(3, [])).toBe('#f5f5f5');
  });
});

describe('column letters', () => {
  it('28 columns run A to Z, then the two characters after "Z"', () => {
    expect(Array.from({ length: 28 }, (_, i) => columnLetter(i + 1)).join('')).toBe('ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\');
  });
});

describe('group names', () => {
  const names = namesByPosition([
    { hplc_position_num: 2, hplc_type_name: 'C18' },
    { hplc_position_num: 5, hplc_column_name: 'C8 150', hplc_type_name: 'ignored' },
    { hplc_position_num: 'x', hplc_type_name: 'no position' },
  ]);
  it.each<[number, string]>([
    [0, 'C18'],
    [1, 'C8 150'],
    [2, 'COLUMN TYPE 3'],
  ])('group %i is %s', (index, name) => {
    expect(groupName(columnGroups(10, 3)[index]!, names)).toBe(name);
  });
});

describe('encoder rows', () => {
  it('one row per column; stored rows fill theirs by letter; an emptied field saves 0', () => {
    const rows = encoderRows(3, [{ column_num: 'B', analyze_coordinate_position: 40, cleaning_coordinate_position: 41 }, { column_num: 'Z', analyze_coordinate_position: 9 }]);
    expect(rows.map((r) => [r.order_num, r.column_num, r.analyze_coordinate_position, r.cleaning_coordinate_position])).toEqual([
      [1, 'A', '0', '0'],
      [2, 'B', '40', '41'],
      [3, 'C', '0', '0'],
    ]);
    const body = encoderBody([{ ...rows[1]!, cleaning_coordinate_position: '' }], 'C00001');
    expect(body).toEqual([{ analyze_coordinate_position: 40, cleaning_coordinate_position: 0, column_num: 'B', factory_classification_id: 'C00001', order_num: 2 }]);
  });
});
