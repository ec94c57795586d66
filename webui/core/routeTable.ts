// Every route of the interface. Plain data (no imports) so the build can read it to write one
// HTML shell per route; `page` names the module under webui/pages that draws it.
// Dynamic segments are written in brackets, as the HTML shells are named.

export type RouteClass = 'public' | 'firstLogin' | 'protected';

export interface RouteDef {
  /** Route path; "/" is the entry page, dynamic segments as "[name]". */
  path: string;
  /** Module under webui/pages, without extension, exporting the page as default;
   * absent while the screen is not built yet (the route then shows only its path). */
  page?: string;
  /** Drawn inside the application frame (side menu). */
  framed: boolean;
}

export const routeTable: RouteDef[] = [
  { path: '/', page: 'index/LandingPage', framed: false },
];

/** "/factory/[factoryID]/module" -> "/factory/:factoryID/module" */
export function toRouterPath(path: string): string {
  return path.replace(/\[([^\]]+)\]/g, ':$1');
}

/** File the build writes for a route: "/" -> "index.html", "/login" -> "login.html". */
export function shellFileName(path: string): string {
  return path === '/' ? 'index.html' : `${path.replace(/^\//, '')}.html`;
}
