// The build manifest: for every route, the script bundles a full load of it needs, in load order:
// the entry's, the frame's for a framed route (it loads on its own), then the page's.
import { resolve } from 'node:path';

export interface ChunkInfo {
  fileName: string;
  facadeModuleId: string | null;
  isEntry: boolean;
  imports: readonly string[];
}

export interface ManifestRoute {
  path: string;
  page?: string;
  framed?: boolean;
}

export function routeBundles(
  routes: readonly ManifestRoute[],
  chunks: readonly ChunkInfo[],
  pagesDir: string,
  frameModule?: string,
): Record<string, string[]> {
  const byFile = new Map(chunks.map((c) => [c.fileName, c]));
  // Chunks may import each other in a circle: one being walked is not entered again.
  const walking = new Set<string>();
  const withImports = (start: ChunkInfo | undefined, into: string[]): void => {
    if (!start || walking.has(start.fileName) || into.includes(`/${start.fileName}`)) return;
    walking.add(start.fileName);
    for (const dep of start.imports) withImports(byFile.get(dep), into);
    walking.delete(start.fileName);
    into.push(`/${start.fileName}`);
  };
  const entry = chunks.find((c) => c.isEntry);
  const frame = frameModule ? chunks.find((c) => c.facadeModuleId === frameModule) : undefined;
  const manifest: Record<string, string[]> = {};
  for (const route of routes) {
    const files: string[] = [];
    withImports(entry, files);
    if (route.framed) withImports(frame, files);
    const module = resolve(pagesDir, `${route.page}.tsx`);
    withImports(
      chunks.find((c) => c.facadeModuleId === module),
      files,
    );
    manifest[route.path] = files;
  }
  return manifest;
}

/**
 * A route's HTML shell: the entry page with module preloads for the route's bundles that it does
 * not name yet, so a full load of the route fetches them while the entry runs.
 */
export function withRoutePreloads(entryHtml: string, files: readonly string[]): string {
  const extra = files.filter((f) => !entryHtml.includes(`"${f}"`));
  if (extra.length === 0) return entryHtml;
  const links = extra.map((f) => `  <link rel="modulepreload" crossorigin href="${f}">\n  `).join('');
  return entryHtml.replace('</head>', `${links}</head>`);
}
