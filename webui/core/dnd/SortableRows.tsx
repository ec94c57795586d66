import { memo, type ReactNode } from 'react';
import { Paper, Table, TableBody, TableCell, TableContainer, TableHead, TableRow } from '@mui/material';
import { useSortable, verticalListSortingStrategy } from '@dnd-kit/sortable';
import { CSS } from '@dnd-kit/utilities';
import type { Column } from '../ui/PagedTable.tsx';
import { safeNode } from '../ui/displayText.ts';
import { moveItem } from './moveItem.ts';
import { DragHandle, SortArea, type DragHandleProps } from './sortable.tsx';

export interface SortableRowsProps<Row> {
  rows: readonly Row[];
  rowKey(row: Row): string;
  columns: readonly Column<Row>[];
  /** The rows in their new order, with the move that made it. */
  onMove(rows: Row[], from: number, to: number): void;
  /** No dragging (view mode). */
  disabled?: boolean;
  /** The grip's accessible name (default "Drag to reorder"). */
  handleLabel?: string;
  size?: 'small' | 'medium';
  /** Drawn when there are no rows. */
  empty?: string;
  /** The grip column's heading (default none). */
  handleHeader?: ReactNode;
  /** Where the grip column stands (default first). */
  handleAt?: 'start' | 'end';
  /**
   * Redraw a row only when the row object, its place, its drag state or the columns change: long
   * lists, where a drop changes two rows. The columns must then be stable (memoised).
   */
  memoRows?: boolean;
}

/** A table whose rows are put in order by dragging their grip, or with the keyboard. */
export function SortableRows<Row>({ rows, rowKey, columns, onMove, disabled = false, handleLabel = 'Drag to reorder', size = 'medium', empty, handleHeader, handleAt = 'start', memoRows = false }: SortableRowsProps<Row>) {
  const ids = rows.map(rowKey);
  const gripHead = <TableCell sx={{ width: 48 }}>{handleHeader}</TableCell>;
  return (
    <Paper sx={{ width: '100%', overflow: 'hidden' }}>
      <TableContainer>
        <Table size={size}>
          <TableHead>
            <TableRow>
              {handleAt === 'start' && gripHead}
              {columns.map((c) => (
                <TableCell key={c.id} align={c.align} sx={c.width !== undefined ? { width: c.width } : undefined}>
                  {c.label}
                </TableCell>
              ))}
              {handleAt === 'end' && gripHead}
            </TableRow>
          </TableHead>
          <TableBody>
            <SortArea ids={ids} strategy={verticalListSortingStrategy} onMove={(from, to) => onMove(moveItem(rows, from, to), from, to)}>
              {rows.length === 0 && empty ? (
                <TableRow>
                  <TableCell colSpan={columns.length + 1} align="center">
                    {empty}
                  </TableCell>
                </TableRow>
              ) : (
                rows.map((row, i) => (
                  <SortableRow key={ids[i]} id={ids[i]!} row={row} index={i} columns={columns} disabled={disabled} handleLabel={handleLabel} handleAt={handleAt} memoRow={memoRows} />
                ))
              )}
            </SortArea>
          </TableBody>
        </Table>
      </TableContainer>
    </Paper>
  );
}

const GripCell = memo(function GripCell(props: DragHandleProps) {
  return (
    <TableCell>
      <DragHandle {...props} />
    </TableCell>
  );
});

// Styles are worked out for the row being dragged only: a long list redraws every row on a move.
const DRAGGING = { bgcolor: 'action.selected' } as const;

interface RowViewProps {
  nodeRef(node: HTMLElement | null): void;
  row: unknown;
  index: number;
  columns: readonly Column<unknown>[];
  /** The drag library's translate, as CSS text. */
  moved: string | undefined;
  transition: string | undefined;
  isDragging: boolean;
  grip: DragHandleProps;
  handleAt: 'start' | 'end';
}

function RowView({ nodeRef, row, index, columns, moved, transition, isDragging, grip, handleAt }: RowViewProps) {
  const gripCell = <GripCell {...grip} />;
  return (
    <TableRow
      ref={nodeRef}
      hover
      // Inline: a style class per position would be made for every row on every move.
      style={{ transform: moved, transition, position: 'relative', zIndex: isDragging ? 1 : undefined }}
      sx={isDragging ? DRAGGING : undefined}
    >
      {handleAt === 'start' && gripCell}
      {columns.map((c) => (
        <TableCell key={c.id} align={c.align}>
          {safeNode(c.render(row, index))}
        </TableCell>
      ))}
      {handleAt === 'end' && gripCell}
    </TableRow>
  );
}

// Every item's drag state is read again on each pick-up, move and drop; the rows whose place,
// translate and content stay as they were are not drawn again. A resting row's transition is
// left as it was: it only takes effect once the row is moved, and it is drawn again then.
const MemoRowView = memo(RowView, (a, b) =>
  a.row === b.row && a.index === b.index && a.columns === b.columns && a.moved === b.moved && (a.transition === b.transition || (a.moved === undefined && b.moved === undefined)) && a.isDragging === b.isDragging &&
  a.handleAt === b.handleAt && a.nodeRef === b.nodeRef && a.grip.label === b.grip.label && a.grip.attributes === b.grip.attributes && a.grip.listeners === b.grip.listeners && a.grip.disabled === b.grip.disabled,
);

function SortableRow<Row>({ id, row, index, columns, disabled, handleLabel, handleAt, memoRow }: { id: string; row: Row; index: number; columns: readonly Column<Row>[]; disabled: boolean; handleLabel: string; handleAt: 'start' | 'end'; memoRow: boolean }) {
  const { attributes, listeners, setNodeRef, transform, transition, isDragging } = useSortable({ id, disabled });
  const View = memoRow ? MemoRowView : RowView;
  return (
    <View
      nodeRef={setNodeRef}
      row={row}
      index={index}
      columns={columns as readonly Column<unknown>[]}
      // While sorting, the rows that stay in place get a translate of 0: drawn as none.
      moved={transform && (transform.x !== 0 || transform.y !== 0) ? CSS.Translate.toString(transform) : undefined}
      transition={transition}
      isDragging={isDragging}
      grip={{ label: handleLabel, attributes, listeners, disabled }}
      handleAt={handleAt}
    />
  );
}
