import { Fragment, type ReactNode } from 'react';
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
}: PagedTableProps<Row>) {
  const showPager = pager && !(hidePagerWhenEmpty && rows.length === 0);
  return (
    <Paper sx={{ width: '100%', overflow: 'hidden' }}>
      <TableContainer>
        <Table size={size}>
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
          <TableBody>
            {rows.length === 0 && empty ? (
              <EmptyTableRow colSpan={columns.length} {...empty} />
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
      {showPager && (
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
      )}
    </Paper>
  );
}

// The pager refuses a page past the end (a total that shrank after a delete); show the last one.
function pageWithin(page: number, limit: number, total: number): number {
  if (limit <= 0) return 0;
  const last = Math.max(0, Math.ceil(total / limit) - 1);
  return Math.min(page, last);
}
