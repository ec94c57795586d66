import { describe, expect, it } from 'vitest';
import type { MachinePosition } from '../../../core/services/MachineService.ts';
import { positionsBody, renumber, rfidEvent, swapRows } from './positions.ts';

const rows = (): MachinePosition[] => ['M1', 'M2', 'M3', 'M4'].map((id, k) => ({ machine_id: id, machine_name: id, position_no: k + 1 }));
const order = (list: MachinePosition[] | null) => list?.map((r) => `${r.position_no}:${r.machine_id}`);

describe('moving positions', () => {
  it.each<[string, number, -1 | 1, string[] | undefined]>([
    ['the first row down', 0, 1, ['1:M2', '2:M1', '3:M3', '4:M4']],
    ['the last row up', 3, -1, ['1:M1', '2:M2', '3:M4', '4:M3']],
    ['the first row up: nothing', 0, -1, undefined],
    ['the last row down: nothing', 3, 1, undefined],
    ['a row that is not there', 7, -1, undefined],
  ])('%s', (_, index, direction, expected) => {
    expect(order(swapRows(rows(), index, direction))).toEqual(expected);
  });

  it('a move makes new objects of the two rows it touches only', () => {
    const before = rows();
    const after = swapRows(before, 1, 1)!;
    expect(after[0]).toBe(before[0]);
    expect(after[3]).toBe(before[3]);
    expect(after[1]).not.toBe(before[2]);
  });

  it('renumbers rows the service numbered its own way', () => {
    const odd: MachinePosition[] = [
      { machine_id: 'M1', machine_name: 'A', position_no: '4' },
      { machine_id: 'M2', machine_name: 'B' },
    ];
    expect(order(renumber(odd))).toEqual(['1:M1', '2:M2']);
  });

  it('the save sends the ids in their order with 1 to n', () => {
    expect(positionsBody(swapRows(rows(), 0, 1)!, 'FA1', 'MIXER', 'U1')).toEqual({
      factory_id: 'FA1',
      machine_type: 'MIXER',
      machine_ids: ['M2', 'M1', 'M3', 'M4'],
      position_nos: [1, 2, 3, 4],
      user_id: 'U1',
    });
  });
});

describe('RFID events', () => {
  it.each<[string, unknown, ReturnType<typeof rfidEvent>]>([
    ['a machine and its tag', { machine_id: 'MC00002', rfid: 'RF-1' }, { machine_id: 'MC00002', rfid: 'RF-1' }],
    ['a tag read as a number', { machine_id: 'MC00002', rfid: 4711 }, { machine_id: 'MC00002', rfid: '4711' }],
    ['no tag: an empty value', { machine_id: 'MC00002' }, { machine_id: 'MC00002', rfid: '' }],
    ['no machine', { rfid: 'RF-1' }, null],
    ['a blank machine', { machine_id: '  ', rfid: 'RF-1' }, null],
    ['a list', [{ machine_id: 'M' }], null],
    ['nothing', null, null],
  ])('%s', (_, payload, read) => {
    expect(rfidEvent(payload)).toEqual(read);
  });
});
