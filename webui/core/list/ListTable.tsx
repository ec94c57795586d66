import { PagedTable, type Column } from '../ui/PagedTable.tsx';
import type { EmptyTableRowProps } from '../ui/EmptyTableRow.tsx';
import type { ListController } from './useListController.ts';

export interface ListTableProps<Row> {
  list: ListController<Row>;
  columns: readonly Column<Row>[];
  rowKey(row: Row): string;
  empty?: Omit<EmptyTableRowProps, 'colSpan' | 'keyword'>;
  hidePagerWhenEmpty?: boolean;
  size?: 'small' | 'medium';
}

/** A controller's paged table alone: the tabs of detail screens and the pickers. */
export function ListTable<Row>({ list, columns, rowKey, empty, hidePagerWhenEmpty, size }: ListTableProps<Row>) {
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
    />
  );
}
