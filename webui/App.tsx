import { lazy, Suspense, type ComponentType, type LazyExoticComponent } from 'react';
import { BrowserRouter, Route, Routes } from 'react-router-dom';
import RoutePlaceholder from './core/RoutePlaceholder.tsx';
import { routeTable, toRouterPath } from './core/routeTable.ts';

const pageModules = import.meta.glob<{ default: ComponentType }>([
  './pages/**/*.tsx',
  '!./pages/**/*.test.tsx',
]);

const pages = new Map<string, LazyExoticComponent<ComponentType>>();
for (const route of routeTable) {
  const load = route.page ? pageModules[`./pages/${route.page}.tsx`] : undefined;
  if (route.page && load) pages.set(route.page, lazy(load));
}

export default function App() {
  return (
    <BrowserRouter>
      <Suspense fallback={null}>
        <Routes>
          {routeTable.map((route) => {
            const Page = (route.page && pages.get(route.page)) || RoutePlaceholder;
            return <Route key={route.path} path={toRouterPath(route.path)} element={<Page />} />;
          })}
        </Routes>
      </Suspense>
    </BrowserRouter>
  );
}
