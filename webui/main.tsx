import './core/silenceConsole.ts';
import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import App, { preloadRoute } from './App.tsx';
import { applyDocumentHead } from './core/frame/documentHead.ts';
import { entryPath } from './core/frame/entryPath.ts';
import { landingPath } from './core/session/gate.ts';
import { readGateInput } from './core/session/readGateInput.ts';

applyDocumentHead();
// The router reads the route from the address; a shell's file name is not a route.
const route = entryPath(window.location.pathname);
if (route !== window.location.pathname) {
  window.history.replaceState(window.history.state, '', `${route}${window.location.search}${window.location.hash}`);
}

const draw = () =>
  createRoot(document.getElementById('root')!).render(
    <StrictMode>
      <App />
    </StrictMode>,
  );
// The page the session gate will settle on loads before the first draw, so it is drawn at once.
// A bundle that fails to load is reported by the page's own error boundary.
preloadRoute(landingPath(readGateInput(route))).then(draw, draw);
