import { useMemo, type ReactNode } from 'react';
import { Box } from '@mui/material';
import { rectSortingStrategy, useSortable, verticalListSortingStrategy, horizontalListSortingStrategy } from '@dnd-kit/sortable';
import { CSS } from '@dnd-kit/utilities';
import { moveItem } from './moveItem.ts';
import { DragHandle, SortArea } from './sortable.tsx';

export interface SortableCardsProps<Item> {
  items: readonly Item[];
  itemKey(item: Item): string;
  /** Draws one card; `handle` is its grip, placed where the card wants it. */
  renderCard(item: Item, index: number, handle: ReactNode): ReactNode;
  onMove(items: Item[], from: number, to: number): void;
  /** "grid" (default) wraps the cards; "vertical" and "horizontal" lay them in one line. */
  layout?: 'grid' | 'vertical' | 'horizontal';
  disabled?: boolean;
  handleLabel?: string;
  gap?: number;
}

const STRATEGY = { grid: rectSortingStrategy, vertical: verticalListSortingStrategy, horizontal: horizontalListSortingStrategy };

/** Cards put in order by dragging their grip, or with the keyboard. */
export function SortableCards<Item>({ items, itemKey, renderCard, onMove, layout = 'grid', disabled = false, handleLabel = 'Drag to reorder', gap = 2 }: SortableCardsProps<Item>) {
  const ids = items.map(itemKey);
  return (
    <SortArea ids={ids} strategy={STRATEGY[layout]} onMove={(from, to) => onMove(moveItem(items, from, to), from, to)}>
      <Box sx={{ display: 'flex', flexDirection: layout === 'vertical' ? 'column' : 'row', flexWrap: layout === 'grid' ? 'wrap' : 'nowrap', gap }}>
        {items.map((item, i) => (
          <SortableCard key={ids[i]} id={ids[i]!} disabled={disabled} handleLabel={handleLabel}>
            {(handle) => renderCard(item, i, handle)}
          </SortableCard>
        ))}
      </Box>
    </SortArea>
  );
}

function SortableCard({ id, disabled, handleLabel, children }: { id: string; disabled: boolean; handleLabel: string; children(handle: ReactNode): ReactNode }) {
  const { attributes, listeners, setNodeRef, transform, transition, isDragging } = useSortable({ id, disabled });
  // The same grip while it does not change, so a memoised card is not drawn again as others move.
  const handle = useMemo(() => <DragHandle label={handleLabel} attributes={attributes} listeners={listeners} disabled={disabled} />, [handleLabel, attributes, listeners, disabled]);
  return (
    // A plain element with inline styles: every card is drawn again as a drag starts and ends.
    <div ref={setNodeRef} style={{ transform: CSS.Translate.toString(transform), transition, zIndex: isDragging ? 1 : undefined, opacity: isDragging ? 0.8 : 1 }}>
      {children(handle)}
    </div>
  );
}
