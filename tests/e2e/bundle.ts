// Bundles a test entry (TypeScript that imports interface modules) into one script for a page,
// with the same build settings as the interface.
import { build, type Rolldown } from 'vite';
import { resolveBuildSettings } from '../../webui/buildSettings.ts';

const cache = new Map<string, Promise<string>>();

async function bundleOnce(entry: string): Promise<string> {
  const result = await build({
    configFile: false,
    logLevel: 'silent',
    // A library bundle keeps React's `process.env.NODE_ENV` checks; the page has no `process`.
    define: {
      __VELLORAN_SETTINGS__: JSON.stringify(resolveBuildSettings()),
      'process.env.NODE_ENV': JSON.stringify('production'),
    },
    build: {
      write: false,
      minify: false,
      emptyOutDir: false,
      lib: { entry, formats: ['iife'], name: 'velloranE2E', fileName: () => 'entry.js' },
    },
  });
  const outputs = (Array.isArray(result) ? result : [result]) as Rolldown.RolldownOutput[];
  const chunk = outputs.flatMap((o) => o.output).find((o) => o.type === 'chunk');
  if (!chunk || chunk.type !== 'chunk') throw new Error(`bundling ${entry} gave no script`);
  return chunk.code;
}

export function bundle(entry: string): Promise<string> {
  let code = cache.get(entry);
  if (!code) {
    code = bundleOnce(entry);
    cache.set(entry, code);
  }
  return code;
}
