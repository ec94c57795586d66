import { describe, expect, it } from 'vitest';
import { shellFileName, toRouterPath } from './routeTable.ts';

describe('route table helpers', () => {
  it.each([
    ['/', 'index.html', '/'],
    ['/login', 'login.html', '/login'],
    ['/factory/[factoryID]/module', 'factory/[factoryID]/module.html', '/factory/:factoryID/module'],
  ])('%s', (path, file, routerPath) => {
    expect(shellFileName(path)).toBe(file);
    expect(toRouterPath(path)).toBe(routerPath);
  });
});
