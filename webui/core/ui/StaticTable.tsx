import { PagedTable, type PagedTableProps } from './PagedTable.tsx';

export type StaticTableProps<Row> = Pick<PagedTableProps<Row>, 'columns' | 'rows' | 'rowKey' | 'empty' | 'size' | 'sort' | 'onSort' | 'expanded' | 'footer'>;

const none = () => undefined;

/** A table of every row at once, without a pager (step lists, regulation lists, the rows of one read). */
export function StaticTable<Row>({ rows, ...rest }: StaticTableProps<Row>) {
  return (
    <PagedTable
      {...rest}
      rows={rows}
      page={0}
      limit={Math.max(rows.length, 1)}
      total={rows.length}
      pageSizes={[]}
      onPageChange={none}
      onLimitChange={none}
      pager={false}
    />
  );
}
