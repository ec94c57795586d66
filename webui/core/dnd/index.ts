// Drag-and-drop ordering. Import from here only in screens that drag: it loads the drag library.
export { moveItem } from './moveItem.ts';
export { SortableRows } from './SortableRows.tsx';
export type { SortableRowsProps } from './SortableRows.tsx';
export { SortableCards } from './SortableCards.tsx';
export type { SortableCardsProps } from './SortableCards.tsx';
export { DragHandle } from './sortable.tsx';
export type { DragHandleProps } from './sortable.tsx';
export { SortableGroups } from './SortableGroups.tsx';
export type { SortableGroupsProps } from './SortableGroups.tsx';
export { moveBetween } from './moveBetween.ts';
export type { GroupSpot } from './moveBetween.ts';
