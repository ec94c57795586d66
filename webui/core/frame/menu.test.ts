import { describe, expect, it } from 'vitest';
import {
  buildMenu,
  isEntryActive,
  labelForPath,
  MENU,
  menuForSession,
  navigationTarget,
  roleInitials,
  type MenuEntry,
} from './menu.ts';

const labels = (menu: MenuEntry[]) => menu.map((e) => e.menu);

describe('side menu', () => {
  it('keeps table order whatever the order of the access list', () => {
    const menu = buildMenu(['VIEW_ANALYSIS', 'VIEW_COMPANIES', 'VIEW_PROCESSTYPE', 'VIEW_ARDUINO'], 'ADMIN');
    expect(labels(menu)).toEqual([
      'Homepage',
      'Process Type',
      'Service',
      'Arduino',
      'Company',
      'History QC HPLC Analyze',
    ]);
  });

  it('lists every entry for a full access list', () => {
    const all = MENU.flatMap((e) => (e.id ? [e.id] : []));
    expect(buildMenu(all, 'ADMIN')).toHaveLength(23);
    expect(labels(buildMenu(all, 'ADMIN')).slice(-6)).toEqual([
      'Company',
      'Factory Classification',
      'Factory',
      'QC HPLC Templates',
      'Monitoring Queue QC HPLC Analyze',
      'History QC HPLC Analyze',
    ]);
  });

  it.each([
    ['CLIENT_ADMIN', ['Homepage', 'Machine Set Setting', 'Factory Classification', 'Machine Set']],
    ['CLIENT_QC_OPERATOR', ['Homepage', 'Machine Set Setting', 'Factory Classification', 'Machine Set']],
    ['ADMIN', ['Homepage', 'Factory Setting', 'Factory Classification', 'Factory']],
    ['FA_QC', ['Homepage', 'Factory Setting', 'Factory Classification', 'Factory']],
  ])('labels for role %s', (role, expected) => {
    const menu = buildMenu(['VIEW_FACTORY', 'VIEWFIRSTSETTING_FACTORYSETTING', 'VIEW_FACTORYCLASSIFICATION'], role);
    expect(labels(menu)).toEqual(expected);
  });

  it('shows a group with all its children when the group id is granted', () => {
    const [, auth] = buildMenu(['VIEW_AUTH'], 'ADMIN');
    expect(auth.menu).toBe('Auth Management');
    expect(auth.submenu?.map((c) => [c.path, c.menu])).toEqual([
      ['/user', 'User'],
      ['/role', 'Role'],
      ['/module', 'Module'],
    ]);
    expect(labels(buildMenu(['VIEW_USER', 'VIEW_ROLE'], 'ADMIN'))).toEqual(['Homepage']);
  });

  it.each([
    ['no token', null, '["VIEW_COMPANIES"]', null],
    ['empty token', '', '["VIEW_COMPANIES"]', null],
    ['access list missing', 't', null, null],
    ['empty access list', 't', '[]', ['Homepage']],
    ['access list not a list', 't', '{"VIEW_COMPANIES":1}', ['Homepage']],
    ['access list unparsable', 't', '[VIEW_', ['Homepage']],
    ['granted ids', 't', '["VIEW_COMPANIES"]', ['Homepage', 'Company']],
  ])('session with %s', (_label, token, list, expected) => {
    const menu = menuForSession(token, list, 'ADMIN');
    expect(menu === null ? null : labels(menu)).toEqual(expected);
  });

  it.each([
    ['/factory', '/factory', true],
    ['/factory', '/factory/FA0001/module', true],
    ['/factory', '/factory_setting', false],
    ['/factory', '/factory_classification/FC01', false],
    ['/factory_setting', '/factory_setting', true],
    ['/homepage', '/homepage', true],
    ['/auth', '/role', true],
    ['/auth', '/role/R01', true],
    ['/auth', '/roles', false],
    ['/auth', '/auth', false],
  ])('entry %s active on %s: %s', (path, pathname, active) => {
    const entry = MENU.find((e) => e.path === path)!;
    expect(isEntryActive(entry, pathname)).toBe(active);
  });
});

describe('menu navigation', () => {
  it.each([
    ['CLIENT_QC_OPERATOR', null, '/template', '/factory_setting'],
    ['CLIENT_QC_OPERATOR', '', '/monitoring_queue', '/factory_setting'],
    ['CLIENT_HEAD_QC_OPERATOR', null, '/analysis', '/factory_setting'],
    ['FA_QC', null, '/template', '/factory_setting'],
    ['FA_QC', 'FA0001', '/template', '/template'],
    ['CLIENT_QC_OPERATOR', null, '/company', '/company'],
    ['ADMIN', null, '/template', '/template'],
    ['CLIENT_ADMIN', null, '/analysis', '/analysis'],
    [null, null, '/template', '/template'],
  ])('%s with factory %s opening %s goes to %s', (role, factory, target, expected) => {
    expect(navigationTarget(target, role, factory)).toBe(expected);
  });

  it('names the overlay after the built entry of the target', () => {
    const client = buildMenu(['VIEWFIRSTSETTING_FACTORYSETTING', 'VIEW_AUTH'], 'CLIENT_QC_OPERATOR');
    expect(labelForPath(client, '/factory_setting')).toBe('Machine Set Setting');
    expect(labelForPath(client, '/role')).toBe('Role');
    expect(labelForPath(client, '/logout')).toBe('page');
    expect(labelForPath(buildMenu([], 'CLIENT_QC_OPERATOR'), '/factory_setting')).toBe('page');
  });

  it.each([
    ['CLIENT_QC_OPERATOR', 'CQO'],
    ['ADMIN', 'A'],
    ['head qc', 'HQ'],
    [null, 'U'],
    ['', 'U'],
  ])('avatar of %s reads %s', (role, initials) => {
    expect(roleInitials(role)).toBe(initials);
  });
});
