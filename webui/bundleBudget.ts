// Budgets of the route bundles, read from the build manifest the interface build writes. Every
// route's scripts are measured as a full load of it fetches them; the check fails when a route or
// a file passes its budget, and prints every route's figures so a change shows what it costs.
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

export interface Budgets {
  /** Plain script bytes of a full load, for the routes named. */
  routes: Record<string, number>;
  /** Plain script bytes any route may load. */
  routeCeiling: number;
  /** Plain script bytes every route loads: what each screen pays before its own code. */
  shared: number;
  /** Plain bytes of one packed script (each is decompressed whole per request). */
  file: number;
}

const kB = 1000;

// Set from the build that brought them in (sign-in 637 kB, home 645 kB, every route 442 kB, the
// largest route 906 kB), with headroom for about 150 more screens. React with its DOM renderer
// (218 kB), the router (38 kB), the widget kit's theming (100 kB) and the HTTP client (66 kB) are
// on the sign-in page for good. A new screen adds its own page chunk and loads the kit chunks it
// uses; what other routes load grows only by its line in the entry's page table (about 0.1 kB).
export const BUDGETS: Budgets = {
  routes: { '/login': 680 * kB, '/homepage': 700 * kB },
  routeCeiling: 1100 * kB,
  shared: 470 * kB,
  file: 260 * kB,
};

export interface Size {
  plain: number;
  gzip: number;
  brotli: number;
}

export interface RouteFigures extends Size {
  path: string;
  files: number;
}

export interface BudgetReport {
  routes: RouteFigures[];
  /** Files every route loads, with their sum. */
  shared: { files: string[]; size: Size };
  failures: string[];
}

export type ManifestSizes = (file: string) => Size;

function add(a: Size, b: Size): Size {
  return { plain: a.plain + b.plain, gzip: a.gzip + b.gzip, brotli: a.brotli + b.brotli };
}

const ZERO: Size = { plain: 0, gzip: 0, brotli: 0 };

export function kb(bytes: number): string {
  return `${(bytes / kB).toFixed(1)} kB`;
}

/** Measures every route of `manifest` and checks it against `budgets`. */
export function checkManifest(manifest: Record<string, string[]>, sizeOf: ManifestSizes, budgets: Budgets): BudgetReport {
  const failures: string[] = [];
  const routes = Object.entries(manifest).map(([path, files]) => ({
    path,
    files: files.length,
    ...files.map(sizeOf).reduce(add, ZERO),
  }));

  for (const route of routes) {
    const own = budgets.routes[route.path];
    if (own !== undefined && route.plain > own) failures.push(`${route.path} loads ${kb(route.plain)}, over its budget of ${kb(own)}`);
    if (route.plain > budgets.routeCeiling) failures.push(`${route.path} loads ${kb(route.plain)}, over the ceiling of ${kb(budgets.routeCeiling)}`);
  }
  for (const path of Object.keys(budgets.routes)) {
    if (!(path in manifest)) failures.push(`${path} has a budget but is not in the manifest`);
  }

  const lists = Object.values(manifest);
  const sharedFiles = lists.length ? lists[0]!.filter((f) => lists.every((l) => l.includes(f))) : [];
  const shared = sharedFiles.map(sizeOf).reduce(add, ZERO);
  if (shared.plain > budgets.shared) failures.push(`every route loads ${kb(shared.plain)}, over the shared budget of ${kb(budgets.shared)}`);

  for (const file of new Set(lists.flat())) {
    const { plain } = sizeOf(file);
    if (plain > budgets.file) failures.push(`${file} is ${kb(plain)}, over the file limit of ${kb(budgets.file)}`);
  }
  return { routes, shared: { files: sharedFiles, size: shared }, failures };
}

/** The manifest of the build in `outDir` (static/build-manifest-<hash>.json). */
export function readManifest(outDir: string): Record<string, string[]> {
  const dir = join(outDir, 'static');
  const names = readdirSync(dir).filter((n) => /^build-manifest-[^/]+\.json$/.test(n));
  if (names.length !== 1) {
    throw new Error(`expected one build manifest in ${dir}, found ${names.length ? names.join(', ') : 'none'}`);
  }
  return JSON.parse(readFileSync(join(dir, names[0]!), 'utf8')) as Record<string, string[]>;
}

/** Plain, gzip and Brotli sizes of the build's files, each measured once. */
export function fileSizes(outDir: string): ManifestSizes {
  const known = new Map<string, Size>();
  return (file) => {
    let size = known.get(file);
    if (!size) {
      const bytes = readFileSync(join(outDir, file));
      size = {
        plain: bytes.length,
        gzip: gzipSync(bytes, { level: 9 }).length,
        brotli: brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length,
      };
      known.set(file, size);
    }
    return size;
  };
}

export function formatReport(report: BudgetReport, budgets: Budgets): string {
  const row = (name: string, files: number | string, s: Size) =>
    `${name.padEnd(90)} ${String(files).padStart(5)} ${kb(s.plain).padStart(10)} ${kb(s.gzip).padStart(10)} ${kb(s.brotli).padStart(10)}`;
  const lines = [`${'route'.padEnd(90)} ${'files'.padStart(5)} ${'plain'.padStart(10)} ${'gzip'.padStart(10)} ${'brotli'.padStart(10)}`];
  for (const r of [...report.routes].sort((a, b) => b.plain - a.plain)) lines.push(row(r.path, r.files, r));
  lines.push(row('(loaded by every route)', report.shared.files.length, report.shared.size));
  const named = Object.entries(budgets.routes).map(([p, b]) => `${p} ${kb(b)}`).join(', ');
  lines.push(
    `budgets: ${named}; every route ${kb(budgets.shared)}; any route ${kb(budgets.routeCeiling)}; any file ${kb(budgets.file)}`,
  );
  lines.push(...(report.failures.length ? report.failures.map((f) => `OVER BUDGET: ${f}`) : ['all routes within budget']));
  return lines.join('\n');
}
