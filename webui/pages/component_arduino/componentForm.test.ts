import { describe, expect, it } from 'vitest';
import { newComponentId } from './componentForm.ts';

describe('the new component type id in a save answer', () => {
  it.each([
    ['Success add component arduino CT00006', 'CT00006'],
    ['Component arduino saved with id: XY12345', 'XY12345'],
    ['CT00006', 'CT00006'],
    ['CT06', 'CT06'],
    ['', null],
    ['   ', null],
    [null, null],
    [{ id: 'CT00006' }, null],
    [42, null],
  ])('%j gives %j', (data, id) => {
    expect(newComponentId(data)).toBe(id);
  });
});
