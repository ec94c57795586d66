import { lazy, type ComponentType } from 'react';

export interface Preloadable {
  /** Draws the component; suspends while its module loads unless it was preloaded. */
  Component: ComponentType;
  /** Loads the module; once it has resolved, the component draws at once. */
  preload(): Promise<void>;
}

/**
 * A component whose module loads on first use. A lazy component suspends on its first draw even
 * when its module is there already, and React then holds the revealed content back for about
 * 300 ms; a preloaded one is drawn as it is. The loaded component is known before the lazy one
 * resolves, so a lazy draw never commits and the drawn type does not change under React.
 */
export function preloadable(load: () => Promise<{ default: ComponentType }>): Preloadable {
  let loaded: ComponentType | null = null;
  let pending: Promise<{ default: ComponentType }> | null = null;
  const loadOnce = () =>
    (pending ??= load().then((module) => {
      loaded = module.default;
      return module;
    }));
  const Lazy = lazy(loadOnce);
  function Component() {
    const Drawn = loaded ?? Lazy;
    return <Drawn />;
  }
  return {
    Component,
    preload: () => loadOnce().then(() => undefined),
  };
}
