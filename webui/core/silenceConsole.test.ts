import { describe, expect, it, vi } from 'vitest';

describe('silenceConsole', () => {
  it('turns every console method the interface could write with into a no-op', async () => {
    const spies = ['log', 'warn', 'info', 'error', 'table', 'trace'].map((m) =>
      vi.spyOn(console, m as 'log').mockImplementation(() => {}),
    );
    const fake = { ...console } as Console;
    const { silenceConsole } = await import('./silenceConsole.ts');
    silenceConsole(fake);
    for (const name of ['log', 'warn', 'info', 'error', 'exception', 'table', 'trace'] as const) {
      const method = (fake as unknown as Record<string, (...a: unknown[]) => unknown>)[name];
      expect(method('x')).toBeUndefined();
    }
    fake.log('a');
    fake.error('b');
    for (const spy of spies) {
      expect(spy).not.toHaveBeenCalledWith('a');
      expect(spy).not.toHaveBeenCalledWith('b');
      spy.mockRestore();
    }
  });
});
