// Shared by the sortable rows and cards: one drag context with pointer and keyboard dragging.
import { memo, type ReactNode } from 'react';
import {
  DndContext,
  KeyboardSensor,
  PointerSensor,
  closestCenter,
  useSensor,
  useSensors,
  type DragEndEvent,
} from '@dnd-kit/core';
import { SortableContext, sortableKeyboardCoordinates, type SortingStrategy } from '@dnd-kit/sortable';
import { IconButton } from '@mui/material';
import DragIndicatorIcon from '@mui/icons-material/DragIndicator';
import type { DraggableAttributes, DraggableSyntheticListeners } from '@dnd-kit/core';

export interface SortAreaProps {
  ids: readonly string[];
  strategy: SortingStrategy;
  onMove(from: number, to: number): void;
  children: ReactNode;
}

// A few pixels of travel before a drag, so clicks on buttons inside an item still work. Kept
// here: new options on each draw would hand every item new listeners, and draw every item again.
const POINTER = { activationConstraint: { distance: 5 } };
const KEYBOARD = { coordinateGetter: sortableKeyboardCoordinates };

export function SortArea({ ids, strategy, onMove, children }: SortAreaProps) {
  const sensors = useSensors(useSensor(PointerSensor, POINTER), useSensor(KeyboardSensor, KEYBOARD));
  const onDragEnd = ({ active, over }: DragEndEvent) => {
    if (!over || active.id === over.id) return;
    const from = ids.indexOf(String(active.id));
    const to = ids.indexOf(String(over.id));
    if (from >= 0 && to >= 0) onMove(from, to);
  };
  return (
    <DndContext sensors={sensors} collisionDetection={closestCenter} onDragEnd={onDragEnd}>
      <SortableContext items={[...ids]} strategy={strategy}>
        {children}
      </SortableContext>
    </DndContext>
  );
}

export interface DragHandleProps {
  label: string;
  attributes: DraggableAttributes;
  listeners: DraggableSyntheticListeners;
  disabled?: boolean;
}

/**
 * The grip a user drags by (or focuses and moves with Space and the arrow keys). Memoised: the
 * drag library keeps its props the same between moves, and a long list redraws every item on one.
 */
export const DragHandle = memo(function DragHandle({ label, attributes, listeners, disabled }: DragHandleProps) {
  return (
    <IconButton size="small" aria-label={label} disabled={disabled} {...attributes} {...listeners} sx={{ cursor: disabled ? 'default' : 'grab' }}>
      <DragIndicatorIcon fontSize="small" />
    </IconButton>
  );
});
