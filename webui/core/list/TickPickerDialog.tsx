// A paged pick list with tick boxes, drawn over a list controller its owner holds (so the search
// text, page and notices are the screen's own) and a tick selection that keeps the order of
// ticking across pages and across openings.
import type { ReactNode } from 'react';
import { Box, Button, Checkbox, Dialog, DialogActions, DialogContent, DialogTitle, Typography } from '@mui/material';
import type { EmptyTableTexts } from '../ui/EmptyTableRow.tsx';
import type { Column } from '../ui/PagedTable.tsx';
import { SearchRow } from '../ui/search.tsx';
import { ListTable } from './ListTable.tsx';
import type { TicksController } from './ticks.ts';
import type { ListController } from './useListController.ts';

export interface TickPickerTexts {
  title: string;
  subtitle?: ReactNode;
  /** Heading of the search box, such as "Search Process Types". */
  searchTitle?: string;
  searchPlaceholder: string;
  searchLabel?: string;
  resetLabel?: string;
  /** The tick column's heading (default "Select"). */
  selectLabel?: string;
  empty: EmptyTableTexts;
  /** The footer's count, such as "2 item(s) selected"; none when absent. */
  count?(n: number): string;
  /** The confirming button, such as "Add Selected (2)". */
  confirm(n: number): string;
  cancel?: string;
}

export interface TickPickerDialogProps<Row> {
  open: boolean;
  list: ListController<Row>;
  ticks: TicksController<Row>;
  columns: readonly Column<Row>[];
  rowKey(row: Row): string;
  texts: TickPickerTexts;
  /** Upper-case the search text as typed (default true). */
  upperCaseSearch?: boolean;
  /** The confirming button works with nothing ticked (a choice that may become empty). */
  allowNone?: boolean;
  hidePagerWhenEmpty?: boolean;
  /** Whether the confirmation is under way (locks the buttons). */
  busy?: boolean;
  /** The tick column comes first (default last). */
  tickFirst?: boolean;
  onConfirm(rows: Row[]): void;
  onCancel(): void;
  /** A click beside the dialog or Escape; default `onCancel`. */
  onDismiss?(): void;
}

export function TickPickerDialog<Row>({
  open,
  list,
  ticks,
  columns,
  rowKey,
  texts,
  upperCaseSearch = true,
  allowNone = false,
  hidePagerWhenEmpty,
  busy = false,
  tickFirst = false,
  onConfirm,
  onCancel,
  onDismiss,
}: TickPickerDialogProps<Row>) {
  const n = ticks.rows.length;
  const tick: Column<Row> = {
    id: '__tick',
    label: texts.selectLabel ?? 'Select',
    align: 'center',
    width: 80,
    render: (row) => (
      <Checkbox checked={ticks.has(row)} onChange={() => ticks.toggle(row)} slotProps={{ input: { 'aria-label': `Select ${rowKey(row)}` } }} />
    ),
  };
  const shown: Column<Row>[] = tickFirst ? [tick, ...columns] : [...columns, tick];
  return (
    <Dialog open={open} onClose={busy ? undefined : (onDismiss ?? onCancel)} maxWidth="md" fullWidth>
      <DialogTitle>
        {texts.title}
        {texts.subtitle && (
          <Typography variant="body2" color="text.secondary">
            {texts.subtitle}
          </Typography>
        )}
      </DialogTitle>
      <DialogContent>
        {texts.searchTitle && (
          <Typography variant="subtitle2" sx={{ mb: 1 }}>
            {texts.searchTitle}
          </Typography>
        )}
        <SearchRow
          value={list.keyword}
          onChange={list.setKeyword}
          onSearch={list.search}
          onReset={list.resetSearch}
          placeholder={texts.searchPlaceholder}
          upperCase={upperCaseSearch}
          searchLabel={texts.searchLabel ?? 'Search'}
          resetLabel={texts.resetLabel ?? 'Reset'}
        />
        <ListTable list={list} columns={shown} rowKey={rowKey} empty={texts.empty} hidePagerWhenEmpty={hidePagerWhenEmpty} size="small" />
      </DialogContent>
      <DialogActions>
        {texts.count && (
          <Box sx={{ flexGrow: 1, pl: 2 }}>
            <Typography variant="body2">{texts.count(n)}</Typography>
          </Box>
        )}
        <Button onClick={onCancel} disabled={busy}>
          {texts.cancel ?? 'Cancel'}
        </Button>
        <Button variant="contained" onClick={() => onConfirm(ticks.rows)} disabled={busy || (!allowNone && n === 0)}>
          {texts.confirm(n)}
        </Button>
      </DialogActions>
    </Dialog>
  );
}
