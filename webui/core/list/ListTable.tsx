import { PagedTable, type Column, type PagedTableProps } from '../ui/PagedTable.tsx';
import type { EmptyTableRowProps } from '../ui/EmptyTableRow.tsx';
import type { ListController } from './useListController.ts';

export interface ListTableProps<Row> {
  list: ListController<Row>;
  columns: readonly Column<Row>[];
  rowKey(row: Row, index: number): string;
  empty?: Omit<EmptyTableRowProps, 'colSpan' | 'keyword'>;
  hidePagerWhenEmpty?: boolean;
  size?: 'small' | 'medium';
  /** Draw the pager (default true). */
  pager?: boolean;
  /** A row's unfolded content under it; null while folded. */
  expanded?: PagedTableProps<Row>['expanded'];
}

/** A controller's paged table alone: the tabs of detail screens and the pickers. */
export function ListTable<Row>({ list, columns, rowKey, empty, hidePagerWhenEmpty, size, pager, expanded }: ListTableProps<Row>) {
  return (
    <PagedTable
      columns={columns}
      rows={list.rows}
      rowKey={rowKey}
      page={list.page}
      limit={list.limit}
      total={list.total}
      pageSizes={list.pageSizes}
      onPageChange={list.setPage}
      onLimitChange={list.setLimit}
      empty={empty && { ...empty, keyword: list.shownKeyword }}
      hidePagerWhenEmpty={hidePagerWhenEmpty}
      size={size}
      pager={pager}
      expanded={expanded}
    />
  );
}
