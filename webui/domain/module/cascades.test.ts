import { describe, expect, it } from 'vitest';
import { withComponent, withProcessType, withService, withSubComponent, type ComponentFields, type ServiceFields } from './cascades.ts';

const components = [
  { component_type_id: 'CT00001', component_type_name: 'PERISTALTIC PUMP' },
  { component_type_id: 'CT00002', component_type_name: 'STEPPER MOTOR' },
];

describe('component -> sub-component', () => {
  const form: ComponentFields = { component_type_id: 'CT00001', component_type_name: 'PERISTALTIC PUMP', sub_component_type_id: 'SCT00001', sub_component_type_name: 'PERISTALTIC PUMP 1' };

  it.each<[string, string, ComponentFields]>([
    ['the same component keeps the sub-component', 'CT00001', form],
    ['another component empties it', 'CT00002', { component_type_id: 'CT00002', component_type_name: 'STEPPER MOTOR', sub_component_type_id: '', sub_component_type_name: '' }],
  ])('%s', (_name, id, next) => {
    expect(withComponent(form, id, components)).toEqual(next);
  });

  it('a sub-component chosen carries its name', () => {
    expect(withSubComponent({ ...form, sub_component_type_id: '' }, 'SCT00002', [{ sub_component_type_id: 'SCT00002', sub_component_type_name: 'PERISTALTIC PUMP 2' }])).toMatchObject({ sub_component_type_id: 'SCT00002', sub_component_type_name: 'PERISTALTIC PUMP 2' });
  });
});

describe('process type -> service', () => {
  const form: ServiceFields = { process_type_id: 'PT00021', service: 'DISSOLUTION_CONTROL', port: '5001' };

  it.each<[string, string, ServiceFields]>([
    ['the same process type keeps the service', 'PT00021', form],
    ['another process type empties the service and its port', 'PT00025', { process_type_id: 'PT00025', service: '', port: '' }],
  ])('%s', (_name, id, next) => {
    expect(withProcessType(form, id)).toEqual(next);
  });

  it('a service chosen sets its port; a service no longer offered leaves none', () => {
    const services = [{ service: 'HPLC_CONTROL', port: 5301 }];
    expect(withService(form, 'HPLC_CONTROL', services)).toEqual({ process_type_id: 'PT00021', service: 'HPLC_CONTROL', port: '5301' });
    expect(withService(form, 'GONE', services).port).toBe('');
  });
});
