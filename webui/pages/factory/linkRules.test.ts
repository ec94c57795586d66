import { describe, expect, it } from 'vitest';
import type { MachineArduinoLink } from '../../core/services/MachineService.ts';
import { entryList, linkForm, saveLinkRequest } from './linkRules.ts';

const home = [{ indicator_key: 'home_position', indicator_value: '5', indicator_unit: 'MM', indicator_min: 1, indicator_max: 10 }];
const link = (over: Partial<MachineArduinoLink> = {}): Partial<MachineArduinoLink> => ({
  machine_arduino_id: 'MA00001',
  process_type_id: 'PT00021',
  timeout_server: 90,
  regulation_default: [{ indicator_key: 'speed', indicator_value: '50' }],
  regulation_pin: null,
  regulation_limitation: [],
  instruction_home: home,
  ...over,
});
const ctx = { machineArduinoId: 'MA00001', factoryId: 'FA000000001', userId: 'USR00001' };

describe('"Enable Home" and the home list', () => {
  it.each([
    ['stored home entries', home, true],
    ['an empty text', '', false],
    ['an empty list', [], false],
    ['null', null, false],
  ] as const)('%s load the switch %s', (_, stored, on) => {
    expect(linkForm(link({ instruction_home: stored as MachineArduinoLink['instruction_home'] })).home_enabled).toBe(on);
  });

  it('a save with the switch on keeps the stored entries; off sends an empty text', () => {
    const form = linkForm(link());
    expect(saveLinkRequest(form, ctx).instruction_home).toEqual(home);
    expect(saveLinkRequest({ ...form, home_enabled: false }, ctx).instruction_home).toBe('');
  });

  it('sends every field of the link, timeout as text and missing lists as empty ones', () => {
    const body = saveLinkRequest(linkForm(link()), ctx);
    expect(body).toMatchObject({ machine_arduino_id: 'MA00001', factory_id: 'FA000000001', user_id: 'USR00001', process_type_id: 'PT00021', timeout_server: '90', regulation_pin: [] });
    expect(Object.keys(body).sort()).toEqual(
      ['arduino_group_id', 'arduino_id', 'component_type_id', 'factory_id', 'instruction_home', 'machine_arduino_id', 'process_type_id', 'regulation_default', 'regulation_limitation', 'regulation_pin', 'service', 'sub_component_type_id', 'timeout_server', 'user_id'],
    );
  });

  it('reads only entries with a key', () => {
    expect(entryList([{ indicator_key: 'a', indicator_value: 1 }, { indicator_value: 2 }, null, 'x'])).toEqual([{ indicator_key: 'a', indicator_value: 1 }]);
  });
});
