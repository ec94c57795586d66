import { describe, expect, it } from 'vitest';
import { fieldError } from '../../core/form/rules.ts';
import { mergeTicks, untickAll } from '../../core/list/tickChoice.ts';
import { toggleTick } from '../../core/list/ticks.ts';
import type { MappedStep } from '../../core/services/InstructionArduinoService.ts';
import {
  CREATE_RULES,
  EDIT_RULES,
  EMPTY_MODULE,
  STEP_RULES,
  createdModuleRoute,
  entryValue,
  machineTypesOf,
  mappedKey,
  moduleChanged,
  paramsOf,
  renumberSteps,
  resumeCandidates,
  type ModuleForm,
  type StepForm,
} from './moduleRules.ts';

describe('module header rules', () => {
  const form = (over: Partial<ModuleForm>): ModuleForm => ({ ...EMPTY_MODULE, ...over });

  it.each<[string, string, string | undefined, string | undefined]>([
    ['empty', '', 'Module description is required', 'Description is required'],
    ['blanks only', '  ', 'Module description is required', 'Description is required'],
    ['two letters', 'AB', 'Description must be at least 3 characters', 'Description must be at least 3 characters'],
    ['two letters padded', ' AB ', 'Description must be at least 3 characters', 'Description must be at least 3 characters'],
    ['three letters', 'ABC', undefined, undefined],
  ])('description %s', (_name, description, onCreate, onEdit) => {
    expect(fieldError(CREATE_RULES, 'description', form({ description }))).toBe(onCreate);
    expect(fieldError(EDIT_RULES, 'description', form({ description }))).toBe(onEdit);
  });

  it.each<[keyof ModuleForm, string, string | undefined]>([
    ['process_type_id', '', 'Process type is required'],
    ['service', '', 'Service is required'],
    ['endpoint', '', 'Endpoint is required'],
    ['endpoint', 'dose-pump', 'Endpoint can only contain letters and numbers'],
    ['endpoint', 'dose pump 1', undefined],
  ])('%s %j', (key, value, message) => {
    expect(fieldError(CREATE_RULES, key, form({ [key]: value }))).toBe(message);
  });
});

describe('"Save Changes" of the module screen', () => {
  const loaded: ModuleForm = { process_type_id: 'PT00021', machine_type_id: 'MT00001', description: 'FILL', service: 'DISSOLUTION_CONTROL', port: '5001', endpoint: 'fill', repeatable: true };

  it.each<[string, Partial<ModuleForm>, boolean, boolean]>([
    ['nothing changed', {}, false, false],
    ['description', { description: 'FILL VESSELS' }, true, true],
    ['process type', { process_type_id: 'PT00025' }, true, true],
    ['service', { service: 'DISSOLUTION_SAMPLING' }, true, true],
    ['endpoint', { endpoint: 'fill two' }, true, true],
    ['the repeat switch alone', { repeatable: false }, true, true],
    ['machine type (the factory tree has none)', { machine_type_id: 'MT00002' }, true, false],
  ])('%s', (_name, change, classification, factory) => {
    const form = { ...loaded, ...change };
    expect(moduleChanged(form, loaded, 'classification')).toBe(classification);
    expect(moduleChanged(form, loaded, 'factory')).toBe(factory);
  });
});

describe('machine types of the machines', () => {
  it('lists each type once, in the order first seen, and skips machines without one', () => {
    const machines = [
      { machine_type_id: 'MT00002', machine_type: 'HPLC SYSTEM' },
      { machine_type_id: 'MT00001', machine_type: 'DISSOLUTION TESTER' },
      { machine_type_id: 'MT00002', machine_type: 'HPLC SYSTEM' },
      { machine_type: 'NO ID' },
      { machine_type_id: 'MT00001', machine_type: 'DISSOLUTION TESTER' },
    ];
    expect(machineTypesOf(machines)).toEqual([
      { machine_type_id: 'MT00002', machine_type: 'HPLC SYSTEM' },
      { machine_type_id: 'MT00001', machine_type: 'DISSOLUTION TESTER' },
    ]);
  });
});

describe('order saves', () => {
  it('the list numbers the moved steps 1..n and keeps their other fields', () => {
    const moved = [
      { instruction_arduino_detail_id: '100103', step_no: 3 },
      { instruction_arduino_detail_id: '100101', step_no: 1 },
      { instruction_arduino_detail_id: '100102', step_no: 2 },
    ];
    expect(renumberSteps(moved)).toEqual([
      { instruction_arduino_detail_id: '100103', step_no: 1 },
      { instruction_arduino_detail_id: '100101', step_no: 2 },
      { instruction_arduino_detail_id: '100102', step_no: 3 },
    ]);
    expect(moved[0]!.step_no).toBe(3);
  });
});

describe('a created module', () => {
  it.each([
    ['Success add data instruction module with ID: 42', '42', '/factory_classification/C00001/module/42'],
    ['ID:1005', '1005', '/factory_classification/C00001/module/1005'],
    ['Module saved', null, '/factory_classification/C00001/module'],
  ])('%j', (answer, id, route) => {
    expect(createdModuleRoute(answer, '/factory_classification/C00001/module')).toEqual({ id, route });
  });
});

describe('step rules', () => {
  const step = (over: Partial<StepForm>): StepForm => ({
    step_no: '1',
    component_type_id: 'CT00001',
    component_type_name: 'PERISTALTIC PUMP',
    sub_component_type_id: 'SCT00001',
    sub_component_type_name: 'PERISTALTIC PUMP 1',
    instruction_alias: 'PUMP IN',
    next_step_on: '',
    instruction_params: [],
    ...over,
  });

  it.each<[keyof StepForm, string, string | undefined]>([
    ['step_no', '', 'Step number is required'],
    ['step_no', '0', 'Step number must be a positive number'],
    ['step_no', '-1', 'Step number must be a positive number'],
    ['step_no', 'abc', 'Step number must be a positive number'],
    ['step_no', '2', undefined],
    ['component_type_id', '', 'Component type is required'],
    ['sub_component_type_id', '', 'Sub component is required'],
    ['instruction_alias', '', 'Instruction alias is required'],
    ['instruction_alias', '   ', 'Instruction alias is required'],
    ['instruction_alias', ' AB ', 'Instruction alias must be at least 3 characters'],
    ['instruction_alias', 'ABC', undefined],
  ])('%s %j', (key, value, message) => {
    expect(fieldError(STEP_RULES, key, step({ [key]: value }))).toBe(message);
  });
});

describe('step parameters as they arrive', () => {
  const entry = { indicator_key: 'speed', indicator_value: 40, indicator_unit: 'RPM', indicator_min: 10, indicator_max: 200 };
  it.each<[string, unknown, number]>([
    ['a list of entries', [entry, { no: 'key' }], 1],
    ['a JSON text of a list', JSON.stringify([entry]), 1],
    ['an invalid JSON text', '[{"indicator_key":', 0],
    ['the empty text of a new step', '', 0],
    ['a JSON text of an object', '{"speed":"40"}', 0],
    ['nothing', null, 0],
  ])('%s', (_name, value, count) => {
    expect(paramsOf(value)).toHaveLength(count);
  });

  it.each<[string | number, boolean, string | number]>([
    ['15', false, 15],
    [' 15 ', false, 15],
    ['abc', false, 'abc'],
    ['', false, ''],
    ['15', true, '15'],
  ])('the value %j (allowed values: %s) is written as %j', (typed, choices, written) => {
    expect(entryValue(typed, choices)).toBe(written);
  });
});

describe('mapping choices', () => {
  const step = (n: number): MappedStep => ({ instruction_arduino_detail_id: `10010${n}`, instruction_id: '1001', step_no: n, instruction_alias: `STEP ${n}` });
  const mechanism: MappedStep = { instruction_arduino_detail_id: 'EH00001', instruction_id: '1001', step_no: '', instruction_alias: 'FLUSH LINE' };
  const tick = (ticked: MappedStep[], row: MappedStep) => toggleTick(ticked, row, mappedKey);
  const nos = (rows: MappedStep[]) => rows.map((r) => r.instruction_arduino_detail_id);

  it('resume of step 4: stored 1 and 3, untick 1 and tick 2: 3, then 2', () => {
    const stored = [step(1), step(3)];
    expect(resumeCandidates([step(1), step(2), step(3), step(4)], 4).map((s) => s.step_no)).toEqual([1, 2, 3]);
    const ticked = tick(tick(stored, step(1)), step(2));
    expect(nos(mergeTicks(stored, ticked, mappedKey))).toEqual(['100103', '100102']);
  });

  it('the first step offers no resume candidates', () => {
    expect(resumeCandidates([step(1), step(2)], 1)).toEqual([]);
  });

  it('error handling: stored 2 and 5 plus a tick of 1 gives 2, 5, 1', () => {
    const stored = [step(2), step(5)];
    expect(nos(mergeTicks(stored, tick(stored, step(1)), mappedKey))).toEqual(['100102', '100105', '100101']);
  });

  it('a stored mechanism is no candidate: it stays ticked through a dismissal and is saved again', () => {
    const stored = [step(2), mechanism];
    const candidates = [step(1), step(2), step(3)];
    const dismissed = untickAll(stored, candidates, mappedKey);
    expect(nos(dismissed)).toEqual(['EH00001']);
    expect(nos(mergeTicks(stored, tick(dismissed, step(3)), mappedKey))).toEqual(['EH00001', '100103']);
  });
});
