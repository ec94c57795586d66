import { describe, expect, it } from 'vitest';
import { moduleName } from './permissionModule.ts';

describe('permission module names', () => {
  it.each([
    ['view_user', 'VIEW_USER'],
    [' setting_role ', 'SETTING_ROLE'],
    ['View_Companies', 'VIEW_COMPANIES'],
  ])('%j is stored as %j', (typed, stored) => {
    expect(moduleName(typed)).toBe(stored);
  });
});
