import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, describe, expect, it } from 'vitest';
import { checkManifest, fileSizes, formatReport, readManifest, type Budgets } from './bundleBudget.ts';

// A build folder as the interface build leaves it: scripts in static/ and the route manifest.
function buildFolder(files: Record<string, number>, manifest: Record<string, string[]>, manifestNames = ['build-manifest-Ab12.json']) {
  const dir = mkdtempSync(join(tmpdir(), 'velloran-budget-'));
  mkdirSync(join(dir, 'static'));
  for (const [file, bytes] of Object.entries(files)) writeFileSync(join(dir, file), 'x'.repeat(bytes));
  for (const name of manifestNames) writeFileSync(join(dir, 'static', name), JSON.stringify(manifest));
  folders.push(dir);
  return dir;
}
const folders: string[] = [];
afterAll(() => folders.forEach((d) => rmSync(d, { recursive: true, force: true })));

const FILES = {
  '/static/react-1.js': 30_000,
  '/static/index-2.js': 10_000,
  '/static/LoginPage-3.js': 5_000,
  '/static/HomePage-4.js': 12_000,
  '/static/Monitor-5.js': 40_000,
};
const MANIFEST = {
  '/login': ['/static/react-1.js', '/static/index-2.js', '/static/LoginPage-3.js'],
  '/homepage': ['/static/react-1.js', '/static/index-2.js', '/static/HomePage-4.js'],
  '/monitor': ['/static/react-1.js', '/static/index-2.js', '/static/Monitor-5.js'],
};
// Sign-in 45 kB, home 52 kB, the monitor 80 kB; every route loads 40 kB; the largest file is 40 kB.
const WITHIN: Budgets = { routes: { '/login': 45_000, '/homepage': 52_000 }, routeCeiling: 80_000, shared: 40_000, file: 40_000 };

function check(budgets: Budgets) {
  const dir = buildFolder(FILES, MANIFEST);
  return checkManifest(readManifest(dir), fileSizes(dir), budgets);
}

describe('bundle budget check', () => {
  it('passes a build within every budget and prints each route with its plain and compressed size', () => {
    const report = check(WITHIN);
    expect(report.failures).toEqual([]);
    const text = formatReport(report, WITHIN);
    expect(text).toMatch(/^\/monitor\s+3\s+80\.0 kB\s+\d+\.\d kB\s+\d+\.\d kB$/m);
    expect(text).toMatch(/^\/login\s+3\s+45\.0 kB/m);
    expect(text).toMatch(/^\(loaded by every route\)\s+2\s+40\.0 kB/m);
    expect(text).toContain('all routes within budget');
  });

  it.each([
    ['sign-in over its budget', { routes: { ...WITHIN.routes, '/login': 44_000 } }, '/login loads 45.0 kB, over its budget of 44.0 kB'],
    ['home over its budget', { routes: { ...WITHIN.routes, '/homepage': 51_000 } }, '/homepage loads 52.0 kB, over its budget of 51.0 kB'],
    ['a route over the ceiling', { routeCeiling: 79_000 }, '/monitor loads 80.0 kB, over the ceiling of 79.0 kB'],
    ['what every route loads over its budget', { shared: 39_000 }, 'every route loads 40.0 kB, over the shared budget of 39.0 kB'],
    ['one file over the file limit', { file: 39_000 }, '/static/Monitor-5.js is 40.0 kB, over the file limit of 39.0 kB'],
    ['a budget for a route the build lacks', { routes: { ...WITHIN.routes, '/gone': 1 } }, '/gone has a budget but is not in the manifest'],
  ] satisfies [string, Partial<Budgets>, string][])('fails on %s', (_label, change, failure) => {
    const budgets = { ...WITHIN, ...change };
    const report = check(budgets);
    expect(report.failures).toEqual([failure]);
    expect(formatReport(report, budgets)).toContain(`OVER BUDGET: ${failure}`);
  });

  it.each([
    ['no manifest', [], /found none/],
    ['a stale second manifest', ['build-manifest-Ab12.json', 'build-manifest-Cd34.json'], /found build-manifest-Ab12\.json, build-manifest-Cd34\.json/],
  ])('refuses a build with %s', (_label, names, message) => {
    expect(() => readManifest(buildFolder(FILES, MANIFEST, names))).toThrow(message);
  });
});
