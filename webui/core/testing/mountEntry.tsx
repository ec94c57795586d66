// Tests and benchmarks only: mounts a bundled entry's screen on an empty page, inside the kit's
// theme and notices as the interface has them.
import type { ReactNode } from 'react';
import { createRoot } from 'react-dom/client';
import { KitProvider } from '../ui/KitProvider.tsx';

export function mountEntry(screen: ReactNode): void {
  const host = document.createElement('div');
  document.body.appendChild(host);
  createRoot(host).render(<KitProvider>{screen}</KitProvider>);
}
