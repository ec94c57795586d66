import { describe, expect, it } from 'vitest';
import {
  addTemplateRequest,
  chooseComponent,
  chooseGroup,
  emptyTemplateForm,
  machineIdsToSave,
  regulationsOf,
  templateForm,
} from './templateRules.ts';

describe('machine_ids to save', () => {
  it.each([
    ['earlier choices in order, then new ticks', ['A', 'B', 'C'], ['A', 'C', 'D', 'E'], ['A', 'C', 'D', 'E']],
    ['new ticks keep their tick order', ['A'], ['E', 'A', 'D'], ['A', 'E', 'D']],
    ['an earlier choice ticked again keeps its earlier place', ['A', 'B', 'C'], ['A', 'C', 'B'], ['A', 'B', 'C']],
    ['unticking all sends none', ['A', 'B'], [], []],
    ['nothing chosen before', [], ['D', 'E'], ['D', 'E']],
  ])('%s', (_what, previous, ticked, expected) => {
    expect(machineIdsToSave(previous, ticked)).toEqual(expected);
  });
});

describe('template form', () => {
  const chosen = {
    ...emptyTemplateForm(),
    arduino_group_id: 'AG00001',
    arduino_id: 'AR00001',
    mac_address: 'A4:CF:12:01:3B:11',
    component_type_id: 'CT00001',
    sub_component_type_id: 'SCT00001',
    machine_type_id: 'MT00001',
    service: 'DISSOLUTION',
  };

  it('a new template starts at "90" seconds and the ADD body carries the choices', () => {
    expect(emptyTemplateForm().timeout_server).toBe('90');
    expect(addTemplateRequest(chosen, { classificationId: 'C00001', processTypeId: 'PT00020', userId: 'USR1' })).toEqual({
      factory_classification_id: 'C00001',
      process_type_id: 'PT00020',
      component_type_id: 'CT00001',
      sub_component_type_id: 'SCT00001',
      arduino_id: 'AR00001',
      arduino_group_id: 'AG00001',
      machine_type_id: 'MT00001',
      timeout_server: '90',
      service: 'DISSOLUTION',
      action: 'ADD',
      user_id: 'USR1',
    });
  });

  it('another group drops the choices under it; the same group keeps them', () => {
    const other = chooseGroup(chosen, 'AG00002', 'PREPARATION CONTROLLER');
    expect([other.arduino_id, other.component_type_id, other.sub_component_type_id]).toEqual(['', '', '']);
    expect([other.machine_type_id, other.service, other.timeout_server]).toEqual(['MT00001', 'DISSOLUTION', '90']);
    expect(chooseGroup(chosen, 'AG00001', 'DISSOLUTION CONTROLLER')).toBe(chosen);
    expect(chooseComponent(chosen, 'CT00002', 'STEPPER MOTOR').sub_component_type_id).toBe('');
  });

  it('reads a template whose values are missing or numbers as texts, and its regulations as lists', () => {
    const form = templateForm({ timeout_server: 45, arduino_id: undefined });
    expect([form.timeout_server, form.arduino_id]).toEqual(['45', '']);
    const regs = regulationsOf({ regulation_default: null, regulation_pin: [{ indicator_key: 'pin', indicator_value: 3 }, null as never] });
    expect(regs).toEqual({ regulation_default: [], regulation_pin: [{ indicator_key: 'pin', indicator_value: 3 }], regulation_limitation: [] });
  });
});
