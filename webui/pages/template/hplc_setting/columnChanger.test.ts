import { describe, expect, it } from 'vitest';
import {
  barcodeAt,
  canComplete,
  changerGroups,
  checkBanner,
  checkRows,
  checkStatus,
  isCreatedToday,
  isSlotList,
  labelOptions,
  NO_BARCODE,
  positionBarcodeOf,
  progressText,
  readSlots,
  swapAfterSwitch,
  type CheckState,
  type PositionBarcode,
} from './columnChanger.ts';

const bc = (barcode: string): PositionBarcode => ({ barcode, image: `IMG${barcode}`, hasBarcode: true });

describe('column-type groups', () => {
  it.each([
    ['10 columns in 3 types', 10, 3, [[1, 2, 3, 4], [5, 6, 7, 8], [9, 10]]],
    ['5 in 4: the fourth group is empty', 5, 4, [[1, 2], [3, 4], [5], []]],
    ['no columns: the single position 1', 0, 3, [[1]]],
    ['nothing set', undefined, undefined, [[1]]],
    ['no variations count as one', 4, 0, [[1, 2, 3, 4]]],
    ['as text', '7', '2', [[1, 2, 3, 4], [5, 6, 7]]],
  ])('%s', (_name, total, types, expected) => {
    expect(changerGroups(total, types).map((g) => g.positions)).toEqual(expected);
  });
});

describe('mounted slots', () => {
  const groups = changerGroups(6, 2);
  const choices = [{ id: 'HC1', name: 'C18', diameter: 4.6 }];
  it('a group takes the type of the first of its positions with a slot; an unknown type keeps its own name', () => {
    const { barcodes, types } = readSlots(
      [
        { hplc_position_num: 2, hplc_type_id: 'HC1', hplc_type_name: 'OLD NAME', barcode: '880102', barcode_image_base64: 'AAA' },
        { hplc_position_num: 3, hplc_type_id: 'HC9', hplc_type_name: '', barcode: '', barcode_image_base64: '' },
        { hplc_position_num: 5, hplc_type_id: 'HC7', hplc_type_name: 'PHENYL', barcode: '880105', barcode_image_base64: '' },
      ],
      choices,
      groups,
    );
    expect([types.get(1)?.typeName, types.get(2)?.typeName]).toEqual(['C18', 'PHENYL']);
    expect(changerGroups(6, 3).map((g) => readSlots([{ hplc_position_num: 3, hplc_type_id: 'HC9' }], choices, changerGroups(6, 3)).types.get(g.number)?.typeName ?? null)).toEqual([
      null,
      'Unknown',
      null,
    ]);
    expect(barcodes.get(2)).toEqual({ barcode: '880102', image: 'AAA', hasBarcode: true });
    expect(barcodes.get(3)?.hasBarcode).toBe(false);
  });

  it.each<[string, unknown, boolean]>([
    ['a list', { data: [], error: { code: 0 } }, true],
    ['no data', { data: null, error: { code: 0 } }, false],
    ['one object', { data: { hplc_position_num: 1 }, error: { code: 0 } }, false],
    ['no body', null, false],
  ])('an accepted answer with %s holds slots: %s', (_name, body, listed) => {
    expect(isSlotList(body)).toBe(listed);
  });

  it("a position shows the page's own change over the loaded barcode", () => {
    const loaded = new Map([[1, bc('1')], [2, bc('2')]]);
    const own = new Map([[2, NO_BARCODE]]);
    expect([1, 2, 3].map((p) => barcodeAt(p, own, loaded).barcode)).toEqual(['1', '', '']);
  });
});

describe('the swap of a switch', () => {
  const positions = [1, 2, 3, 4, 5];
  const loaded = new Map([[2, bc('222')], [5, bc('555')]]);
  it.each([
    ['into a position that held another column: the former one moves where the chosen came from', bc('222'), { barcode: '555', hplc_position_num: 5 }, { 2: '555', 5: '222' }],
    ['into an empty position: where it came from shows no barcode', NO_BARCODE, { barcode: '555', hplc_position_num: 5 }, { 2: '555', 5: '' }],
    ['a spare column: only the position changes', bc('222'), { barcode: '777', hplc_position_num: null }, { 2: '777', 5: '555' }],
    ['no mount recorded: found by its barcode', bc('222'), { barcode: '555' }, { 2: '555', 5: '222' }],
  ])('%s', (_name, former, chosen, expected) => {
    const own = swapAfterSwitch(new Map([[2, NO_BARCODE]]), loaded, 2, chosen, former, positions);
    expect({ 2: barcodeAt(2, own, loaded).barcode, 5: barcodeAt(5, own, loaded).barcode }).toEqual(expected);
  });
});

describe('position check', () => {
  it.each([
    ['880101', '880101', 'MATCHED'],
    ['880101', '880102', 'UNMATCHED'],
    ['No barcode', '880101', 'NO_BARCODE'],
    ['No barcode', 'Not detected', 'NO_BARCODE'],
    ['880101', 'Not detected', 'NOT_DETECTED'],
    ['880101', 'Not scanned yet', 'WAITING'],
  ])('setting %s, machine %s: %s', (setting, machine, status) => {
    expect(checkStatus(setting, machine)).toBe(status);
  });

  const groups = changerGroups(3, 2);
  const types = new Map([[1, { typeId: 'HC1', typeName: 'C18', slot: null }], [2, null]]);
  const held = new Map([[1, bc('11')], [2, bc('22')], [3, bc('33')]]);
  const rowsOf = (scan: [number, string][]) => checkRows(groups, types, (p) => held.get(p) ?? NO_BARCODE, new Map(scan));

  it('rows name each position with its type, setting and reading', () => {
    expect(rowsOf([[1, '11']])).toEqual([
      { position: 1, type: 'HC1 - C18', setting: '11', machine: '11', status: 'MATCHED' },
      { position: 2, type: 'HC1 - C18', setting: '22', machine: 'Not scanned yet', status: 'WAITING' },
      { position: 3, type: 'Not configured', setting: '33', machine: 'Not scanned yet', status: 'WAITING' },
    ]);
  });

  it.each<[string, CheckState, [number, string][], boolean, string | null]>([
    ['every position matches', 'success', [[1, '11'], [2, '22'], [3, '33']], true, 'matched'],
    ['"N/A" read as not detected', 'success', [[1, '11'], [2, 'Not detected'], [3, '33']], false, 'mismatch'],
    ['a column in the wrong place', 'success', [[1, '22'], [2, '11'], [3, '33']], false, 'mismatch'],
    ['still checking', 'checking', [[1, '11'], [2, '22'], [3, '33']], false, 'matched'],
    ['timed out with a position missing', 'error', [[1, '11'], [2, '22']], false, 'error'],
  ])('%s: "Next" %s', (_name, state, scan, next, banner) => {
    const rows = rowsOf(scan);
    const scanMap = new Map(scan);
    expect(canComplete(state, rows, [1, 2, 3], scanMap)).toBe(next);
    expect(checkBanner(state, rows)).toBe(banner);
  });

  it('no rows: waiting for a scan', () => {
    expect(checkBanner('idle', [])).toBe('waiting');
  });

  it.each([
    [0, 4, 'Progress: 0 of 4 positions scanned'],
    [1, 3, 'Progress: 1 of 3 positions scanned (33%)'],
    [4, 4, 'Progress: 4 of 4 positions scanned (100%)'],
  ])('%i of %i', (scanned, total, text) => {
    expect(progressText(scanned, total)).toBe(text);
  });
});

describe('barcode records and labels', () => {
  const now = new Date(2026, 11, 31, 9, 30);
  it.each([
    ['2026-12-31 08:00:00', true],
    ['2026-12-31', true],
    ['2026-12-30 23:59:59', false],
    ['', false],
    [null, false],
    ['yesterday', false],
  ])('created %s is new: %s', (createdAt, expected) => {
    expect(isCreatedToday(createdAt, now)).toBe(expected);
  });

  it('a label is a 6 by 3 cm page of the PNG and its barcode, "N/A" without one', () => {
    expect(labelOptions('QUJD', '')).toMatchObject({ image: 'data:image/png;base64,QUJD', text: 'N/A', pageCm: { width: 6, height: 3 }, imageWidthCm: 5.89995, title: '6×3.00cm Barcode' });
  });

  it('a record without a barcode has none', () => {
    expect(positionBarcodeOf({ barcode_image_base64: 'X' })).toEqual({ barcode: '', image: 'X', hasBarcode: false });
  });
});
