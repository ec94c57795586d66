import { describe, expect, it } from 'vitest';
import type { RunRow } from '../../core/events/types.ts';
import {
  allRows,
  applyInstructionEvent,
  idName,
  isDiluting,
  purgingText,
  readLiveDetail,
  rowsWithStatus,
  showsDissolutionTab,
  showsGranuleWeight,
  type LiveGroup,
} from './liveAnalysis.ts';

const row = (header_id: string, extra: Partial<RunRow> = {}): RunRow => ({ header_id, instruction_status: 'IDLE', start_at: '0000-00-00 00:00:00', finish_at: '0000-00-00 00:00:00', finished_loop: 0, loop: 2, ...extra });
const groups = (): LiveGroup[] => [
  { instructionId: 'IM1', rows: [row('H1'), row('H2')] },
  { instructionId: 'IM2', rows: [row('H3')] },
];

describe('reading the entry detail', () => {
  it('merges the sampler and HPLC settings with the HPLC fields winning, and keeps the groups in order', () => {
    const d = readLiveDetail({
      header: { analysis_id: 'AN1' },
      instruction: [
        { instruction: { instruction_id: 'IM2' }, instruction_details: [row('B')] },
        { instruction: { instruction_id: 'IM1' }, instruction_details: [row('A1'), 'junk', row('A2')] },
      ],
      sampler_setting: { time_min: 12, vial_row: 3, purging_time: 10 },
      hplc_setting: { time_min: 15, detector: 254 },
    });
    expect(d.hplc).toEqual({ time_min: 15, vial_row: 3, purging_time: 10, detector: 254 });
    expect(d.groups.map((g) => [g.instructionId, g.rows.map((r) => r.header_id)])).toEqual([
      ['IM2', ['B']],
      ['IM1', ['A1', 'A2']],
    ]);
  });

  it.each([null, 'text', [], { instruction: 'x', header: [1], hplc_setting: null }])('a malformed detail (%j) reads as empty parts', (value) => {
    const d = readLiveDetail(value);
    expect(d.groups).toEqual([]);
    expect(d.header).toEqual({});
    expect(d.hplc).toEqual({});
  });
});

describe('which setting parts show', () => {
  it.each([
    [{ solution_analysis_type: 'SAMPLE', analysis_type: 'DISSOLUTION' }, true],
    [{ solution_analysis_type: 'STANDARD', analysis_type: 'DISSOLUTION' }, false],
    [{ solution_analysis_type: 'SAMPLE', analysis_type: 'ASSAY' }, false],
    [{}, false],
  ])('dissolution tab for %j: %s', (header, shown) => expect(showsDissolutionTab(header)).toBe(shown));

  it.each([
    [{ sample_origin: 'GRANULE' }, true],
    [{ sample_origin: 'TABLET', sample_origin_process: 'GRANULE' }, false],
  ])('granule weight for %j: %s', (header, shown) => expect(showsGranuleWeight(header)).toBe(shown));

  it.each([
    [{ diluent_id: 'SV00005' }, true],
    [{ diluent_name: 'PURIFIED WATER' }, true],
    [{ diluent_id: '', diluent_name: '  ' }, false],
    [{}, false],
  ])('diluting for %j: %s', (setting, ticked) => expect(isDiluting(setting)).toBe(ticked));

  it.each([
    [undefined, 'AUTO'],
    ['', 'AUTO'],
    [30, '30'],
    ['45', '45'],
  ])('purging time %j reads %s', (v, shown) => expect(purgingText(v)).toBe(shown));

  it.each([
    ['SC00002', 'BUFFER', 'SC00002 - BUFFER'],
    ['', '', ''],
    [undefined, 'BUFFER', ' - BUFFER'],
  ])('id %j and name %j read %j', (id, name, shown) => expect(idName(id, name)).toBe(shown));
});

describe('live updates', () => {
  it.each([
    {
      name: 'a not-yet time shows "-", a time as sent',
      update: { header_id: 'H2', instruction_status: 'ONGOING', start_at: '0000-00-00 00:00:00', finish_at: '2024-05-01 10:00:00', finished_loop: 1 },
      want: { header_id: 'H2', instruction_status: 'ONGOING', start_at: '-', finish_at: '2024-05-01 10:00:00', finished_loop: 1 },
    },
    {
      name: 'missing fields count as empty',
      update: { header_id: 'H2' },
      want: { header_id: 'H2', instruction_status: '-', start_at: '-', finish_at: '-', finished_loop: '-' },
    },
  ])('$name', ({ update, want }) => {
    const before = groups();
    const { groups: after } = applyInstructionEvent(before, { data_instruction: [update] });
    expect(after[0]!.rows[1]).toMatchObject(want);
    // The rows and groups the event leaves alone stay as they were.
    expect(after[0]!.rows[0]).toBe(before[0]!.rows[0]);
    expect(after[1]).toBe(before[1]);
  });

  it('ignores unknown header ids and keeps the first update per id, in row order', () => {
    const before = groups();
    const { groups: same } = applyInstructionEvent(before, { data_instruction: [{ header_id: 'NOPE', instruction_status: 'SUCCESS' }] });
    expect(same).toBe(before);
    const { groups: after } = applyInstructionEvent(before, {
      data_instruction: [
        { header_id: 'H3', instruction_status: 'SUCCESS' },
        { header_id: 'H3', instruction_status: 'ERROR' },
        { header_id: 'H1', instruction_status: 'ONGOING' },
      ],
    });
    expect(allRows(after).map((r) => [r.header_id, r.instruction_status])).toEqual([
      ['H1', 'ONGOING'],
      ['H2', 'IDLE'],
      ['H3', 'SUCCESS'],
    ]);
  });

  it('moves a row from the second tab to the third as its status goes ONGOING then SUCCESS', () => {
    let g: readonly LiveGroup[] = groups();
    const tabs = () => [rowsWithStatus(allRows(g), 'ONGOING').map((r) => r.header_id), rowsWithStatus(allRows(g), 'SUCCESS').map((r) => r.header_id)];
    g = applyInstructionEvent(g, { data_instruction: [{ header_id: 'H2', instruction_status: 'ONGOING' }] }).groups;
    expect(tabs()).toEqual([['H2'], []]);
    g = applyInstructionEvent(g, { data_instruction: [{ header_id: 'H2', instruction_status: 'SUCCESS' }] }).groups;
    expect(tabs()).toEqual([[], ['H2']]);
    expect(allRows(g)).toHaveLength(3);
  });

  it.each([
    [{ data_error_handling: { title: 'PUMP FAILURE', body: 'TIME : 10:00 | E01' } }, { title: 'PUMP FAILURE', body: 'TIME : 10:00 | E01' }],
    [{ data_error_handling: { body: 'no title' } }, { title: 'ERROR HANDLING', body: 'no title' }],
    [{ data_error_handling: null }, null],
    [{ data_instruction: 'not a list' }, null],
    [undefined, null],
  ])('error pop-up of %j', (payload, popup) => {
    const before = groups();
    const result = applyInstructionEvent(before, payload);
    expect(result.error).toEqual(popup);
    expect(result.groups).toBe(before);
  });
});
