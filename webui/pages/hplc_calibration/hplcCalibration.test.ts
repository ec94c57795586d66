import { describe, expect, it } from 'vitest';
import type { OneRead } from '../../core/services/envelope.ts';
import { columnLetter, coordinateView, hplcBody, hplcComplete, hplcRows, NO_PORT, takeSetting } from './hplcCalibration.ts';

describe('column letters', () => {
  it.each<[number, string]>([
    [1, 'A'],
    [26, 'Z'],
    [27, '['],
  ])('position %i is %s', (n, letter) => {
    expect(columnLetter(n)).toBe(letter);
  });
});

describe('the rows of a setting with 3 columns', () => {
  const stored = [
    { column_num: 'A', analyze_coordinate_position: 100, cleaning_coordinate_position: 150 },
    { column_num: 'B', analyze_coordinate_position: null, cleaning_coordinate_position: undefined },
    { column_num: 'D', analyze_coordinate_position: 400, cleaning_coordinate_position: 450 },
    null,
  ];
  const rows = hplcRows(3, stored);

  it('fills A and B by letter, leaves C empty and drops D', () => {
    expect(rows.map((r) => [r.order_num, r.column_num, r.analyze_coordinate_position, r.cleaning_coordinate_position])).toEqual([
      [1, 'A', 100, 150],
      [2, 'B', '', ''],
      [3, 'C', '', ''],
    ]);
  });

  it('shows an empty coordinate as 0 and refuses to save it', () => {
    expect(coordinateView(rows[1]!.analyze_coordinate_position)).toBe('0');
    expect(coordinateView(rows[0]!.analyze_coordinate_position)).toBe('100');
    expect(hplcComplete(rows)).toBe(false);
    expect(hplcComplete(rows.map((r) => ({ ...r, analyze_coordinate_position: '1', cleaning_coordinate_position: '0' })))).toBe(true);
  });

  it('sends one element per row in table order, typed values as typed and untouched ones as loaded', () => {
    const typed = rows.map((r, i) => (i === 0 ? r : { ...r, analyze_coordinate_position: `${i}0`, cleaning_coordinate_position: '7' }));
    const body = hplcBody(typed, { classificationId: 'C1', factoryId: 'F1', companyId: 'K1' });
    expect(body.map((b) => b.column_num)).toEqual(['A', 'B', 'C']);
    expect(body[0]).toEqual({ analyze_coordinate_position: 100, cleaning_coordinate_position: 150, column_num: 'A', factory_classification_id: 'C1', factory_id: 'F1', company_id: 'K1', order_num: 1 });
    expect(body[2]!.analyze_coordinate_position).toBe('20');
  });
});

describe('the setting read', () => {
  const server = (data: unknown, message = 'Classification locked'): OneRead<unknown> => ({ ok: false, reason: 'server', message, notice: null, data });
  it.each<[string, OneRead<unknown>, string | number]>([
    ['a setting', { ok: true, value: { total_column_available: 4, total: 1 }, notice: null, body: {} }, 4],
    ['a setting without columns', { ok: true, value: { total_column_available: 0 }, notice: null, body: {} }, 0],
    ['a success without a record', { ok: true, value: null, notice: null, body: {} }, NO_PORT],
    ['an error with total 0', server({ total: 0 }), NO_PORT],
    ['an error whose data is null', server(null), NO_PORT],
    ['an error whose data is a text', server('oops'), NO_PORT],
    ['an error with a total', server({ total: 3 }), 'Classification locked'],
    ['no answer', { ok: false, reason: 'network', message: '', notice: null }, 'Failed to get data HPLC port'],
  ])('%s', (_, read, expected) => {
    const taken = takeSetting(read, 'Failed to get data HPLC port');
    if (typeof expected === 'number') expect(taken).toMatchObject({ total: expected });
    else expect(taken).toEqual({ setting: null, error: expected });
  });
});
