import { describe, expect, it } from 'vitest';
import type { CompartmentArduino } from '../../core/services/FactoryService.ts';
import type { ComponentTypeIndicatorRow } from '../../core/services/IndicatorService.ts';
import {
  RANGE_REFUSED,
  buildArduino,
  choiceComplete,
  compartmentOf,
  freeSubComponents,
  indicatorLabel,
  limitationCheck,
  processTypeDetails,
  removeArduino,
  replaceArduino,
  setRangeEntry,
  setValueEntry,
} from './compartmentRules.ts';

const arduino = (sub: string, over: Partial<CompartmentArduino> = {}): CompartmentArduino => ({
  arduino_id: 'AR00007',
  mac_address: 'A4:CF:12:07:3B:17',
  component_type_id: 'CT00003',
  component_type_name: 'TEMPERATURE SENSOR',
  sub_component_type_id: sub,
  sub_component_type: `SUB ${sub}`,
  regulation_pin: [],
  regulation_default: [],
  regulation_limitation: [],
  ...over,
});

const row = (name: string, alias: string, over: Partial<ComponentTypeIndicatorRow> = {}): ComponentTypeIndicatorRow => ({
  indicator_name: name,
  indicator_alias: alias,
  indicator_value: '',
  indicator_min: 0,
  indicator_max: 0,
  indicator_unit: '',
  indicator_default: [],
  ...over,
});

describe('limitation range', () => {
  it.each([
    ['5', '3', false, RANGE_REFUSED],
    ['3', '3', true, undefined],
    ['', '3', false, undefined],
    ['3', ' ', false, undefined],
    // compared as decimals, not as texts ("10" < "9" as text)
    ['9', '10', true, undefined],
    ['2.5', '2.25', false, RANGE_REFUSED],
    ['-1', '3', false, undefined],
  ])('min %j max %j', (min, max, ok, message) => {
    expect(limitationCheck(min, max)).toEqual(message ? { ok, message } : { ok });
  });
});

describe('sub-components of a compartment', () => {
  it('leaves out those already in the compartment', () => {
    const choices = [1, 2, 3].map((n) => ({ sub_component_type_id: `SCT0000${n}`, sub_component_type_name: `S${n}` }));
    expect(freeSubComponents(choices, [arduino('SCT00002')]).map((c) => c.sub_component_type_id)).toEqual(['SCT00001', 'SCT00003']);
  });

  it.each([
    [{ arduino_id: 'A', component_type_id: 'C', sub_component_type_id: 'S' }, true],
    [{ arduino_id: 'A', component_type_id: 'C', sub_component_type_id: '' }, false],
    [{ arduino_id: '', component_type_id: 'C', sub_component_type_id: 'S' }, false],
  ])('an entry needs its Arduino, component and sub-component: %j', (c, ok) => {
    expect(choiceComplete({ mac_address: '', component_type_name: '', sub_component_type_name: '', ...c })).toBe(ok);
  });

  it('replaces and removes by sub-component, leaving the others', () => {
    const list = [arduino('SCT00005'), arduino('SCT00006')];
    const edited = arduino('SCT00006', { regulation_pin: [{ indicator_key: 'data_pin', indicator_value: '7' }] });
    expect(replaceArduino(list, edited)).toEqual([list[0], edited]);
    expect(removeArduino(list, list[0]!)).toEqual([list[1]]);
  });
});

describe('regulation entries', () => {
  it('sets by key and appends a new key', () => {
    const list = [{ indicator_key: 'a', indicator_value: '1' }];
    expect(setValueEntry(list, 'a', '2')).toEqual([{ indicator_key: 'a', indicator_value: '2' }]);
    expect(setValueEntry(list, 'b', '3')).toEqual([...list, { indicator_key: 'b', indicator_value: '3' }]);
    expect(setRangeEntry([], 'c', '1', '9')).toEqual([{ indicator_key: 'c', indicator_min: '1', indicator_max: '9' }]);
  });

  it('builds the entry with keys from the aliases', () => {
    const built = buildArduino(
      { arduino_id: 'AR00007', mac_address: 'M', component_type_id: 'CT00003', component_type_name: 'T', sub_component_type_id: 'SCT00005', sub_component_type_name: 'T 1' },
      [row('DATA_PIN', 'data_pin', { indicator_value: '4' })],
      [row('TARGET_TEMPERATURE', 'target_temperature', { indicator_value: '25' })],
      [row('TARGET_TEMPERATURE', 'target_temperature', { indicator_min: 5, indicator_max: 30 })],
    );
    expect(built.sub_component_type).toBe('T 1');
    expect(built.regulation_pin).toEqual([{ indicator_key: 'data_pin', indicator_value: '4' }]);
    expect(built.regulation_default).toEqual([{ indicator_key: 'target_temperature', indicator_value: '25' }]);
    expect(built.regulation_limitation).toEqual([{ indicator_key: 'target_temperature', indicator_min: '5', indicator_max: '30' }]);
  });

  it.each([
    ['value', 'SPEED', 'speed', 'SPEED (speed)'],
    ['value', 'SPEED', '', 'SPEED'],
    ['limitation', 'SPEED', 'speed', 'speed (SPEED)'],
    ['limitation', 'speed', 'speed', 'speed'],
  ] as const)('%s label of %s / %s', (kind, name, alias, label) => {
    expect(indicatorLabel(row(name, alias), kind)).toBe(label);
  });
});

describe('detail answers and save bodies', () => {
  it('reads the lists beside the envelope, anything else as none', () => {
    const body = {
      data: null,
      error: { code: 0, message: '' },
      compartment_process_types: [{ process_type_id: 'PT00021', process_type_name: 'DISSOLUTION' }, null],
      compartment_arduinos: [{ arduino_id: 'AR00007', sub_component_type_id: 'SCT00005', regulation_pin: [{ indicator_key: 'data_pin', indicator_value: 4 }], regulation_limitation: 'x' }],
    };
    const c = compartmentOf(body);
    expect(c.process_types).toEqual([{ process_type_id: 'PT00021', process_type_name: 'DISSOLUTION' }]);
    expect(c.arduinos[0]!.regulation_pin).toEqual([{ indicator_key: 'data_pin', indicator_value: '4' }]);
    expect(c.arduinos[0]!.regulation_limitation).toEqual([]);
    expect(compartmentOf({ data: { compartment_arduinos: [{}] } })).toEqual({ process_types: [], arduinos: [] });
  });

  it('sends process types with names on create, ids only on update', () => {
    const types = [{ process_type_id: 'PT00021', process_type_name: 'DISSOLUTION' }];
    expect(processTypeDetails(types, 'create')).toEqual(types);
    expect(processTypeDetails(types, 'update')).toEqual([{ process_type_id: 'PT00021' }]);
  });
});
