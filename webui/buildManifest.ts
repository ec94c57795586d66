// The build manifest: for every route, the script bundles a full load of it needs, in load order.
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
}

export function routeBundles(
  routes: readonly ManifestRoute[],
  chunks: readonly ChunkInfo[],
  pagesDir: string,
): Record<string, string[]> {
  const byFile = new Map(chunks.map((c) => [c.fileName, c]));
  const withImports = (start: ChunkInfo | undefined, into: string[]): void => {
    if (!start || into.includes(`/${start.fileName}`)) return;
    for (const dep of start.imports) withImports(byFile.get(dep), into);
    into.push(`/${start.fileName}`);
  };
  const entry = chunks.find((c) => c.isEntry);
  const manifest: Record<string, string[]> = {};
  for (const route of routes) {
    const files: string[] = [];
    withImports(entry, files);
    if (route.page) {
      const module = resolve(pagesDir, `${route.page}.tsx`);
      withImports(
        chunks.find((c) => c.facadeModuleId === module),
        files,
      );
    }
    manifest[route.path] = files;
  }
  return manifest;
}
