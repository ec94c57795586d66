import { describe, expect, it } from 'vitest';
import { toggleTick } from './ticks.ts';

const key = (r: { id: string }) => r.id;
const ticks = (...ids: string[]) => ids.map((id) => ({ id }));

describe('tick order', () => {
  it.each([
    ['a tick appends', ticks('B'), 'A', ['B', 'A']],
    ['an untick removes, the rest keep their order', ticks('C', 'A', 'B'), 'A', ['C', 'B']],
  ])('%s', (_what, before, id, after) => {
    expect(toggleTick(before, { id }, key).map(key)).toEqual(after);
  });

  it('ticking in reverse keeps the reverse order; a row unticked and ticked again goes to the end', () => {
    let t = ticks();
    for (const id of ['PT3', 'PT1', 'PT2']) t = toggleTick(t, { id }, key);
    expect(t.map(key)).toEqual(['PT3', 'PT1', 'PT2']);
    t = toggleTick(toggleTick(t, { id: 'PT3' }, key), { id: 'PT3' }, key);
    expect(t.map(key)).toEqual(['PT1', 'PT2', 'PT3']);
  });
});
