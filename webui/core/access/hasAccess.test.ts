import { afterEach, describe, expect, it } from 'vitest';
import { hasAccess, hasAnyAccess } from './hasAccess.ts';
import { Perm } from './permissions.ts';

afterEach(() => localStorage.clear());

// access_list as stored (undefined = key missing) and whether VIEW_COMPANIES is granted.
const cases: [label: string, stored: string | undefined, granted: boolean][] = [
  ['list holding the id', JSON.stringify(['VIEW_USER', 'VIEW_COMPANIES']), true],
  ['list without the id', JSON.stringify(['VIEW_USER']), false],
  ['empty list', '[]', false],
  ['missing key', undefined, false],
  ['unparsable text', '[VIEW_COMPANIES', false],
  ['object, not a list', JSON.stringify({ VIEW_COMPANIES: true }), false],
  ['bare text', JSON.stringify('VIEW_COMPANIES'), false],
  ['null', 'null', false],
  ['id in another case', JSON.stringify(['view_companies']), false],
];

describe('hasAccess', () => {
  it.each(cases)('%s', (_label, stored, granted) => {
    if (stored !== undefined) localStorage.setItem('access_list', stored);
    expect(hasAccess(Perm.VIEW_COMPANIES)).toBe(granted);
    expect(hasAccess(Perm.VIEW_COMPANIES, 'boolean')).toBe(granted);
    expect(hasAccess(Perm.VIEW_COMPANIES, 'display')).toBe(granted ? undefined : 'none');
  });

  it('grants when any of several ids is held', () => {
    localStorage.setItem('access_list', JSON.stringify(['VIEWFIRSTSETTING_FACTORYSETTING']));
    expect(hasAnyAccess([Perm.VIEW_FACTORY, Perm.VIEWFIRSTSETTING_FACTORYSETTING])).toBe(true);
    expect(hasAnyAccess([Perm.VIEW_FACTORY])).toBe(false);
  });
});
