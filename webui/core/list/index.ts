export { useListController } from './useListController.ts';
export type { ListController, ListControllerOptions, ListQuery } from './useListController.ts';
export { ListPage } from './ListPage.tsx';
export type { ListPageProps, ListPageTexts, ListColumn, ListAddAction } from './ListPage.tsx';
export { readNotices, writeNotices } from './notices.ts';
export type { ReadNotices, WriteNotices } from './notices.ts';
export { runWrite } from './runWrite.ts';
export { ListTable } from './ListTable.tsx';
export type { ListTableProps } from './ListTable.tsx';
