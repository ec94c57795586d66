import { useState } from 'react';
import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { moveBetween, type GroupSpot } from './moveBetween.ts';
import { SortableGroups } from './SortableGroups.tsx';

type Group = { key: string; items: string[] };
const itemsOf = (g: Group) => g.items;
const key = (i: string) => i;
const groupKey = (g: Group) => g.key;
const renderItem = (item: string, spot: GroupSpot, handle: React.ReactNode) => (
  <div>
    {handle}
    <span>{`${item}@${spot.group}.${spot.index}`}</span>
  </div>
);
const renderGroup = (g: Group, _: number, list: React.ReactNode) => <section aria-label={g.key}>{list}</section>;

function Board({ moves }: { moves: [GroupSpot, GroupSpot][] }) {
  const [groups, setGroups] = useState<Group[]>([{ key: 'one', items: ['A', 'B'] }, { key: 'two', items: ['C'] }]);
  return (
    <SortableGroups<Group, string>
      groups={groups}
      itemsOf={itemsOf}
      itemKey={key}
      groupKey={groupKey}
      renderItem={renderItem}
      renderGroup={renderGroup}
      handleLabel="Move item"
      onMove={(from, to) => {
        moves.push([from, to]);
        setGroups((gs) => {
          const next = moveBetween(gs.map((g) => g.items), from, to)!;
          return gs.map((g, k) => ({ ...g, items: next[k]! }));
        });
      }}
    />
  );
}

describe('SortableGroups with the keyboard', () => {
  it('an arrow key on a grip moves the item one place, across groups, and keeps the focus on it', () => {
    const moves: [GroupSpot, GroupSpot][] = [];
    render(<Board moves={moves} />);
    const grip = () => screen.getByText('B@0.1').parentElement!.querySelector('button')!;
    grip().focus();
    fireEvent.keyDown(grip(), { key: 'ArrowDown' });
    expect(moves).toEqual([[{ group: 0, index: 1 }, { group: 1, index: 0 }]]);
    screen.getByText('B@1.0');
    expect(document.activeElement).toBe(screen.getByText('B@1.0').parentElement!.querySelector('button'));
    fireEvent.keyDown(document.activeElement!, { key: 'ArrowUp' });
    screen.getByText('B@0.1');
    // At the top of the board nothing moves.
    fireEvent.keyDown(screen.getByText('A@0.0').parentElement!.querySelector('button')!, { key: 'ArrowUp' });
    expect(moves).toHaveLength(2);
  });
});
