import type { ReactNode } from 'react';
import { Paper, Table, TableBody, TableCell, TableContainer, TableHead, TableRow } from '@mui/material';
import { useSortable, verticalListSortingStrategy } from '@dnd-kit/sortable';
import { CSS } from '@dnd-kit/utilities';
import type { Column } from '../ui/PagedTable.tsx';
import { safeNode } from '../ui/displayText.ts';
import { moveItem } from './moveItem.ts';
import { DragHandle, SortArea } from './sortable.tsx';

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
}

/** A table whose rows are put in order by dragging their grip, or with the keyboard. */
export function SortableRows<Row>({ rows, rowKey, columns, onMove, disabled = false, handleLabel = 'Drag to reorder', size = 'medium', empty, handleHeader, handleAt = 'start' }: SortableRowsProps<Row>) {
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
                  <SortableRow key={ids[i]} id={ids[i]!} row={row} index={i} columns={columns} disabled={disabled} handleLabel={handleLabel} handleAt={handleAt} />
                ))
              )}
            </SortArea>
          </TableBody>
        </Table>
      </TableContainer>
    </Paper>
  );
}

function SortableRow<Row>({ id, row, index, columns, disabled, handleLabel, handleAt }: { id: string; row: Row; index: number; columns: readonly Column<Row>[]; disabled: boolean; handleLabel: string; handleAt: 'start' | 'end' }) {
  const { attributes, listeners, setNodeRef, transform, transition, isDragging } = useSortable({ id, disabled });
  const grip = (
    <TableCell>
      <DragHandle label={handleLabel} attributes={attributes} listeners={listeners} disabled={disabled} />
    </TableCell>
  );
  return (
    <TableRow
      ref={setNodeRef}
      hover
      // Inline: a style class per position would be made for every row on every move.
      style={{ transform: CSS.Translate.toString(transform), transition, position: 'relative', zIndex: isDragging ? 1 : undefined }}
      sx={{ bgcolor: isDragging ? 'action.selected' : undefined }}
    >
      {handleAt === 'start' && grip}
      {columns.map((c) => (
        <TableCell key={c.id} align={c.align}>
          {safeNode(c.render(row, index))}
        </TableCell>
      ))}
      {handleAt === 'end' && grip}
    </TableRow>
  );
}
