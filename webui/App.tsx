import { lazy, Suspense, useEffect, type ComponentType, type LazyExoticComponent } from 'react';
import { BrowserRouter, Route, Routes, useLocation } from 'react-router-dom';
import RoutePlaceholder from './core/RoutePlaceholder.tsx';
import { ErrorBoundary, NotFoundPage } from './core/frame/ErrorPage.tsx';
import { Frame } from './core/frame/Frame.tsx';
import { armInactivityLogout } from './core/frame/inactivity.ts';
import { routeTable, toRouterPath, type RouteDef } from './core/routeTable.ts';
import { SessionGate } from './core/session/SessionGate.tsx';
import { KitProvider } from './core/ui/KitProvider.tsx';

const pageModules = import.meta.glob<{ default: ComponentType }>([
  './pages/**/*.tsx',
  '!./pages/**/*.test.tsx',
]);

const pages = new Map<string, LazyExoticComponent<ComponentType>>();
for (const route of routeTable) {
  const load = route.page ? pageModules[`./pages/${route.page}.tsx`] : undefined;
  if (route.page && load) pages.set(route.page, lazy(load));
}

/** A page's exception stays inside the main area; the next route clears it. */
function PageSlot({ route }: { route: RouteDef }) {
  const { pathname } = useLocation();
  const Page = (route.page && pages.get(route.page)) || RoutePlaceholder;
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
        <Route element={<Frame />}>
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
