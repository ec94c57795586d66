import { describe, expect, it } from 'vitest';
import type { ListRead } from '../../core/services/envelope.ts';
import { purgingTime } from '../../domain/setting/dissolutionValues.ts';
import {
  changeableText,
  containerDefaults,
  containerSolvent,
  digitsOnly,
  EMPTY_FILTER,
  filterFromRead,
  filterSaveKind,
  loadedRevolver,
  revolverBody,
  revolverComplete,
  revolverListOf,
  revolverRows,
  takeFilter,
} from './dissolutionCalibration.ts';

describe('Purging Time', () => {
  it.each<[unknown, string]>([
    [0.05, '50'],
    [0.0041, '4.1'],
    [0.045, '45'],
    [undefined, '-'],
    [null, '-'],
    ['x', '-'],
  ])('%s gives %s', (volume, shown) => {
    expect(purgingTime(volume)).toBe(shown);
  });
});

describe('an auto-filter field', () => {
  it.each<[string, boolean]>([
    ['12', true],
    ['', true],
    ['-', false],
    ['1.', false],
    ['.', false],
  ])('"%s" taken: %s', (text, taken) => {
    expect(digitsOnly(text)).toBe(taken);
  });
});

describe('insert or edit the auto filter', () => {
  const zeros = Object.fromEntries(Object.keys(EMPTY_FILTER).map((k) => [k, 0]));
  it.each<[string, unknown[], 'edit' | 'insert', string]>([
    ['none stored', [], 'insert', ''],
    ['one value stored', [{ ...zeros, total_capacity: 12 }], 'edit', '12'],
    // The all-zero record is still the factory's one record: it is edited, not inserted again.
    ['all zeros stored', [zeros], 'edit', ''],
  ])('%s', (_, rows, kind, capacity) => {
    const load = takeFilter(rows);
    expect(filterSaveKind(load)).toBe(kind);
    expect(load.values.total_capacity).toBe(capacity);
    expect(load.values.top_sensor_position).toBe('');
  });
});

describe('revolver positions', () => {
  it.each<[string, unknown, number | null]>([
    ['rows in error.message', { data: null, error: { code: 0, message: [{ hole_number: 1 }] } }, 1],
    ['rows in data', { data: [{ hole_number: 1 }, { hole_number: 2 }], error: { code: 0, message: '' } }, 2],
    ['neither', { data: null, error: { code: 0, message: 'ok' } }, null],
  ])('%s', (_, body, count) => {
    expect(revolverListOf(body as Record<string, unknown>)?.length ?? null).toBe(count);
  });

  it.each<[string, string[], boolean]>([
    ['all set', ['10', '20'], true],
    ['one empty', ['10', ''], false],
    ['one 0 as loaded', ['0', '20'], false],
  ])('save with %s: %s', (_, coordinates, allowed) => {
    expect(revolverComplete(coordinates.map((c, i) => ({ hole_number: i + 1, coordinate_position: c, stored: {} })))).toBe(allowed);
  });

  it('sends the loaded fields back with the coordinate as a number', () => {
    const rows = revolverRows([{ hole_number: 3, coordinate_position: 90, master_id: 'MS1' }]).map((r) => ({ ...r, coordinate_position: '95' }));
    expect(revolverBody(rows)).toEqual([{ hole_number: 3, coordinate_position: 95, master_id: 'MS1' }]);
  });
});

describe('the container tab', () => {
  it('4 default rows numbered 1 to 4, no solvent, not changeable', () => {
    const rows = containerDefaults(4);
    expect(rows.map((r) => [r.position_id, containerSolvent(r), changeableText(r.changeable_yn)])).toEqual([
      [1, 'Not set', 'No'],
      [2, 'Not set', 'No'],
      [3, 'Not set', 'No'],
      [4, 'Not set', 'No'],
    ]);
  });
  it.each<[unknown, string]>([
    [true, 'Yes'],
    ['Y', 'Yes'],
    ['N', 'No'],
    [false, 'No'],
  ])('changeable %s reads %s', (v, text) => {
    expect(changeableText(v)).toBe(text);
  });
  it('names the solvent only when both parts are set', () => {
    expect(containerSolvent({ solvent_id: 'SV1', solvent_name: 'METHANOL' })).toBe('SV1 - METHANOL');
    expect(containerSolvent({ solvent_id: 'SV1', solvent_name: '' })).toBe('Not set');
  });
});

describe('what the page takes from a read', () => {
  const read = (outcome: ListRead<unknown>['outcome'], rows: unknown[], body?: unknown): ListRead<unknown> => ({ outcome, rows, total: rows.length, message: '', notice: null, body });

  it.each<[string, ListRead<unknown>, string]>([
    ['the stored record', read('ok', [{ total_capacity: 12 }]), 'edit'],
    ['none stored', read('ok', []), 'insert'],
    // A refused read holds no record: the seven fields empty, the save inserts.
    ['a refused read', read('serverError', []), 'insert'],
    ['no answer', read('network', []), 'none'],
  ])('auto filter: %s', (_, r, kind) => {
    const taken = filterFromRead(r);
    expect(taken ? filterSaveKind(taken) : 'none').toBe(kind);
    if (taken && kind === 'insert') expect(taken.values).toEqual(EMPTY_FILTER);
  });

  it.each<[string, ListRead<unknown>, (number | string)[], string[]]>([
    ['rows in error.message', read('ok', [], { error: { code: 0, message: [{ hole_number: 1, coordinate_position: 320 }] } }), [1], ['320']],
    ['an empty list', read('ok', [], { data: [], error: { code: 0, message: [] } }), [], []],
    // Neither field a list, or no answer: the setting's three holes, unset.
    ['neither a list', read('ok', [], { data: null, error: { code: 0, message: 'ok' } }), [1, 2, 3], ['', '', '']],
    ['a refused read', read('serverError', [], { data: null, error: { code: 1, message: 'locked' } }), [1, 2, 3], ['', '', '']],
    ['no answer', read('network', []), [1, 2, 3], ['', '', '']],
  ])('revolver: %s', (_, r, holes, coordinates) => {
    const rows = loadedRevolver(r, 3);
    expect(rows.map((x) => x.hole_number)).toEqual(holes);
    expect(rows.map((x) => x.coordinate_position)).toEqual(coordinates);
  });
});
