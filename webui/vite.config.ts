import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync, mkdirSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import react from '@vitejs/plugin-react';
import type { Plugin } from 'vite';
import { defineConfig } from 'vitest/config';
import { routeBundles, withRoutePreloads } from './buildManifest.ts';
import { resolveBuildSettings } from './buildSettings.ts';
import { routeTable, shellFileName } from './core/routeTable.ts';

const here = dirname(fileURLToPath(import.meta.url));
const outDir = resolve(here, '../out');

const DATA_BLOCK = /<script id="__VELLORAN_DATA__" type="application\/json">[^<]*<\/script>/;

// The entry's chunks, as the build names them (filled before the preload lists are written).
const entryChunks = new Set<string>();

// Writes the build manifest and one HTML shell per route (and 404.html) from the built entry page.
function routeShells(): Plugin {
  // The folder this build writes (a command-line --outDir included), never a previous build's.
  let target = outDir;
  let manifest: Record<string, string[]> = {};
  return {
    name: 'velloran-route-shells',
    apply: 'build',
    configResolved(config) {
      target = resolve(config.root, config.build.outDir);
    },
    generateBundle: {
      order: 'pre',
      handler(_options, bundle) {
        const chunks = Object.values(bundle).flatMap((item) =>
          item.type === 'chunk'
            ? [{ fileName: item.fileName, facadeModuleId: item.facadeModuleId, isEntry: item.isEntry, imports: item.imports }]
            : [],
        );
        for (const c of chunks) if (c.isEntry) entryChunks.add(c.fileName);
        manifest = routeBundles(routeTable, chunks, resolve(here, 'pages'), resolve(here, 'core/frame/Frame.tsx'));
        this.emitFile({ type: 'asset', name: 'build-manifest.json', source: JSON.stringify(manifest) });
      },
    },
    writeBundle() {
      const entry = readFileSync(resolve(target, 'index.html'), 'utf8');
      const buildId = createHash('sha256').update(entry).digest('hex').slice(0, 16);
      const paths = [...routeTable.map((r) => r.path), '/404'];
      for (const path of new Set(paths)) {
        const data = JSON.stringify({ route: path, buildId }).replace(/</g, '\\u003c');
        // The entry page's own destination depends on the session: the start preloads it.
        const shell = path === '/' ? entry : withRoutePreloads(entry, manifest[path] ?? []);
        const html = shell.replace(
          DATA_BLOCK,
          `<script id="__VELLORAN_DATA__" type="application/json">${data}</script>`,
        );
        const file = resolve(target, shellFileName(path));
        mkdirSync(dirname(file), { recursive: true });
        writeFileSync(file, html);
      }
    },
  };
}

export default defineConfig({
  root: here,
  base: '/',
  publicDir: resolve(here, 'public'),
  plugins: [react(), routeShells()],
  define: {
    __VELLORAN_SETTINGS__: JSON.stringify(resolveBuildSettings()),
  },
  build: {
    outDir,
    emptyOutDir: true,
    assetsDir: 'static',
    sourcemap: false,
    chunkSizeWarningLimit: 2000,
    // A page the entry loads fetches its imports as the engine finds them. From the packed store
    // that costs nothing measurable at first paint, while listing each page's bundles in the entry
    // for preloading made the entry, which every route loads, grow by about 0.5 kB per screen.
    modulePreload: {
      resolveDependencies: (_file, deps, { hostId }) => (entryChunks.has(hostId) ? [] : deps),
    },
    rolldownOptions: {
      output: {
        // Every route draws with React and the router: two fixed chunks (each packed file stays
        // under about 260 KB, as it is decompressed whole per request). Everything else is split
        // by the routes that use it, so no route loads a library it does not import and a new
        // screen adds only its own chunk.
        codeSplitting: {
          groups: [
            { name: 'react', test: /[\\/]node_modules[\\/](react|react-dom|scheduler)[\\/]/, priority: 2 },
            { name: 'router', test: /[\\/]node_modules[\\/](react-router|react-router-dom)[\\/]/, priority: 2 },
          ],
        },
      },
    },
  },
  server: { host: '127.0.0.1', port: 3000 },
  test: {
    root: resolve(here, '..'),
    include: ['webui/**/*.test.{ts,tsx}', 'standin/**/*.test.ts', 'tests/e2e/**/*.test.ts'],
    environment: 'jsdom',
    setupFiles: [resolve(here, 'testSetup.ts')],
  },
});
