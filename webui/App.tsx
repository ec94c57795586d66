import { lazy, Suspense, type ComponentType, type LazyExoticComponent } from 'react';
import { BrowserRouter, Route, Routes } from 'react-router-dom';
import { routeTable, toRouterPath } from './core/routeTable.ts';

const pageModules = import.meta.glob<{ default: ComponentType }>([
  './pages/**/*.tsx',
  '!./pages/**/*.test.tsx',
]);

const pages = new Map<string, LazyExoticComponent<ComponentType>>();
for (const route of routeTable) {
  const load = pageModules[`./pages/${route.page}.tsx`];
  if (load) pages.set(route.page, lazy(load));
}

export default function App() {
  return (
    <BrowserRouter>
      <Suspense fallback={null}>
        <Routes>
          {routeTable.map((route) => {
            const Page = pages.get(route.page);
            return Page ? <Route key={route.path} path={toRouterPath(route.path)} element={<Page />} /> : null;
          })}
        </Routes>
      </Suspense>
    </BrowserRouter>
  );
}
