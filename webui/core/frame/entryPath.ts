/**
 * The route a full load names. The window opens "/index.html" and a shell may be asked for by its
 * file name; the router must see the route itself ("/index.html" -> "/", "/login.html" -> "/login").
 * Every other address is left alone: the router matches it against the route table, so a reload
 * of "/factory/FA0001/module" draws that page even though the asset store answered it with the
 * entry page.
 */
export function entryPath(pathname: string): string {
  if (!pathname.endsWith('.html')) return pathname;
  const route = pathname.slice(0, -'.html'.length);
  if (route === '/index' || route === '') return '/';
  return route.endsWith('/index') ? route.slice(0, -'/index'.length) || '/' : route;
}
