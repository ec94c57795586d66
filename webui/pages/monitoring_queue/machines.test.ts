import { describe, expect, it } from 'vitest';
import { machineActions, machineAlert, machineChip, machineCounts, machineTypeLabel, shortMac } from './machines.ts';

const machine = (position: number, status: string, type = 'DISSOLUTION MACHINE', notes = '') => ({
  position_num: position, machine_type_id: 'MT1', machine_type_name: type, arduino_id: 'ARD1', arduino_mac: 'A4:CF:12:01:3B:11-EXTRA', status, notes,
});

describe('machine chips and labels', () => {
  it.each([
    ['ready', 'READY'],
    ['WARN', 'WARNING'],
    ['INVALID', 'INVALID'],
    ['not_ready', 'NOT READY'],
    ['MAINTENANCE', 'MAINTENANCE'],
    ['OFFLINE', 'OFFLINE'],
    ['BOOTING', 'BOOTING'],
    ['', 'UNKNOWN'],
  ])('status "%s" reads %s', (status, label) => expect(machineChip(status).label).toBe(label));

  it('MAC cut to 17 characters, " MACHINE" dropped from the type', () => {
    expect(shortMac('A4:CF:12:01:3B:11-EXTRA')).toBe('A4:CF:12:01:3B:11');
    expect(machineTypeLabel('HPLC MACHINE')).toBe('HPLC');
  });
});

describe('machine alert', () => {
  it.each([
    [1, '⚠️ 1 MACHINE NEEDS ATTENTION'],
    [2, '⚠️ 2 MACHINES NEED ATTENTION'],
  ])('%d not ready', (k, title) => {
    const rows = [machine(1, 'READY'), ...Array.from({ length: k }, (_, i) => machine(i + 2, 'OFFLINE'))];
    expect(machineAlert(rows)).toMatchObject({ severity: 'warning', title });
  });

  it('eleven machines, seven not ready: five items, then "... and 2 more"', () => {
    const rows = Array.from({ length: 11 }, (_, i) => machine(i + 1, i < 4 ? 'READY' : 'NOT_READY', 'HPLC MACHINE', i === 4 ? 'NOT RESPONDING' : ''));
    const alert = machineAlert(rows);
    expect(alert.title).toBe('⚠️ 7 MACHINES NEED ATTENTION');
    expect(alert.items).toEqual([
      'Position 5: HPLC MACHINE - NOT_READY (NOT RESPONDING)',
      'Position 6: HPLC MACHINE - NOT_READY',
      'Position 7: HPLC MACHINE - NOT_READY',
      'Position 8: HPLC MACHINE - NOT_READY',
      'Position 9: HPLC MACHINE - NOT_READY',
      '... and 2 more',
    ]);
    expect(machineCounts(rows)).toEqual({ total: 11, ready: 4, notReady: 7 });
  });

  it('all ready', () => {
    expect(machineAlert([machine(1, 'READY'), machine(2, 'READY')])).toEqual({
      severity: 'success',
      title: '✓ ALL MACHINES ARE READY',
      text: 'All 2 machines are ready for analysis. You may proceed with the operation.',
      items: [],
    });
  });
});

describe('machine actions', () => {
  it('one line per type in order of first appearance, with plurals', () => {
    const rows = [machine(1, 'OFFLINE', 'HPLC'), machine(2, 'READY', 'HPLC'), machine(3, 'WARN', 'DISSOLUTION'), machine(4, 'INVALID', 'HPLC'), machine(5, 'MAINTENANCE', '')];
    expect(machineActions(rows)).toEqual([
      '1. Check 2 HPLCs at positions: 1, 4',
      '2. Check 1 DISSOLUTION at position: 3',
      '3. Check 1 Unknown at position: 5',
    ]);
  });
});
