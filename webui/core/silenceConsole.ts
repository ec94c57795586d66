// The interface writes no diagnostic log: whatever a page or a library prints goes nowhere.
// Imported first by the entry script, so it runs before any other module.
const quiet = (): void => {};
const methods = ['log', 'warn', 'info', 'error', 'exception', 'table', 'trace'] as const;

export function silenceConsole(target: Console = console): void {
  const writable = target as unknown as Record<(typeof methods)[number], () => void>;
  for (const name of methods) writable[name] = quiet;
}

silenceConsole();
