import { describe, expect, it } from 'vitest';
import { holderChanged, holderValid, type HolderForm } from './holderForm.ts';

const form = (over: Partial<HolderForm> = {}): HolderForm => ({ holder_name: 'RACK', holder_size: '10', maximum_capacity: '10', holder_size_unit: 'PCS', ...over });

describe('holder dialog rules', () => {
  it.each<[string, Partial<HolderForm>, boolean]>([
    ['a capacity equal to the size', {}, true],
    ['12 in a size of 10', { maximum_capacity: '12' }, false],
    ['compared as numbers, not texts (9 in 10)', { holder_size: '10', maximum_capacity: '9' }, true],
    ['compared as numbers, not texts (100 in 20)', { holder_size: '20', maximum_capacity: '100' }, false],
    ['no name', { holder_name: ' ' }, false],
    ['no unit', { holder_size_unit: '' }, false],
    ['empty numbers count as 0', { holder_size: '', maximum_capacity: '' }, true],
  ])('%s', (_, over, valid) => {
    expect(holderValid(form(over))).toBe(valid);
  });

  const row = { holder_id: 'HD1', holder_name: 'RACK', holder_size: 10, maximum_capacity: 10, holder_size_unit: 'PCS' };
  it.each<[string, Partial<HolderForm>, boolean]>([
    ['nothing changed', {}, false],
    ['the same number written otherwise', { holder_size: '10.0' }, false],
    ['another capacity', { maximum_capacity: '8' }, true],
    ['another unit', { holder_size_unit: 'VIAL' }, true],
  ])('%s', (_, over, changed) => {
    expect(holderChanged(form(over), row)).toBe(changed);
  });
});
