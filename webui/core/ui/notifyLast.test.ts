import { afterEach, describe, expect, it } from 'vitest';
import { notices$ } from './notify.tsx';
import { notifyLast } from './notifyLast.ts';

describe('notifyLast', () => {
  afterEach(() => notices$.dismissAll());

  it('shows only the last notice raised in one task, then each task\'s own', async () => {
    notifyLast('success', 'Position 1 status updated');
    notifyLast('error', 'Position 2 returned error');
    notifyLast('success', 'Position 3 status updated');
    expect(notices$.get()).toEqual([]);
    await Promise.resolve();
    expect(notices$.get().map((n) => [n.kind, n.content])).toEqual([['success', 'Position 3 status updated']]);
    notifyLast('error', 'Position 4 returned error');
    await Promise.resolve();
    expect(notices$.get().map((n) => n.content)).toEqual(['Position 4 returned error']);
  });
});
