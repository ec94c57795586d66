import { describe, expect, it } from 'vitest';
import { createRoleBody, editRoleBody } from './roleForm.ts';

describe('role bodies', () => {
  it.each<[string, () => unknown, unknown]>([
    ['a create sends its modules as an empty text', () => createRoleBody({ role_name: ' QA LEAD ', need_check_factory: 'Y' }, 'USR1'),
      { role_name: 'QA LEAD', need_check_factory: 'Y', module_details: '', user_id: 'USR1' }],
    ['an edit sends the list', () => editRoleBody('RL1', { role_name: 'QA', need_check_factory: 'N' }, [{ module_name: 'VIEW_USER' }], 'USR1'),
      { role_id: 'RL1', role_name: 'QA', need_check_factory: 'N', module_details: [{ module_name: 'VIEW_USER' }], user_id: 'USR1' }],
    ['an edit after removing every module sends an empty list', () => editRoleBody('RL1', { role_name: 'QA', need_check_factory: 'N' }, [], 'USR1'),
      { role_id: 'RL1', role_name: 'QA', need_check_factory: 'N', module_details: [], user_id: 'USR1' }],
  ])('%s', (_, body, expected) => {
    expect(body()).toEqual(expected);
  });
});
