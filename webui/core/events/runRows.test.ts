import { describe, expect, it } from 'vitest';
import { mergeRunRowsA, mergeRunRowsBC, readFormA } from './runRows.ts';
import type { RunRow, RunRowUpdateA } from './types.ts';

const row = (header_id: string, extra: Partial<RunRow> = {}): RunRow => ({
  header_id,
  instruction_status: 'IDLE',
  start_at: '-',
  finish_at: '-',
  finished_loop: '-',
  loop: 3,
  text_in_print: 'MIX',
  ...extra,
});

describe('mergeRunRowsA', () => {
  const cases: {
    name: string;
    update: RunRowUpdateA;
    want: Pick<RunRow, 'start_at' | 'finish_at' | 'finished_loop' | 'instruction_status'>;
  }[] = [
    {
      name: 'values as sent',
      update: { header_id: 'H1', instruction_status: 'ONGOING', start_at: '2024-01-02 10:00:00', finish_at: '2024-01-02 10:05:00', finished_loop: 2 },
      want: { start_at: '2024-01-02 10:00:00', finish_at: '2024-01-02 10:05:00', finished_loop: 2, instruction_status: 'ONGOING' },
    },
    {
      name: 'zero time and zero loop show "-"',
      update: { header_id: 'H1', instruction_status: 'IDLE', start_at: '0000-00-00 00:00:00', finish_at: '0000-00-00 00:00:00', finished_loop: 0 },
      want: { start_at: '-', finish_at: '-', finished_loop: '-', instruction_status: 'IDLE' },
    },
    {
      name: 'empty fields show "-"',
      update: { header_id: 'H1', instruction_status: '', start_at: '', finish_at: null, finished_loop: '' },
      want: { start_at: '-', finish_at: '-', finished_loop: '-', instruction_status: '-' },
    },
    {
      name: 'missing fields count as empty',
      update: { header_id: 'H1' },
      want: { start_at: '-', finish_at: '-', finished_loop: '-', instruction_status: '-' },
    },
    {
      name: 'loop "0" as text is zero',
      update: { header_id: 'H1', instruction_status: 'SUCCESS', finished_loop: '0' },
      want: { start_at: '-', finish_at: '-', finished_loop: '-', instruction_status: 'SUCCESS' },
    },
  ];
  it.each(cases)('$name', ({ update, want }) => {
    const before = row('H1', { start_at: '2000-01-01 00:00:00', finished_loop: 9 });
    const { rows } = mergeRunRowsA([before], [update]);
    expect(rows[0]).toEqual({ ...before, ...want });
  });

  it('keeps rows without an update, and ignores updates for ids not shown', () => {
    const a = row('F1,C1,M1,1,1');
    const b = row('F1,C1,M1,1,2');
    const { rows, changed } = mergeRunRowsA([a, b], [
      { header_id: 'F1,C1,M1,1,2', instruction_status: 'SUCCESS' },
      { header_id: 'F1,C1,M1,9,9', instruction_status: 'ERROR' },
    ]);
    expect(changed).toBe(true);
    expect(rows[0]).toBe(a);
    expect(rows[1].instruction_status).toBe('SUCCESS');
    const none = [a, b];
    expect(mergeRunRowsA(none, [{ header_id: 'X', instruction_status: 'ERROR' }]).rows).toBe(none);
  });

  it('first update with an equal id wins', () => {
    const { rows } = mergeRunRowsA([row('H1')], [
      { header_id: 'H1', instruction_status: 'ONGOING' },
      { header_id: 'H1', instruction_status: 'ERROR' },
    ]);
    expect(rows[0].instruction_status).toBe('ONGOING');
  });

  it('reports rows that turned ONGOING, not rows that already were', () => {
    const { turnedOngoing } = mergeRunRowsA(
      [row('A'), row('B', { instruction_status: 'ONGOING' }), row('C', { instruction_status: 'PAUSED' })],
      [
        { header_id: 'A', instruction_status: 'ONGOING' },
        { header_id: 'B', instruction_status: 'ONGOING' },
        { header_id: 'C', instruction_status: 'ONGOING' },
      ],
    );
    expect(turnedOngoing.map((r) => r.header_id)).toEqual(['A', 'C']);
  });

  it('does not mutate the shown rows', () => {
    const shown = [row('H1')];
    mergeRunRowsA(shown, [{ header_id: 'H1', instruction_status: 'ONGOING' }]);
    expect(shown[0].instruction_status).toBe('IDLE');
  });
});

describe('mergeRunRowsBC', () => {
  it('replaces times and status exactly as sent', () => {
    const [r] = mergeRunRowsBC([row('H1', { start_at: 'x' })], [
      { header_id: 'H1', start_at: '0000-00-00 00:00:00', finish_at: 'NaT', instruction_status: '' },
    ]);
    expect(r).toMatchObject({ start_at: '0000-00-00 00:00:00', finish_at: 'NaT', instruction_status: '', finished_loop: '-' });
  });
});

describe('readFormA', () => {
  it.each([
    ['nothing', undefined],
    ['a bare list', [{ header_id: 'H1' }]],
    ['nulls', { data_instruction: null, data_sensor: null, data_error_handling: null }],
  ])('reads %s as an empty event', (_n, payload) => {
    expect(readFormA(payload)).toEqual({ updates: [], errorNotice: null, resumeNotice: null, readings: [] });
  });

  it('keeps every section', () => {
    const f = readFormA({
      data_instruction: [{ header_id: 'H1' }],
      data_error_handling: { title: 'T', body: 'B', trial_id: 'TR1' },
      data_sensor: [{ sub_component_type_name: 'TEMP', sensor_value: 1 }],
    });
    expect(f.updates).toHaveLength(1);
    expect(f.errorNotice?.trial_id).toBe('TR1');
    expect(f.resumeNotice).toBeNull();
    expect(f.readings).toHaveLength(1);
  });
});
