import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync, mkdirSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import react from '@vitejs/plugin-react';
import type { Plugin } from 'vite';
import { defineConfig } from 'vitest/config';
import { routeBundles } from './buildManifest.ts';
import { resolveBuildSettings } from './buildSettings.ts';
import { routeTable, shellFileName } from './core/routeTable.ts';

const here = dirname(fileURLToPath(import.meta.url));
const outDir = resolve(here, '../out');

const DATA_BLOCK = /<script id="__VELLORAN_DATA__" type="application\/json">[^<]*<\/script>/;

// Writes the build manifest and one HTML shell per route (and 404.html) from the built entry page.
function routeShells(): Plugin {
  // The folder this build writes (a command-line --outDir included), never a previous build's.
  let target = outDir;
  return {
    name: 'velloran-route-shells',
    apply: 'build',
    configResolved(config) {
      target = resolve(config.root, config.build.outDir);
    },
    generateBundle(_options, bundle) {
      const chunks = Object.values(bundle).flatMap((item) =>
        item.type === 'chunk'
          ? [{ fileName: item.fileName, facadeModuleId: item.facadeModuleId, isEntry: item.isEntry, imports: item.imports }]
          : [],
      );
      const manifest = routeBundles(routeTable, chunks, resolve(here, 'pages'));
      this.emitFile({ type: 'asset', name: 'build-manifest.json', source: JSON.stringify(manifest) });
    },
    writeBundle() {
      const entry = readFileSync(resolve(target, 'index.html'), 'utf8');
      const buildId = createHash('sha256').update(entry).digest('hex').slice(0, 16);
      const paths = [...routeTable.map((r) => r.path), '/404'];
      for (const path of new Set(paths)) {
        const data = JSON.stringify({ route: path, buildId }).replace(/</g, '\\u003c');
        const html = entry.replace(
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
    rolldownOptions: {
      output: {
        // Smaller library chunks: each packed file is decompressed whole per request.
        codeSplitting: {
          groups: [
            { name: 'react', test: /[\\/]node_modules[\\/](react|react-dom|react-router|react-router-dom|scheduler)[\\/]/, priority: 3 },
            { name: 'mui-dates', test: /[\\/]node_modules[\\/](@mui[\\/]x-|dayjs)/, priority: 3 },
            { name: 'mui-icons', test: /[\\/]node_modules[\\/]@mui[\\/]icons-material[\\/]/, priority: 3 },
            { name: 'mui-system', test: /[\\/]node_modules[\\/](@mui[\\/](system|styled-engine|utils|private-theming)|@emotion|@popperjs)[\\/]/, priority: 3 },
            { name: 'mui', test: /[\\/]node_modules[\\/]@mui[\\/]/, priority: 2 },
            { name: 'vendor', test: /[\\/]node_modules[\\/]/, priority: 1 },
          ],
        },
      },
    },
  },
  server: { host: '127.0.0.1', port: 3000 },
  test: {
    root: resolve(here, '..'),
    include: ['webui/**/*.test.{ts,tsx}', 'standin/**/*.test.ts'],
    environment: 'jsdom',
    setupFiles: [resolve(here, 'testSetup.ts')],
  },
});
