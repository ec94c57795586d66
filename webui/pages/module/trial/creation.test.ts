import { describe, expect, it } from 'vitest';
import type { ModuleWithSteps } from '../../../core/services/InstructionModuleService.ts';
import {
  canGenerate,
  clampVialCount,
  creationReducer,
  EMPTY_FORM,
  fullySelectedCount,
  generateBody,
  moduleChoice,
  modulesState,
  type CreationAction,
  type CreationForm,
} from './creation.ts';

const mod = (id: string, steps: number): ModuleWithSteps => ({
  instruction: { instruction_id: id, default_step_no: 1, description: `MODULE ${id}` },
  instruction_details: Array.from({ length: steps }, (_, i) => ({ instruction_arduino_detail_id: `${id}-${i + 1}` })),
});

const run = (actions: CreationAction[], from: CreationForm = EMPTY_FORM) => actions.reduce(creationReducer, from);
const machineForm = (modules: ModuleWithSteps[], total = 0) =>
  run([{ type: 'mode', mode: 'MACHINE' }, { type: 'machine', machine: { machine_type_id: 'MT00004', machine_type: 'VIAL SAMPLER', process_type_id: 'PT00024' } }, { type: 'modules', modules }, { type: 'totalVials', total }]);

describe('vial counts', () => {
  it.each<[string | number, number]>([[150, 99], [0, 1], ['abc', 1], [99, 99], ['', 1], ['-3', 1], ['12', 12]])('%s gives %s', (typed, count) => {
    expect(clampVialCount(typed)).toBe(count);
  });
});

describe('vial choice', () => {
  it('group vials stay in click order; machine vials are kept sorted', () => {
    const clicks: CreationAction[] = [3, 1, 2].map((n) => ({ type: 'toggleVial', n }));
    expect(run([{ type: 'mode', mode: 'GROUP_INSTRUCTION' }, ...clicks]).vials).toEqual([{ 3: 1 }, { 1: 1 }, { 2: 1 }]);
    expect(run(clicks, machineForm([], 8)).vials).toEqual([{ 1: 1 }, { 2: 1 }, { 3: 1 }]);
  });

  it('Select All with a total of 4 gives 1..4 with count 1, and a second press clears them', () => {
    const all = run([{ type: 'allVials' }], machineForm([], 4));
    expect(all.vials).toEqual([{ 1: 1 }, { 2: 1 }, { 3: 1 }, { 4: 1 }]);
    expect(run([{ type: 'allVials' }], all).vials).toEqual([]);
  });

  it('a typed count is clamped in place', () => {
    const form = run([{ type: 'toggleVial', n: 2 }, { type: 'toggleVial', n: 5 }, { type: 'vialCount', n: 5, typed: '150' }], machineForm([], 8));
    expect(form.vials).toEqual([{ 2: 1 }, { 5: 99 }]);
  });
});

describe('step choice', () => {
  const three = mod('M1', 3);
  const two = mod('M2', 2);

  it('a 3-step module with 2 chosen is partial, not counted, and its 2 steps are sent', () => {
    const form = run(
      [{ type: 'toggleStep', module: three, stepId: 'M1-3' }, { type: 'toggleStep', module: three, stepId: 'M1-1' }, { type: 'toggleModule', module: two }],
      machineForm([three, two]),
    );
    expect(moduleChoice(three, form.selection)).toBe('Partially Selected');
    expect(moduleChoice(two, form.selection)).toBe('Selected');
    expect(fullySelectedCount(form.selection, form.modules)).toBe(1);
    expect(generateBody({ ...form, loop: 2 }, { classificationId: 'C1', role: 'ADMIN', userId: 'U1' }).selected_module).toEqual({ M1: ['M1-1', 'M1-3'], M2: ['M2-1', 'M2-2'] });
  });

  it('Select All Modules takes every step, then clears; a module box clears its module', () => {
    const all = run([{ type: 'allModules' }], machineForm([three, two, mod('EMPTY', 0)]));
    expect(all.selection).toEqual({ M1: ['M1-1', 'M1-2', 'M1-3'], M2: ['M2-1', 'M2-2'] });
    expect(modulesState(all.selection, all.modules)).toBe('all');
    expect(run([{ type: 'toggleModule', module: two }], all).selection).toEqual({ M1: ['M1-1', 'M1-2', 'M1-3'] });
    expect(run([{ type: 'allModules' }], all).selection).toEqual({});
  });

  it('a new machine or a mode card starts with nothing chosen and no vials on offer', () => {
    const chosen = run([{ type: 'allModules' }, { type: 'allVials' }, { type: 'loop', typed: '3' }], machineForm([three], 8));
    const other = run([{ type: 'machine', machine: { machine_type_id: 'MT00001', machine_type: 'DISSOLUTION TESTER', process_type_id: 'PT00021' } }], chosen);
    expect(other).toMatchObject({ selection: {}, vials: [], totalVials: 0, modules: [], loop: 3 });
    expect(run([{ type: 'mode', mode: 'MACHINE' }], chosen)).toEqual({ ...EMPTY_FORM, mode: 'MACHINE' });
  });
});

describe('Generate Trial', () => {
  const group = run([{ type: 'mode', mode: 'GROUP_INSTRUCTION' }, { type: 'group', group: { group_id: 'G1', group_name: 'FULL RUN' } }]);
  const machine = run([{ type: 'toggleModule', module: mod('M1', 1) }], machineForm([mod('M1', 1)]));
  it.each<[string, CreationForm, 'classification' | 'factory', boolean]>([
    ['no mode', run([{ type: 'loop', typed: '1' }]), 'classification', false],
    ['group without a loop count', group, 'classification', false],
    ['group with a cleared loop count', run([{ type: 'loop', typed: '' }], group), 'classification', false],
    ['group with loop 1', run([{ type: 'loop', typed: '1' }], group), 'classification', true],
    ['group mode without a group', run([{ type: 'mode', mode: 'GROUP_INSTRUCTION' }, { type: 'loop', typed: '2' }]), 'classification', false],
    ['machine with steps and loop 2', run([{ type: 'loop', typed: '2' }], machine), 'classification', true],
    ['machine without steps', run([{ type: 'loop', typed: '2' }], machineForm([mod('M1', 1)])), 'classification', false],
    ['factory tree: machine with steps', run([{ type: 'loop', typed: '1' }], { ...machine, mode: '' }), 'factory', true],
  ])('%s: %s', (_name, form, tree, enabled) => {
    expect(canGenerate(form, tree)).toBe(enabled);
  });
});
