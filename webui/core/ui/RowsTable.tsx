import { memo, type ReactNode } from 'react';
import { Table, TableBody, TableCell, TableContainer, TableHead, TableRow } from '@mui/material';
import { alpha } from '@mui/material/styles';
import { safeNode } from './displayText.ts';
import type { Column } from './PagedTable.tsx';
import { useRowWindow } from './rowWindow.ts';

export type RowTone = 'error' | 'warning' | 'success' | 'info';

export interface RowsTableProps<Row> {
  columns: readonly Column<Row>[];
  rows: readonly Row[];
  rowKey(row: Row, index: number): string;
  /** The table's accessible name. */
  label?: string;
  /** Shades a row by what it says (a short container, a wrong column). */
  rowTone?(row: Row, index: number): RowTone | undefined;
  /** Drawn as one full-width cell when there are no rows. */
  empty?: ReactNode;
  /** Scrolls the rows within this height (px) under a fixed header. */
  maxHeight?: number;
  /**
   * Redraw only the rows that changed (a new row object, index or tone): long tables whose moves
   * touch two rows. The columns must then be stable (memoised) and rows never changed in place.
   */
  memoRows?: boolean;
  /** Column widths from the columns alone (`table-layout: fixed`): a changed row does not lay out every other one. */
  fixedLayout?: boolean;
  /**
   * Draw only the rows scrolled into view (with `maxHeight`), each this many pixels high: a list
   * of a thousand rows then costs what a page of them does. The rows must fit that height.
   */
  windowRowHeight?: number;
}

/** Rows drawn beyond the visible ones on each side, so a quick scroll shows no gap. */
const OVERSCAN = 8;

/** A small table of every row it is given, without paging: the detail tables of dialogs and cards. */
export function RowsTable<Row>({ columns, rows, rowKey, label, rowTone, empty, maxHeight, memoRows = false, fixedLayout = false, windowRowHeight }: RowsTableProps<Row>) {
  const windowed = windowRowHeight !== undefined && maxHeight !== undefined && windowRowHeight > 0;
  const view = useRowWindow<HTMLDivElement>(rows.length, windowRowHeight ?? 0, OVERSCAN);
  const first = windowed ? view.window.start : 0;
  const last = windowed ? view.window.end : rows.length;
  const Drawn = memoRows ? MemoBodyRow : BodyRow;
  return (
    <TableContainer ref={windowed ? view.ref : undefined} sx={maxHeight !== undefined ? { maxHeight } : undefined} onScroll={windowed ? view.onScroll : undefined}>
      <Table size="small" aria-label={label} stickyHeader={maxHeight !== undefined} sx={fixedLayout ? { tableLayout: 'fixed' } : undefined}>
        <TableHead>
          <TableRow>
            {columns.map((c) => (
              <TableCell key={c.id} align={c.align} sx={{ fontWeight: 700, ...(c.width !== undefined ? { width: c.width } : {}) }}>
                {c.label}
              </TableCell>
            ))}
          </TableRow>
        </TableHead>
        <TableBody>
          {rows.length === 0 && empty !== undefined ? (
            <TableRow>
              <TableCell colSpan={columns.length} align="center">
                {empty}
              </TableCell>
            </TableRow>
          ) : (
            <>
              {view.window.before > 0 && windowed && <TableRow aria-hidden style={{ height: view.window.before }} />}
              {rows.slice(first, last).map((row, k) => {
                const i = first + k;
                return <Drawn key={rowKey(row, i)} row={row} index={i} columns={columns as readonly Column<unknown>[]} tone={rowTone?.(row, i)} height={windowed ? windowRowHeight : undefined} />;
              })}
              {view.window.after > 0 && windowed && <TableRow aria-hidden style={{ height: view.window.after }} />}
            </>
          )}
        </TableBody>
      </Table>
    </TableContainer>
  );
}

interface BodyRowProps {
  row: unknown;
  index: number;
  columns: readonly Column<unknown>[];
  tone: RowTone | undefined;
  height?: number;
}

function BodyRow({ row, index, columns, tone, height }: BodyRowProps) {
  return (
    <TableRow data-tone={tone} style={height !== undefined ? { height } : undefined} sx={tone ? { '& > .MuiTableCell-root': { bgcolor: (t) => alpha(t.palette[tone].main, 0.1) } } : undefined}>
      {columns.map((c) => (
        <TableCell key={c.id} align={c.align}>
          {safeNode(c.render(row, index))}
        </TableCell>
      ))}
    </TableRow>
  );
}

const MemoBodyRow = memo(BodyRow);
