import { describe, expect, it } from 'vitest';
import { entryPath } from './entryPath.ts';

describe('entry path', () => {
  it.each([
    ['/index.html', '/'],
    ['/', '/'],
    ['/login.html', '/login'],
    ['/homepage', '/homepage'],
    ['/404.html', '/404'],
    ['/factory/FA0001/module', '/factory/FA0001/module'],
    ['/factory/%5BfactoryID%5D/module.html', '/factory/%5BfactoryID%5D/module'],
    ['/template/index.html', '/template'],
  ])('%s -> %s', (pathname, route) => {
    expect(entryPath(pathname)).toBe(route);
  });
});
