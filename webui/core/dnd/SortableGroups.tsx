// Items in groups (the levels of a board), put in order by dragging their grip within a group
// and from one group to another, or with the arrow keys on the grip. The drag runs outside React:
// a floating copy follows the pointer and a bar shows where the item will land, so nothing is
// drawn again until the drop, and then only the two groups it changed. Boards of a thousand items
// stay quick where a drag library that redraws every item on each drop does not.
import { memo, useCallback, useEffect, useLayoutEffect, useMemo, useRef, type KeyboardEvent, type PointerEvent, type ReactNode } from 'react';
import { Box, IconButton } from '@mui/material';
import DragIndicatorIcon from '@mui/icons-material/DragIndicator';
import { dropSpot, stepSpot, type GroupSpot } from './moveBetween.ts';

export interface SortableGroupsProps<Group, Item> {
  groups: readonly Group[];
  /** A group's items, in order (the same list while the group is unchanged). */
  itemsOf(group: Group): readonly Item[];
  /** Unique over every group (items may repeat the same record). */
  itemKey(item: Item): string;
  groupKey(group: Group): string;
  /** One item; `handle` is its grip. Keep it stable (useCallback): items redraw when it changes. */
  renderItem(item: Item, spot: GroupSpot, handle: ReactNode): ReactNode;
  /** One group around its items' node (`list`). Keep it stable too: a group redraws when it, its index or this changes. */
  renderGroup(group: Group, index: number, list: ReactNode): ReactNode;
  onMove(from: GroupSpot, to: GroupSpot): void;
  disabled?: boolean;
  handleLabel?: string;
}

/** Pointer travel before a press on a grip becomes a drag (clicks stay clicks). */
const DRAG_START_PX = 5;
/** Distance from the window's top or bottom edge where a drag scrolls the page. */
const SCROLL_EDGE_PX = 48;
const SCROLL_STEP_PX = 18;

interface Drag {
  id: string;
  from: GroupSpot;
  node: HTMLElement;
  startX: number;
  startY: number;
  offsetX: number;
  offsetY: number;
  ghost: HTMLElement | null;
  bar: HTMLElement | null;
  target: GroupSpot | null;
  x: number;
  y: number;
  frame: number;
  /** A pointer move not yet tracked (its frame has not come). */
  pending: boolean;
}

/** The place under the pointer: before or after an item, or the end of a group's empty space. */
function placeAt(x: number, y: number, places: ReadonlyMap<string, GroupSpot>, sizes: readonly number[]): { over: GroupSpot; after: boolean; rect: DOMRect } | null {
  const hit = document.elementFromPoint(x, y);
  const itemNode = hit?.closest<HTMLElement>('[data-sg-item]');
  if (itemNode) {
    const spot = places.get(itemNode.dataset.sgItem ?? '');
    if (!spot) return null;
    const rect = itemNode.getBoundingClientRect();
    return { over: spot, after: y > rect.top + rect.height / 2, rect };
  }
  const groupNode = hit?.closest<HTMLElement>('[data-sg-group]');
  if (!groupNode) return null;
  const group = Number(groupNode.dataset.sgGroup);
  const size = sizes[group];
  if (size === undefined) return null;
  const rect = groupNode.getBoundingClientRect();
  // Below the last item, or anywhere in an empty group: the group's end.
  return { over: { group, index: Math.max(size - 1, 0) }, after: size > 0, rect: size > 0 ? new DOMRect(rect.left, rect.bottom, rect.width, 0) : rect };
}

export function SortableGroups<Group, Item>({ groups, itemsOf, itemKey, groupKey, renderItem, renderGroup, onMove, disabled = false, handleLabel = 'Drag to reorder' }: SortableGroupsProps<Group, Item>) {
  const lists = useMemo(() => groups.map(itemsOf), [groups, itemsOf]);
  const sizes = useMemo(() => lists.map((l) => l.length), [lists]);
  const places = useMemo(() => {
    const map = new Map<string, GroupSpot>();
    lists.forEach((items, g) => items.forEach((item, i) => map.set(itemKey(item), { group: g, index: i })));
    return map;
  }, [lists, itemKey]);
  // The handlers of the grips are made once; they read the board as it is now.
  const now = useRef({ places, sizes, onMove, disabled });
  now.current = { places, sizes, onMove, disabled };
  const drag = useRef<Drag | null>(null);
  const refocus = useRef<string | null>(null);
  const root = useRef<HTMLDivElement>(null);

  useLayoutEffect(() => {
    const id = refocus.current;
    if (!id) return;
    refocus.current = null;
    root.current?.querySelector<HTMLElement>(`[data-sg-grip="${CSS.escape(id)}"]`)?.focus();
  });

  const finish = useCallback((drop: boolean) => {
    const d = drag.current;
    if (!d) return;
    drag.current = null;
    cancelAnimationFrame(d.frame);
    d.ghost?.remove();
    d.bar?.remove();
    d.node.style.opacity = '';
    if (drop && d.ghost && d.target && (d.target.group !== d.from.group || d.target.index !== d.from.index)) now.current.onMove(d.from, d.target);
  }, []);

  const track = useCallback(() => {
    const d = drag.current;
    if (!d || !d.ghost || !d.bar) return;
    d.pending = false;
    d.ghost.style.transform = `translate(${d.x - d.offsetX}px, ${d.y - d.offsetY}px)`;
    const place = placeAt(d.x, d.y, now.current.places, now.current.sizes);
    d.target = place ? dropSpot(d.from, place.over, place.after) : null;
    if (place) {
      const top = place.after ? place.rect.bottom : place.rect.top;
      Object.assign(d.bar.style, { display: 'block', left: `${place.rect.left}px`, width: `${place.rect.width}px`, top: `${top - 2}px` });
    } else d.bar.style.display = 'none';
    // Near an edge the page scrolls on, as long as the pointer stays there.
    const edge = d.y < SCROLL_EDGE_PX ? -SCROLL_STEP_PX : d.y > window.innerHeight - SCROLL_EDGE_PX ? SCROLL_STEP_PX : 0;
    if (edge) {
      window.scrollBy(0, edge);
      d.frame = requestAnimationFrame(track);
    }
  }, []);

  useEffect(() => {
    const move = (e: globalThis.PointerEvent) => {
      const d = drag.current;
      if (!d) return;
      d.x = e.clientX;
      d.y = e.clientY;
      if (!d.ghost) {
        if (Math.hypot(e.clientX - d.startX, e.clientY - d.startY) < DRAG_START_PX) return;
        const rect = d.node.getBoundingClientRect();
        const ghost = d.node.cloneNode(true) as HTMLElement;
        Object.assign(ghost.style, { position: 'fixed', left: '0', top: '0', width: `${rect.width}px`, margin: '0', pointerEvents: 'none', zIndex: '1500', opacity: '0.9', boxShadow: '0 8px 24px rgba(0,0,0,0.2)' });
        ghost.setAttribute('aria-hidden', 'true');
        const bar = document.createElement('div');
        Object.assign(bar.style, { position: 'fixed', height: '4px', borderRadius: '2px', background: '#0278BB', pointerEvents: 'none', zIndex: '1501', display: 'none' });
        document.body.append(ghost, bar);
        d.offsetX = d.startX - rect.left;
        d.offsetY = d.startY - rect.top;
        d.ghost = ghost;
        d.bar = bar;
        d.node.style.opacity = '0.4';
      }
      cancelAnimationFrame(d.frame);
      d.pending = true;
      d.frame = requestAnimationFrame(track);
    };
    const up = (e: globalThis.PointerEvent) => {
      const d = drag.current;
      if (!d) return;
      if (d.ghost) {
        // The place shown is where the item goes; a move since the last frame is taken in first.
        if (d.pending || e.clientX !== d.x || e.clientY !== d.y) {
          d.x = e.clientX;
          d.y = e.clientY;
          track();
        }
        // The release ends a drag, not a click on what lies under it.
        const swallow = (c: MouseEvent) => c.stopPropagation();
        window.addEventListener('click', swallow, { capture: true, once: true });
        setTimeout(() => window.removeEventListener('click', swallow, true), 0);
      }
      finish(true);
    };
    const cancel = () => finish(false);
    const key = (e: globalThis.KeyboardEvent) => {
      if (e.key === 'Escape') finish(false);
    };
    window.addEventListener('pointermove', move);
    window.addEventListener('pointerup', up);
    window.addEventListener('pointercancel', cancel);
    window.addEventListener('keydown', key);
    return () => {
      window.removeEventListener('pointermove', move);
      window.removeEventListener('pointerup', up);
      window.removeEventListener('pointercancel', cancel);
      window.removeEventListener('keydown', key);
      finish(false);
    };
  }, [finish, track]);

  const grab = useCallback((id: string, e: PointerEvent<HTMLElement>) => {
    const from = now.current.places.get(id);
    const node = (e.currentTarget as HTMLElement).closest<HTMLElement>('[data-sg-item]');
    if (now.current.disabled || e.button !== 0 || !from || !node) return;
    e.preventDefault();
    drag.current = { id, from, node, startX: e.clientX, startY: e.clientY, offsetX: 0, offsetY: 0, ghost: null, bar: null, target: null, x: e.clientX, y: e.clientY, frame: 0, pending: false };
  }, []);

  const step = useCallback((id: string, e: KeyboardEvent<HTMLElement>) => {
    const direction = e.key === 'ArrowUp' ? -1 : e.key === 'ArrowDown' ? 1 : 0;
    const from = now.current.places.get(id);
    if (!direction || !from || now.current.disabled) return;
    e.preventDefault();
    const to = stepSpot(now.current.sizes, from, direction);
    if (!to) return;
    refocus.current = id;
    now.current.onMove(from, to);
  }, []);

  return (
    <div ref={root}>
      {groups.map((group, g) => (
        <GroupArea
          key={groupKey(group)}
          group={group}
          index={g}
          items={lists[g]!}
          itemKey={itemKey as (item: unknown) => string}
          renderItem={renderItem as GroupProps['renderItem']}
          renderGroup={renderGroup as GroupProps['renderGroup']}
          disabled={disabled}
          handleLabel={handleLabel}
          grab={grab}
          step={step}
        />
      ))}
    </div>
  );
}

interface GripActions {
  grab(id: string, e: PointerEvent<HTMLElement>): void;
  step(id: string, e: KeyboardEvent<HTMLElement>): void;
}

interface GroupProps extends GripActions {
  group: unknown;
  index: number;
  items: readonly unknown[];
  itemKey(item: unknown): string;
  renderItem(item: unknown, spot: GroupSpot, handle: ReactNode): ReactNode;
  renderGroup(group: unknown, index: number, list: ReactNode): ReactNode;
  disabled: boolean;
  handleLabel: string;
}

const GroupArea = memo(function GroupArea({ group, index, items, itemKey, renderItem, renderGroup, disabled, handleLabel, grab, step }: GroupProps) {
  const list = (
    <Box data-sg-group={index} sx={{ display: 'flex', flexDirection: 'column', gap: 1.5, minHeight: 48 }}>
      {items.map((item, i) => {
        const id = itemKey(item);
        return <SortableItem key={id} id={id} item={item} group={index} index={i} renderItem={renderItem} disabled={disabled} handleLabel={handleLabel} grab={grab} step={step} />;
      })}
    </Box>
  );
  return <>{renderGroup(group, index, list)}</>;
});

interface SortableItemProps extends GripActions {
  id: string;
  item: unknown;
  group: number;
  index: number;
  renderItem(item: unknown, spot: GroupSpot, handle: ReactNode): ReactNode;
  disabled: boolean;
  handleLabel: string;
}

const SortableItem = memo(function SortableItem({ id, item, group, index, renderItem, disabled, handleLabel, grab, step }: SortableItemProps) {
  const handle = useMemo(
    () => (
      <IconButton
        size="small"
        aria-label={handleLabel}
        aria-roledescription="sortable"
        title="Drag, or use the arrow keys, to move"
        data-sg-grip={id}
        disabled={disabled}
        onPointerDown={(e) => grab(id, e)}
        onKeyDown={(e) => step(id, e)}
        sx={{ cursor: disabled ? 'default' : 'grab', touchAction: 'none' }}
      >
        <DragIndicatorIcon fontSize="small" />
      </IconButton>
    ),
    [id, disabled, handleLabel, grab, step],
  );
  return <div data-sg-item={id}>{renderItem(item, { group, index }, handle)}</div>;
});
