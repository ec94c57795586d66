import './core/silenceConsole.ts';
import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import App from './App.tsx';
import { applyDocumentHead } from './core/frame/documentHead.ts';
import { entryPath } from './core/frame/entryPath.ts';

applyDocumentHead();
// The router reads the route from the address; a shell's file name is not a route.
const route = entryPath(window.location.pathname);
if (route !== window.location.pathname) {
  window.history.replaceState(window.history.state, '', `${route}${window.location.search}${window.location.hash}`);
}

createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <App />
  </StrictMode>,
);
