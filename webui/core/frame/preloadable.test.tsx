import { Suspense, useState } from 'react';
import { act, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it } from 'vitest';
import { preloadable } from './preloadable.tsx';

function Counter() {
  const [n, setN] = useState(0);
  return <button onClick={() => setN(n + 1)}>{`clicked ${n}`}</button>;
}

const drawn = (C: React.ComponentType) =>
  render(
    <Suspense fallback={<p>loading</p>}>
      <C />
    </Suspense>,
  );

describe('preloadable', () => {
  it('draws a preloaded component in the first commit, with no fallback', async () => {
    const page = preloadable(() => Promise.resolve({ default: Counter }));
    await page.preload();
    drawn(page.Component);
    expect(screen.queryByText('loading')).toBeNull();
    expect(screen.getByRole('button', { name: 'clicked 0' })).toBeInTheDocument();
  });

  it('suspends while the module loads, and keeps the drawn page when a preload finishes later', async () => {
    let resolve!: (m: { default: typeof Counter }) => void;
    const page = preloadable(() => new Promise((r) => (resolve = r)));
    const view = drawn(page.Component);
    expect(screen.getByText('loading')).toBeInTheDocument();
    await act(async () => resolve({ default: Counter }));
    await userEvent.click(await screen.findByRole('button', { name: 'clicked 0' }));
    await page.preload();
    view.rerender(
      <Suspense fallback={<p>loading</p>}>
        <page.Component />
      </Suspense>,
    );
    // The same component stays: its state survives the redraw.
    expect(screen.getByRole('button', { name: 'clicked 1' })).toBeInTheDocument();
  });
});
