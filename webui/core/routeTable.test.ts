import { existsSync } from 'node:fs';
import { resolve } from 'node:path';
import { describe, expect, it } from 'vitest';
import { routeTable, shellFileName, toRouterPath } from './routeTable.ts';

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

describe('route table', () => {
  const paths = routeTable.map((route) => route.path);

  it('holds one entry per page route', () => {
    expect(routeTable).toHaveLength(163);
    expect(new Set(paths).size).toBe(paths.length);
    // The build writes 404.html itself; a table entry would clash with it.
    expect(paths).not.toContain('/404');
  });

  it('writes every path in shell-file form', () => {
    for (const path of paths) {
      expect(path, path).toMatch(/^\//);
      expect(path === '/' || !path.endsWith('/'), path).toBe(true);
      // Each segment is either plain or one whole "[name]".
      for (const segment of path === '/' ? [] : path.split('/').slice(1)) {
        expect(segment, path).toMatch(/^(\[[A-Za-z]+\]|[A-Za-z0-9_]+)$/);
      }
    }
  });

  it.each([
    ['/', true],
    ['/403', true],
    ['/homepage', true],
    ['/factory_setting', true],
    ['/login', false],
    ['/forgotPassword', false],
    ['/sendOTP', false],
    ['/authenticationChangePassword', false],
    ['/termsConditions', false],
    ['/factory/[factoryID]/module', true],
    ['/component_arduino/[CompoonentTypeID]', true],
    ['/factory/[factoryID]/instruction_arduino/trial/history/[trialID]/[processNumber]', true],
    ['/template/dissolution_setting/dissolution_filling_details', true],
  ])('%s framed: %s', (path, framed) => {
    expect(routeTable.find((route) => route.path === path)?.framed).toBe(framed);
  });

  it('names for every route a page module that exists', () => {
    const missing = routeTable.filter((route) => !existsSync(resolve('webui/pages', `${route.page}.tsx`)));
    expect(missing.map((route) => route.path)).toEqual([]);
  });

  it('draws only the sign-in and first-login pages without the frame', () => {
    expect(routeTable.filter((route) => !route.framed)).toHaveLength(5);
  });
});
