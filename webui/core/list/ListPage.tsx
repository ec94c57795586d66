import type { ReactNode } from 'react';
import { Box, Button, Stack, Tooltip, Typography } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import { hasAccess } from '../access/hasAccess.ts';
import type { PermissionId } from '../access/permissions.ts';
import { usePageGuard } from '../access/usePageGuard.ts';
import { ConfirmDialog, type ConfirmController } from '../ui/confirm.tsx';
import type { EmptyTableTexts } from '../ui/EmptyTableRow.tsx';
import { ModalSpinner } from '../ui/ModalSpinner.tsx';
import type { Column } from '../ui/PagedTable.tsx';
import { PageHeader } from '../ui/PageHeader.tsx';
import { showingText } from '../ui/paging.ts';
import { SearchRow } from '../ui/search.tsx';
import { ListTable } from './ListTable.tsx';
import type { ListController } from './useListController.ts';

export interface ListColumn<Row> extends Column<Row> {
  /** Shown only to users holding this id (the actions column of most lists). */
  access?: PermissionId;
}

export interface ListPageTexts {
  title: string;
  description: string;
  searchPlaceholder: string;
  /** The search button, "SEARCH" unless the screen names it otherwise. */
  searchLabel?: string;
  /** A text button of this name in place of the "Reset Search" icon (the older screens' "RESET"). */
  resetButton?: string;
  /** "companies" in "Showing 10 of 42 companies". */
  plural: string;
  spinnerTitle: string;
  spinnerMessage?: string;
  empty: Omit<EmptyTableTexts, 'addLabel'>;
}

export interface ListAddAction {
  /** Such as "Add New Company". */
  label: string;
  /** Such as "Add First Company", in the empty table. */
  firstLabel?: string;
  access?: PermissionId;
  /** Shown over the add button. */
  tooltip?: string;
  onAdd(): void;
}

export interface ListPageProps<Row> {
  list: ListController<Row>;
  texts: ListPageTexts;
  columns: readonly ListColumn<Row>[];
  /** The row's key; `index` is its place on the page (a table whose rows are drawn again in place). */
  rowKey(row: Row, index: number): string;
  /** The page's VIEW_ id; the page leaves for /403 without it. */
  guard?: PermissionId;
  add?: ListAddAction;
  /** Upper-case the search text as typed (default true). */
  upperCaseSearch?: boolean;
  headerActions?: ReactNode;
  /** Dialogs and modals of the screen. */
  children?: ReactNode;
  /** Confirmations the page draws (such as `useDeleteConfirm(...).confirm`). */
  confirms?: readonly ConfirmController[];
  /** Drawn instead of the plain header (a back button, chips, breadcrumbs). */
  header?: ReactNode;
  /** Between the "Showing" line and the table, such as a selection bar. */
  aboveTable?: ReactNode;
  /** More buttons of the search row, before the add button (each checks its own permission). */
  searchActions?: ReactNode;
  /** Draw the "Showing x of y" line (default true). */
  showing?: boolean;
  /** False for a list its service cannot search: no search field, the buttons stay. */
  searchable?: boolean;
}

/** A list screen drawn from its declaration and its controller. */
export function ListPage<Row>(props: ListPageProps<Row>) {
  if (props.guard) return <GuardedListPage {...props} guard={props.guard} />;
  return <ListPageView {...props} />;
}

function GuardedListPage<Row>(props: ListPageProps<Row> & { guard: PermissionId }) {
  const granted = usePageGuard(props.guard);
  return granted ? <ListPageView {...props} /> : null;
}

function ListPageView<Row>({
  list,
  texts,
  columns,
  rowKey,
  add,
  upperCaseSearch = true,
  headerActions,
  children,
  confirms = [],
  header,
  aboveTable,
  searchActions,
  showing = true,
  searchable = true,
}: ListPageProps<Row>) {
  const shownColumns = columns.filter((c) => !c.access || hasAccess(c.access));
  const canAdd = add !== undefined && (!add.access || hasAccess(add.access));
  return (
    <Box>
      {header ?? <PageHeader title={texts.title} description={texts.description} actions={headerActions} />}
      {!searchable ? (
        (searchActions || canAdd) && (
          <Stack direction="row" spacing={1} sx={{ justifyContent: 'flex-end', mb: 2 }}>
            {searchActions}
            {canAdd && <AddButton add={add} />}
          </Stack>
        )
      ) : (
      <SearchRow
        value={list.keyword}
        onChange={list.setKeyword}
        onSearch={list.search}
        onEnter={list.enterSearch}
        onReset={list.resetSearch}
        placeholder={texts.searchPlaceholder}
        searchLabel={texts.searchLabel}
        resetLabel={texts.resetButton}
        resetAsButton={texts.resetButton !== undefined}
        upperCase={upperCaseSearch}
        actions={
          (searchActions || canAdd) && (
            <>
              {searchActions}
              {canAdd && <AddButton add={add} />}
            </>
          )
        }
      />
      )}
      {showing && (
        <Typography variant="body2" color="text.secondary" sx={{ mb: 1 }}>
          {showingText(list.rows.length, list.total, texts.plural)}
        </Typography>
      )}
      {aboveTable}
      <ListTable
        list={list}
        columns={shownColumns}
        rowKey={rowKey}
        empty={{
          ...texts.empty,
          addLabel: canAdd ? add.firstLabel : undefined,
          onAdd: canAdd ? add.onAdd : undefined,
        }}
      />
      <ModalSpinner open={list.loading || list.saving} title={texts.spinnerTitle} message={texts.spinnerMessage} />
      {children}
      {confirms.map((c, i) => (
        <ConfirmDialog key={i} controller={c} />
      ))}
    </Box>
  );
}

function AddButton({ add }: { add: ListAddAction }) {
  const button = (
    <Button variant="contained" startIcon={<AddIcon />} onClick={add.onAdd}>
      {add.label}
    </Button>
  );
  // The tooltip sits on a wrapper, so the button keeps its own name.
  return add.tooltip ? (
    <Tooltip title={add.tooltip}>
      <span>{button}</span>
    </Tooltip>
  ) : (
    button
  );
}
