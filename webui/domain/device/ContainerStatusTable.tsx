// The containers of a set-up or filling page with their live levels: the record's own columns,
// a "Status" column of level chips, and a refresh with its countdown ring, per row ("Actions") or
// for the page's one container (in the "Status" header).
import { memo, useCallback, useMemo, useRef, type ReactNode } from 'react';
import { Box, CircularProgress, IconButton, Tooltip } from '@mui/material';
import RefreshIcon from '@mui/icons-material/Refresh';
import { WaitRing, type CommandWait, type WaitKey } from '../../core/device/index.ts';
import type { EmptyTableTexts } from '../../core/ui/EmptyTableRow.tsx';
import { PagedTable, type Column } from '../../core/ui/PagedTable.tsx';
import { LevelChip, type LevelPalette } from './LevelChip.tsx';

export const REFRESH_STATUS_TEXT = 'Refresh Status';

export interface StatusRefreshButtonProps {
  onClick(): void;
  disabled?: boolean;
  /** A spinner in place of the icon. */
  loading?: boolean;
  /** Red after a failed refresh. */
  error?: boolean;
  /** Default "Refresh Status". */
  tooltip?: string;
  /** The accessible name (default the tooltip), such as "Refresh Status 3". */
  label?: string;
}

export function StatusRefreshButton({ onClick, disabled = false, loading = false, error = false, tooltip = REFRESH_STATUS_TEXT, label }: StatusRefreshButtonProps) {
  return (
    <Tooltip title={tooltip}>
      <span>
        <IconButton aria-label={label ?? tooltip} onClick={onClick} disabled={disabled} size="small" color={error ? 'error' : 'primary'}>
          {loading ? <CircularProgress size={18} color={error ? 'error' : 'primary'} /> : <RefreshIcon fontSize="small" />}
        </IconButton>
      </span>
    </Tooltip>
  );
}

// A row's refresh button redraws only when its own flags change (not when "View Details" does).
const RowRefreshButton = memo(StatusRefreshButton);

export interface RowRefresh<Row> {
  wait: CommandWait;
  waitKey(row: Row): WaitKey;
  onRefresh(row: Row): void;
  disabled(row: Row): boolean;
  loading(row: Row): boolean;
  error(row: Row): boolean;
  /** The ring's size (default 28). */
  ringSize?: number;
}

export interface HeaderRefresh extends Omit<StatusRefreshButtonProps, 'label'> {
  wait: CommandWait;
  waitKey: WaitKey;
}

export interface TablePaging {
  page: number;
  limit: number;
  total: number;
  pageSizes: readonly number[];
  onPageChange(page: number): void;
  onLimitChange(limit: number): void;
}

export interface ContainerStatusTableProps<Row> {
  /** The record's columns, drawn before "Status". */
  columns: readonly Column<Row>[];
  rows: readonly Row[];
  rowKey(row: Row, index: number): string;
  /** The word of the row's chip ("ERROR" when empty). */
  statusOf(row: Row): string;
  palette?: LevelPalette;
  loadingBlue?: boolean;
  /** The page's one container: a refresh and its ring in the "Status" header. */
  headerRefresh?: HeaderRefresh;
  /** Buttons of the "Actions" column before the row's refresh, such as "View Details". */
  actions?(row: Row): ReactNode;
  /**
   * A text naming what `actions` draws besides the row and its refresh flags (such as "a refresh
   * runs"): a row is redrawn only when its record, status, flags or this text change.
   */
  actionsKey?(row: Row): string;
  /** A refresh and its ring in each row's "Actions". */
  rowRefresh?: RowRefresh<Row>;
  empty: EmptyTableTexts;
  /** A pager; without it every row is drawn. */
  paging?: TablePaging;
  size?: 'small' | 'medium';
  /**
   * The chips take a new level at once, without their colour fade (`LevelChip`'s `fade`): for
   * tables under a stream of replies, where many fading chips would be restyled every frame.
   */
  instantLevels?: boolean;
}

/** What one row draws: a new object only when something it shows changed. */
interface ViewRow<Row> {
  row: Row;
  status: string;
  disabled: boolean;
  loading: boolean;
  error: boolean;
  actionsKey: string;
}

function sameView<Row>(a: ViewRow<Row>, b: ViewRow<Row>): boolean {
  return a.row === b.row && a.status === b.status && a.disabled === b.disabled && a.loading === b.loading && a.error === b.error && a.actionsKey === b.actionsKey;
}

export function ContainerStatusTable<Row>(props: ContainerStatusTableProps<Row>) {
  const { columns, rows, rowKey, statusOf, palette = 'level', loadingBlue = false, headerRefresh, actions, actionsKey, rowRefresh, empty, paging, size = 'small', instantLevels = false } = props;
  // The columns read the handlers from here, so they stay the same from draw to draw.
  const latest = useRef(props);
  latest.current = props;
  const hasActions = actions !== undefined;
  const hasRefresh = rowRefresh !== undefined;
  // The rings read only the wait's countdowns, which never change: a wait object that is new on
  // each draw keeps the columns, so a reply redraws only the rows it touched.
  const ownWait = rowRefresh?.wait;
  const wait = useMemo(() => ownWait, [ownWait?.countdowns]);
  const ringSize = rowRefresh?.ringSize ?? 28;

  const previous = useRef(new Map<Row, ViewRow<Row>>());
  const views = useMemo(() => {
    const next = new Map<Row, ViewRow<Row>>();
    const list = rows.map((row) => {
      const view: ViewRow<Row> = {
        row,
        status: statusOf(row),
        disabled: rowRefresh?.disabled(row) ?? false,
        loading: rowRefresh?.loading(row) ?? false,
        error: rowRefresh?.error(row) ?? false,
        actionsKey: actionsKey?.(row) ?? '',
      };
      const old = previous.current.get(row);
      const kept = old && sameView(old, view) ? old : view;
      next.set(row, kept);
      return kept;
    });
    previous.current = next;
    return list;
  }, [rows, statusOf, rowRefresh, actionsKey]);

  const all = useMemo(() => {
    // A record's cells draw from the record alone, the chip from the level alone: a change of a
    // row's flags (a refresh starts or ends) redraws its actions only.
    const own: Column<ViewRow<Row>>[] = columns.map((c) => {
      const source = c.cellOf;
      return { ...c, render: (v, i) => c.render(v.row, i), cellOf: source ? (v) => source(v.row) : (v) => v.row };
    });
    own.push({
      id: '__status',
      label: headerRefresh ? (
        <Box sx={{ display: 'flex', alignItems: 'center', gap: 1 }}>
          <span>Status</span>
          <StatusRefreshButton {...headerRefresh} />
          <WaitRing wait={headerRefresh.wait} waitKey={headerRefresh.waitKey} size={28} />
        </Box>
      ) : (
        'Status'
      ),
      render: (v) => <LevelChip level={v.status} palette={palette} loadingBlue={loadingBlue} fade={!instantLevels} />,
      cellOf: (v) => v.status,
    });
    if (hasActions || hasRefresh) {
      own.push({
        id: '__actions',
        label: 'Actions',
        render: (v) => <RowActions view={v} latest={latest} wait={wait} ringSize={ringSize} />,
      });
    }
    return own;
  }, [columns, headerRefresh, palette, loadingBlue, instantLevels, hasActions, hasRefresh, wait, ringSize]);

  return (
    <PagedTable
      columns={all}
      rows={views}
      rowKey={(v, i) => rowKey(v.row, i)}
      page={paging?.page ?? 0}
      limit={paging?.limit ?? Math.max(views.length, 1)}
      total={paging?.total ?? views.length}
      pageSizes={paging?.pageSizes ?? []}
      onPageChange={paging?.onPageChange ?? noop}
      onLimitChange={paging?.onLimitChange ?? noop}
      pager={paging !== undefined}
      empty={empty}
      size={size}
      memoRows
    />
  );
}

function noop(): void {}

interface RowActionsProps<Row> {
  view: ViewRow<Row>;
  latest: { current: ContainerStatusTableProps<Row> };
  wait: CommandWait | undefined;
  ringSize: number;
}

// A reply that changes only a row's level redraws its chip, not its buttons.
const RowActions = memo(
  function RowActions<Row>({ view, latest, wait, ringSize }: RowActionsProps<Row>) {
    const { actions: draw, rowRefresh: refresh } = latest.current;
    const key = refresh?.waitKey(view.row);
    const row = view.row;
    const onRefresh = useCallback(() => latest.current.rowRefresh?.onRefresh(row), [latest, row]);
    return (
      <Box sx={{ display: 'flex', alignItems: 'center', gap: 1, whiteSpace: 'nowrap' }}>
        {draw?.(view.row)}
        {refresh && wait && key !== undefined && (
          <>
            <RowRefreshButton
              onClick={onRefresh}
              disabled={view.disabled}
              loading={view.loading}
              error={view.error}
              label={`${REFRESH_STATUS_TEXT} ${String(key)}`}
            />
            <WaitRing wait={wait} waitKey={key} size={ringSize} />
          </>
        )}
      </Box>
    );
  },
  (a, b) =>
    a.wait === b.wait &&
    a.ringSize === b.ringSize &&
    a.view.row === b.view.row &&
    a.view.disabled === b.view.disabled &&
    a.view.loading === b.view.loading &&
    a.view.error === b.view.error &&
    a.view.actionsKey === b.view.actionsKey,
) as <Row>(props: RowActionsProps<Row>) => ReactNode;
