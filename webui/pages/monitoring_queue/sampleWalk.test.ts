import { describe, expect, it } from 'vitest';
import { back, forward, forwardLabel, markedHoles, samplesLabel, stepStatus, walkSteps, walkView } from './sampleWalk.ts';

const sample = (order: unknown, revolver: unknown, hole: unknown) => ({ group_order_num: order, revolver, hole_revolver: hole, vessel: 1 });

describe('sample-mapping walk', () => {
  const steps = walkSteps([sample('2', '1', '4'), sample('10', '3', '1'), sample('1', '2', '6')]);

  it('runs in order number order and follows the current row', () => {
    expect(steps.map((s) => s.group_order_num)).toEqual(['1', '2', '10']);
    expect(walkView(steps, 2)).toMatchObject({ revolver: 1, hole: 4, pastEnd: false, progress: '2 of 3 steps' });
    expect([0, 1, 2].map((i) => stepStatus(i, 2))).toEqual(['Verified', 'Verifying', 'Pending']);
    expect(forwardLabel(walkView(steps, 3), false)).toBe('Verify Order #10');
    expect(forwardLabel(walkView(steps, 3), true)).toBe('Processing...');
  });

  it('without setting rows: revolver 1, hole 1, and nothing to verify', () => {
    const view = walkView([], 1);
    expect(view).toMatchObject({ revolver: 1, hole: 1, pastEnd: true, progress: '0 of 0 steps' });
    expect(forwardLabel(view, false)).toBe('Complete Verification');
    expect(forward(1, 0)).toEqual({ kind: 'none' });
  });

  it.each([
    [1, 3, { kind: 'next', step: 2, notice: 'Moving to step 2 of 3', last: false }],
    [2, 3, { kind: 'next', step: 3, notice: 'Moving to step 3 of 3', last: true }],
    [3, 3, { kind: 'done', notice: 'All sample mappings verified!' }],
  ])('forward from step %d of %d', (step, count, outcome) => {
    expect(forward(step, count)).toEqual(outcome);
  });

  it('back stops at step 1', () => {
    expect(back(3)).toEqual({ step: 2, notice: 'Moving back to step 2' });
    expect(back(1)).toBeNull();
  });

  it('revolver marks and counts', () => {
    expect([...markedHoles(steps, 1)]).toEqual([4]);
    expect([samplesLabel(0), samplesLabel(1), samplesLabel(2)]).toEqual(['No samples', '1 sample', '2 samples']);
  });
});
