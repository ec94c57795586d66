import { Suspense, useEffect, type ComponentType } from 'react';
import { BrowserRouter, matchRoutes, Route, Routes, useLocation } from 'react-router-dom';
import { ErrorBoundary, NotFoundPage } from './core/frame/ErrorPage.tsx';
import { armInactivityLogout } from './core/frame/inactivity.ts';
import { preloadable, type Preloadable } from './core/frame/preloadable.tsx';
import { routeTable, toRouterPath, type RouteDef } from './core/routeTable.ts';
import { SessionGate } from './core/session/SessionGate.tsx';
import { KitProvider } from './core/ui/KitProvider.tsx';

const pageModules = import.meta.glob<{ default: ComponentType }>([
  './pages/**/*.tsx',
  '!./pages/**/*.test.tsx',
]);

const pages = new Map<string, Preloadable>();
for (const route of routeTable) {
  const load = pageModules[`./pages/${route.page}.tsx`];
  if (load) pages.set(route.page, preloadable(load));
}

// The side menu and its icons load with the first framed route, not with sign-in.
const frame = preloadable(() => import('./core/frame/Frame.tsx').then((m) => ({ default: m.Frame })));

const routerPaths = routeTable.map((r) => ({ path: toRouterPath(r.path), id: r.path }));

/** Loads the bundles of the route `pathname` names (frame and page), to draw it without waiting. */
export function preloadRoute(pathname: string): Promise<void> {
  const id = matchRoutes(routerPaths, pathname)?.at(-1)?.route.id;
  const route = routeTable.find((r) => r.path === id);
  if (!route) return Promise.resolve();
  const page = pages.get(route.page);
  return Promise.all([route.framed ? frame.preload() : undefined, page?.preload()]).then(() => undefined);
}

/** A page's exception stays inside the main area; the next route clears it. */
function PageSlot({ route }: { route: RouteDef }) {
  const { pathname } = useLocation();
  // The route table test makes sure every page module exists.
  const Page: ComponentType = pages.get(route.page)?.Component ?? NotFoundPage;
  return (
    <ErrorBoundary resetKey={pathname}>
      <Suspense fallback={null}>
        <Page />
      </Suspense>
    </ErrorBoundary>
  );
}

function routeElement(route: RouteDef) {
  return <Route key={route.path} path={toRouterPath(route.path)} element={<PageSlot route={route} />} />;
}

export function AppRoutes() {
  return (
    <SessionGate>
      <Routes>
        {routeTable.filter((r) => !r.framed).map(routeElement)}
        <Route
          element={
            <Suspense fallback={null}>
              <frame.Component />
            </Suspense>
          }
        >
          {routeTable.filter((r) => r.framed).map(routeElement)}
          <Route path="*" element={<NotFoundPage />} />
        </Route>
      </Routes>
    </SessionGate>
  );
}

export default function App() {
  // Armed once per full start of the interface.
  useEffect(() => armInactivityLogout(), []);
  return (
    <KitProvider>
      <ErrorBoundary>
        <BrowserRouter>
          <AppRoutes />
        </BrowserRouter>
      </ErrorBoundary>
    </KitProvider>
  );
}
