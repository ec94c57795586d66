import { Fragment, memo, useCallback, useRef, type ReactNode } from 'react';
import {
  Paper,
  Table,
  TableBody,
  TableCell,
  TableContainer,
  TableFooter,
  TableHead,
  TablePagination,
  TableRow,
  TableSortLabel,
} from '@mui/material';
import { safeNode } from './displayText.ts';
import { EmptyTableRow, type EmptyTableRowProps } from './EmptyTableRow.tsx';
import type { SortState } from './sorting.ts';

export interface Column<Row> {
  /** Stable key of the column. */
  id: string;
  label: ReactNode;
  render(row: Row, index: number): ReactNode;
  align?: 'left' | 'center' | 'right';
  width?: number | string;
  /** The header sorts the rows by this key (with the table's `onSort`). */
  sortKey?: string;
  /**
   * With the table's `memoRows`: what the cell draws from. The cell is then redrawn only when this
   * (compared with `Object.is`) or its index changes, not on every new object of its row.
   */
  cellOf?(row: Row): unknown;
}

export interface PagedTableProps<Row> {
  columns: readonly Column<Row>[];
  rows: readonly Row[];
  rowKey(row: Row, index: number): string;
  /** Page from 0. */
  page: number;
  limit: number;
  total: number;
  pageSizes: readonly number[];
  onPageChange(page: number): void;
  onLimitChange(limit: number): void;
  /** Drawn as one row across all columns when there are no rows. */
  empty?: Omit<EmptyTableRowProps, 'colSpan'>;
  /** Some tables hide their pager while empty. */
  hidePagerWhenEmpty?: boolean;
  size?: 'small' | 'medium';
  /** The order the rows are drawn in; the headers of columns with `sortKey` show it. */
  sort?: SortState | null;
  /** A click on a sortable header; the owner sorts the rows (`sortRows`, `nextSort`). */
  onSort?(key: string): void;
  /** Draw the pager (default true); tables that show every row leave it out. */
  pager?: boolean;
  /** A row's unfolded content, drawn across all columns under it; null while folded. */
  expanded?(row: Row, index: number): ReactNode;
  /** Rows under the body (totals), drawn as given inside the table's footer. */
  footer?: ReactNode;
  /**
   * Redraw only the rows whose object or index changed (a table of live rows): the columns must
   * then be stable (memoised) and rows never changed in place. Not with `expanded`.
   */
  memoRows?: boolean;
}

export function PagedTable<Row>({
  columns,
  rows,
  rowKey,
  page,
  limit,
  total,
  pageSizes,
  onPageChange,
  onLimitChange,
  empty,
  hidePagerWhenEmpty = false,
  size = 'medium',
  sort = null,
  onSort,
  pager = true,
  expanded,
  footer,
  memoRows = false,
}: PagedTableProps<Row>) {
  const showPager = pager && !(hidePagerWhenEmpty && rows.length === 0);
  // The header and pager redraw only when what they show changes (a table of live rows redraws
  // often); they call the owner's latest handlers.
  const handlers = useRef({ onSort, onPageChange, onLimitChange });
  handlers.current = { onSort, onPageChange, onLimitChange };
  const sortBy = useCallback((key: string) => handlers.current.onSort?.(key), []);
  const toPage = useCallback((next: number) => handlers.current.onPageChange(next), []);
  const toLimit = useCallback((next: number) => handlers.current.onLimitChange(next), []);
  return (
    <Paper sx={{ width: '100%', overflow: 'hidden' }}>
      <TableContainer>
        <Table size={size}>
          <HeadRow columns={columns as readonly Column<unknown>[]} sort={sort} onSort={onSort ? sortBy : undefined} />
          <TableBody>
            {rows.length === 0 && empty ? (
              <EmptyTableRow colSpan={columns.length} {...empty} />
            ) : memoRows && !expanded ? (
              rows.map((row, i) => <MemoRow key={rowKey(row, i)} row={row} index={i} columns={columns as readonly Column<unknown>[]} />)
            ) : (
              rows.map((row, i) => {
                const unfolded = expanded?.(row, i);
                return (
                  <Fragment key={rowKey(row, i)}>
                    <TableRow hover>
                      {columns.map((c) => (
                        <TableCell key={c.id} align={c.align}>
                          {safeNode(c.render(row, i))}
                        </TableCell>
                      ))}
                    </TableRow>
                    {unfolded !== null && unfolded !== undefined && (
                      <TableRow>
                        <TableCell colSpan={columns.length}>{unfolded}</TableCell>
                      </TableRow>
                    )}
                  </Fragment>
                );
              })
            )}
          </TableBody>
          {footer && <TableFooter>{footer}</TableFooter>}
        </Table>
      </TableContainer>
      {showPager && <Pager page={page} limit={limit} total={total} pageSizes={pageSizes} onPageChange={toPage} onLimitChange={toLimit} />}
    </Paper>
  );
}

const HeadRow = memo(function HeadRow({ columns, sort, onSort }: { columns: readonly Column<unknown>[]; sort: SortState | null; onSort?(key: string): void }) {
  return (
    <TableHead>
      <TableRow>
        {columns.map((c) => (
          <TableCell
            key={c.id}
            align={c.align}
            sx={c.width !== undefined ? { width: c.width } : undefined}
            sortDirection={c.sortKey && sort?.key === c.sortKey ? sort.direction : false}
          >
            {c.sortKey && onSort ? (
              <TableSortLabel
                active={sort?.key === c.sortKey}
                direction={sort?.key === c.sortKey ? sort.direction : 'asc'}
                onClick={() => onSort(c.sortKey!)}
              >
                {c.label}
              </TableSortLabel>
            ) : (
              c.label
            )}
          </TableCell>
        ))}
      </TableRow>
    </TableHead>
  );
});

type PagerProps = Pick<PagedTableProps<unknown>, 'page' | 'limit' | 'total' | 'pageSizes' | 'onPageChange' | 'onLimitChange'>;

const Pager = memo(function Pager({ page, limit, total, pageSizes, onPageChange, onLimitChange }: PagerProps) {
  return (
    <TablePagination
      component="div"
      count={total}
      page={pageWithin(page, limit, total)}
      rowsPerPage={limit}
      rowsPerPageOptions={[...pageSizes]}
      onPageChange={(_, next) => {
        if (next !== page) onPageChange(next);
      }}
      onRowsPerPageChange={(e) => onLimitChange(Number(e.target.value))}
    />
  );
});

const MemoRow = memo(function MemoRow({ row, index, columns }: { row: unknown; index: number; columns: readonly Column<unknown>[] }) {
  return (
    <TableRow hover>
      {columns.map((c) =>
        c.cellOf ? (
          <MemoCell key={c.id} column={c} row={row} index={index} source={c.cellOf(row)} />
        ) : (
          <TableCell key={c.id} align={c.align}>
            {safeNode(c.render(row, index))}
          </TableCell>
        ),
      )}
    </TableRow>
  );
});

interface MemoCellProps {
  column: Column<unknown>;
  row: unknown;
  index: number;
  /** The column's `cellOf` of the row: all the cell draws from. */
  source: unknown;
}

const MemoCell = memo(
  function MemoCell({ column, row, index }: MemoCellProps) {
    return <TableCell align={column.align}>{safeNode(column.render(row, index))}</TableCell>;
  },
  (a, b) => a.column === b.column && a.index === b.index && Object.is(a.source, b.source),
);

// The pager refuses a page past the end (a total that shrank after a delete); show the last one.
function pageWithin(page: number, limit: number, total: number): number {
  if (limit <= 0) return 0;
  const last = Math.max(0, Math.ceil(total / limit) - 1);
  return Math.min(page, last);
}
