// A paged list to pick from, in a dialog: search (upper-cased as typed, Enter), "Reset", the
// table, then either a choose button per row or check boxes whose selection is kept across pages.
import type { ReactNode } from 'react';
import type { AxiosResponse } from 'axios';
import { Box, Button, Checkbox, Dialog, DialogActions, DialogContent, DialogTitle, Typography } from '@mui/material';
import type { ListColumn } from '../list/ListPage.tsx';
import { ListTable } from '../list/ListTable.tsx';
import { useTicks } from '../list/ticks.ts';
import { useListController, type ListController, type ListQuery } from '../list/useListController.ts';
import type { ReadNotices } from '../notices/texts.ts';
import type { ListEnvelope, ListShape } from '../services/envelope.ts';
import type { EmptyTableTexts } from '../ui/EmptyTableRow.tsx';
import { ModalSpinner } from '../ui/ModalSpinner.tsx';
import { SearchRow } from '../ui/search.tsx';

export interface PickListChoose<Row> {
  /** The row button, such as "Choose". */
  label?: string;
  /** The column's heading (none by default), such as "Action". */
  header?: string;
  onChoose(row: Row): void;
  /** Rows whose button is drawn highlighted (a module already in the sequence). */
  highlight?(row: Row): boolean;
}

export interface PickListCheck<Row> {
  /** The rows chosen when the dialog opens. */
  initial?: readonly Row[];
  /** The confirming button, such as "Add Selected". */
  label: string;
  onConfirm(rows: Row[]): void;
}

export interface PickListDialogProps<Row> {
  open: boolean;
  title: string;
  /** The read of each page; not needed with `list`. */
  load?(query: ListQuery): Promise<AxiosResponse<ListEnvelope<Row>>>;
  /** The read's notices; not needed with `list`. */
  notices?: ReadNotices;
  shape?: ListShape;
  columns: readonly ListColumn<Row>[];
  rowKey(row: Row): string;
  searchPlaceholder: string;
  /** Default 5, 10 and 25. */
  pageSizes?: readonly number[];
  upperCaseSearch?: boolean;
  empty?: EmptyTableTexts;
  spinnerTitle?: string;
  /** A choose column (one row picked, the dialog's owner closes it)... */
  choose?: PickListChoose<Row>;
  /** ...or check boxes with a selection kept across pages. */
  check?: PickListCheck<Row>;
  onCancel(): void;
  cancelLabel?: string;
  resetLabel?: string;
  /** A line under the title. */
  subtitle?: string;
  /** A heading over the search field. */
  searchLabel?: string;
  /** The starting size when it is not the first of `pageSizes`. */
  initialLimit?: number;
  /** Hide the pager while the table is empty. */
  hidePagerWhenEmpty?: boolean;
  /** The rows of a read the table lists (a picker that hides some); the pager keeps the service's count. */
  shownRows?(rows: Row[]): Row[];
  /**
   * A list the owner holds and reads (its search, page and notices kept between openings): the
   * dialog draws it and reads nothing on opening; `load`, `notices` and the paging options are then unused.
   */
  list?: ListController<Row>;
  /** Left of the buttons, such as a count of what was chosen (or drawn from the list shown, such as "5 of 12 solvents shown"). */
  footer?: ReactNode | ((list: ListController<Row>) => ReactNode);
  /** Above the search field, such as what the pick is for. */
  intro?: ReactNode;
  /** A closing button after "Cancel", such as "Done". */
  done?: { label: string; onDone(): void };
  /** The search button's text (default "SEARCH"). */
  searchButtonLabel?: string;
}

/** Reads its first page each time it opens. */
export function PickListDialog<Row>(props: PickListDialogProps<Row>) {
  return (
    <Dialog open={props.open} onClose={props.onCancel} maxWidth="md" fullWidth>
      {props.open && <PickListBody {...props} />}
    </Dialog>
  );
}

const FIVES = [5, 10, 25];
const noRead = () => Promise.reject(new Error('the pick list has no read'));

function PickListBody<Row>({
  title,
  load,
  notices,
  shape,
  columns,
  rowKey,
  searchPlaceholder,
  pageSizes = FIVES,
  upperCaseSearch = true,
  empty = { title: 'No data found' },
  spinnerTitle = 'Loading...',
  choose,
  check,
  onCancel,
  cancelLabel = 'Cancel',
  resetLabel = 'Reset',
  subtitle,
  searchLabel,
  initialLimit,
  hidePagerWhenEmpty,
  shownRows,
  list: held,
  footer,
  done,
  intro,
  searchButtonLabel,
}: PickListDialogProps<Row>) {
  const own = useListController<Row>({ load: load ?? noRead, notices: notices ?? {}, shape, pageSizes, initialLimit, shownRows, autoLoad: held === undefined });
  const list = held ?? own;
  const ticks = useTicks<Row>(rowKey, check?.initial);

  const shown: ListColumn<Row>[] = [...columns];
  if (check) {
    shown.unshift({
      id: '__check',
      label: '',
      width: 48,
      render: (row) => (
        <Checkbox
          checked={ticks.has(row)}
          onChange={() => ticks.toggle(row)}
          slotProps={{ input: { 'aria-label': `Select ${rowKey(row)}` } }}
        />
      ),
    });
  }
  if (choose) {
    shown.push({
      id: '__choose',
      label: choose.header ?? '',
      align: 'right',
      render: (row) => (
        <Button size="small" variant="contained" color={choose.highlight?.(row) ? 'success' : 'primary'} onClick={() => choose.onChoose(row)}>
          {choose.label ?? 'Choose'}
        </Button>
      ),
    });
  }

  return (
    <>
      <DialogTitle>
        {title}
        {subtitle && (
          <Typography variant="body2" color="text.secondary">
            {subtitle}
          </Typography>
        )}
      </DialogTitle>
      <DialogContent>
        {intro && <Box sx={{ mb: 2 }}>{intro}</Box>}
        {searchLabel && (
          <Typography variant="subtitle2" sx={{ mb: 1 }}>
            {searchLabel}
          </Typography>
        )}
        <SearchRow
          value={list.keyword}
          onChange={list.setKeyword}
          onSearch={list.search}
          onReset={list.resetSearch}
          placeholder={searchPlaceholder}
          upperCase={upperCaseSearch}
          resetLabel={resetLabel}
          searchLabel={searchButtonLabel}
        />
        {/* A search that found nothing offers its clear button (`empty.clearLabel`). */}
        <ListTable list={list} columns={shown} rowKey={rowKey} empty={{ ...empty, onClear: list.resetSearch }} size="small" hidePagerWhenEmpty={hidePagerWhenEmpty} />
      </DialogContent>
      <DialogActions>
        {footer && <Box sx={{ flexGrow: 1, pl: 2 }}>{typeof footer === 'function' ? footer(list) : footer}</Box>}
        <Button onClick={onCancel}>{cancelLabel}</Button>
        {done && (
          <Button variant="contained" onClick={done.onDone}>
            {done.label}
          </Button>
        )}
        {check && (
          <Button variant="contained" onClick={() => check.onConfirm(ticks.rows)}>
            {check.label}
          </Button>
        )}
      </DialogActions>
      <ModalSpinner open={list.loading} title={spinnerTitle} />
    </>
  );
}
