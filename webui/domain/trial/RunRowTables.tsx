// Tables of run rows on the live screens (the module trial monitor, the live analysis view). Rows
// keep their identity when an event leaves them alone, so a memoised line redraws only the rows an
// event changed.
import { Fragment, memo, useLayoutEffect, useRef, type ReactNode, type RefObject } from 'react';
import { Chip, IconButton, Paper, Table, TableCell, TableContainer, TableHead, TableRow, Tooltip, Typography } from '@mui/material';
import { alpha, type Theme } from '@mui/material/styles';
import TuneIcon from '@mui/icons-material/Tune';
import { cell, monitorTime, paramsForDisplay, stepNo } from '../../core/events/format.ts';
import { monitorStatusClass, trialScreenStatusClass, type StatusClass } from '../../core/events/status.ts';
import type { RunRow } from '../../core/events/types.ts';
import { LiveCell, LiveRow, LiveTableBody } from '../../core/ui/LiveTableBody.tsx';
import { useRowWindow } from '../../core/ui/rowWindow.ts';

/** Parameters as key and value lines, as the JSON text, or as key and value pairs on one line. */
export type ParamsMode = 'parsed' | 'raw' | 'inline';

// Parsed once per parameter text: row updates leave a row's parameters alone.
export const ParamsCell = memo(function ParamsCell({ raw, mode }: { raw: string | undefined; mode: ParamsMode }) {
  if (mode === 'raw') return <>{cell(raw)}</>;
  const view = paramsForDisplay(raw);
  if (view.kind === 'empty') return <>-</>;
  if (view.kind === 'invalid') return <>Invalid JSON</>;
  if (mode === 'inline') {
    return (
      <>
        {view.entries.map(([k, v], i) => (
          <Fragment key={k}>
            {i > 0 && ', '}
            <strong>{k}</strong>: {v}
          </Fragment>
        ))}
      </>
    );
  }
  return (
    <>
      {view.entries.map(([k, v]) => (
        <div key={k}>
          <strong>{k}</strong>: {v}
        </div>
      ))}
    </>
  );
});

export const StatusChip = memo(function StatusChip({ status, colour }: { status: string | undefined; colour: StatusClass }) {
  return <Chip size="small" label={cell(status)} color={colour} />;
});

/** "step.sub", or "-" for a row with neither. */
export function stepCell(r: Partial<RunRow>): string {
  const none = (v: unknown) => v === undefined || v === null || v === '';
  return none(r.step_no) && none(r.sub_step_no) ? '-' : stepNo(r.step_no, r.sub_step_no);
}

const BASE_HEAD = ['Header ID', 'Step No', 'Component Type', 'Sub Component Type', 'Text in Print', 'Instruction Params', 'Arduino MAC'];

function baseCells(r: RunRow, params: ParamsMode): ReactNode[] {
  return [
    cell(r.header_id),
    stepCell(r),
    cell(r.component_type_name),
    cell(r.sub_component_type_name),
    cell(r.text_in_print),
    <ParamsCell raw={r.instruction_params} mode={params} />,
    cell(r.arduino_mac),
  ];
}

export type RunTableKind =
  /** A module's rows: status by the monitors' classes, loops, times, optional "Action". */
  | 'module'
  /** The live analysis view: as 'module', status by the trial screens' classes ("PAUSED" neutral). */
  | 'analysis'
  /** The "ON GOING INSTRUCTION" tab: status always in the warning colour. */
  | 'ongoing'
  /** The factory tree's on-going resume rows: no loops, "PAUSED" neutral. */
  | 'resume'
  /** The resume dialog's tables: raw parameters, no status. */
  | 'plain';

function headOf(kind: RunTableKind, withAction: boolean): string[] {
  if (kind === 'plain') return BASE_HEAD;
  if (kind === 'resume') return [...BASE_HEAD, 'Status', 'Start At', 'Finish At'];
  const head = [...BASE_HEAD, 'Status', 'Finish Loop', 'Target Loop', 'Start At', 'Finish At'];
  return withAction ? [...head, 'Action'] : head;
}

interface LineProps {
  row: RunRow;
  kind: RunTableKind;
  params: ParamsMode;
  action?: ActionCell;
}

export interface ActionCell {
  /** Absent while the regulation dialog is not there: the button shows disabled. */
  onOpen?: (row: RunRow) => void;
}

// The highlighted "Finish Loop" value, styled once by the table rather than per cell.
const TABLE_SX = {
  '& [data-changed="true"]': { bgcolor: (t: Theme) => alpha(t.palette.warning.main, 0.2), fontWeight: 600, px: 1, py: 0.5, borderRadius: 1 },
} as const;

/** The row's "Action" button; it opens the row as it is when clicked, so row updates leave it alone. */
const ActionButton = memo(function ActionButton({ open, rowRef }: { open?: (row: RunRow) => void; rowRef: RefObject<RunRow> }) {
  return (
    <Tooltip title="Action">
      <span>
        <IconButton size="small" aria-label="Action" disabled={!open} onClick={open ? () => open(rowRef.current) : undefined}>
          <TuneIcon fontSize="small" />
        </IconButton>
      </span>
    </Tooltip>
  );
});

const RunLine = memo(function RunLine({ row, kind, params, action }: LineProps) {
  const rowRef = useRef(row);
  useLayoutEffect(() => {
    rowRef.current = row;
  });
  const cells = baseCells(row, kind === 'plain' ? 'raw' : params);
  if (kind !== 'plain') {
    const colour: StatusClass =
      kind === 'ongoing'
        ? 'warning'
        : kind === 'resume' || kind === 'analysis'
          ? trialScreenStatusClass(row.instruction_status)
          : monitorStatusClass(row.instruction_status);
    cells.push(<StatusChip status={row.instruction_status} colour={colour} />);
  }
  if (kind === 'module' || kind === 'ongoing' || kind === 'analysis') {
    cells.push(<span data-changed={row.isChanged ? 'true' : undefined}>{cell(row.finished_loop)}</span>, cell(row.loop));
  }
  if (kind !== 'plain') cells.push(monitorTime(row.start_at), monitorTime(row.finish_at));
  if (action) cells.push(<ActionButton open={action.onOpen} rowRef={rowRef} />);
  return (
    <LiveRow data-header-id={row.header_id}>
      {cells.map((c, i) => (
        <LiveCell key={i}>{c}</LiveCell>
      ))}
    </LiveRow>
  );
});

export interface RunTableProps {
  rows: readonly RunRow[];
  kind: RunTableKind;
  params?: ParamsMode;
  action?: ActionCell;
  /** Title and line of the empty table. */
  empty: { title: string; line?: string };
  label?: string;
  /**
   * A long list (more than `WINDOW_FROM` rows) scrolls inside the table and draws only the rows
   * in and near the view, one line each: a live table of thousands of rows stays fast to redraw.
   */
  windowed?: boolean;
}

export const WINDOW_FROM = 150;
const WINDOW_ROW_PX = 41;
const WINDOW_HEIGHT_PX = 640;
const COLUMN_PX: Readonly<Record<string, number>> = {
  'Header ID': 320,
  'Step No': 80,
  'Component Type': 170,
  'Sub Component Type': 180,
  'Text in Print': 180,
  'Instruction Params': 260,
  'Arduino MAC': 160,
  Status: 170,
  'Finish Loop': 100,
  'Target Loop': 100,
  'Start At': 170,
  'Finish At': 170,
  Action: 80,
};
const WINDOW_SX = {
  tableLayout: 'fixed',
  '& td.live-cell': { whiteSpace: 'nowrap', overflow: 'hidden', textOverflow: 'ellipsis', height: WINDOW_ROW_PX, py: 0, boxSizing: 'border-box' },
} as const;

export function rowKey(r: RunRow, i: number): string {
  return r.id !== undefined && r.id !== null && r.id !== '' ? String(r.id) : `#${i}`;
}

const Head = memo(function Head({ kind, withAction }: { kind: RunTableKind; withAction: boolean }) {
  return (
    <TableHead>
      <TableRow>
        {headOf(kind, withAction).map((h) => (
          <TableCell key={h}>{h}</TableCell>
        ))}
      </TableRow>
    </TableHead>
  );
});

export function RunTable(props: RunTableProps) {
  if (props.windowed && props.rows.length > WINDOW_FROM) return <WindowedRunTable {...props} />;
  return <FullRunTable {...props} />;
}

function WindowedRunTable({ rows, kind, params = 'parsed', action, label }: RunTableProps) {
  const head = headOf(kind, action !== undefined);
  const view = useRowWindow<HTMLDivElement>(rows.length, WINDOW_ROW_PX);
  const body = useRef<HTMLTableSectionElement>(null);
  const { setRowHeight } = view;
  // The window's arithmetic takes the height the rows really have.
  useLayoutEffect(() => {
    const line = body.current?.querySelector('tr.live-row');
    if (line) setRowHeight(line.getBoundingClientRect().height);
  });
  const { start, end, before, after } = view.window;
  const lineParams = params === 'parsed' ? 'inline' : params;
  const width = head.reduce((sum, h) => sum + (COLUMN_PX[h] ?? 140), 0);
  return (
    <TableContainer component={Paper} variant="outlined" ref={view.ref} onScroll={view.onScroll} sx={{ maxHeight: WINDOW_HEIGHT_PX }}>
      <Table size="small" aria-label={label} aria-rowcount={rows.length + 1} stickyHeader sx={{ ...TABLE_SX, ...WINDOW_SX, minWidth: width }}>
        <colgroup>
          {head.map((h) => (
            <col key={h} style={{ width: COLUMN_PX[h] ?? 140 }} />
          ))}
        </colgroup>
        <Head kind={kind} withAction={action !== undefined} />
        <LiveTableBody ref={body}>
          {before > 0 && <tr aria-hidden style={{ height: before }} />}
          {rows.slice(start, end).map((r, i) => (
            <RunLine key={rowKey(r, start + i)} row={r} kind={kind} params={lineParams} action={action} />
          ))}
          {after > 0 && <tr aria-hidden style={{ height: after }} />}
        </LiveTableBody>
      </Table>
    </TableContainer>
  );
}

function FullRunTable({ rows, kind, params = 'parsed', action, empty, label }: RunTableProps) {
  const head = headOf(kind, action !== undefined);
  return (
    <TableContainer component={Paper} variant="outlined">
      <Table size="small" aria-label={label} sx={TABLE_SX}>
        <Head kind={kind} withAction={action !== undefined} />
        <LiveTableBody>
          {rows.length === 0 ? (
            <TableRow>
              <TableCell colSpan={head.length} align="center" sx={{ py: 4 }}>
                <Typography variant={empty.line ? 'h6' : 'body1'}>{empty.title}</Typography>
                {empty.line && <Typography color="text.secondary">{empty.line}</Typography>}
              </TableCell>
            </TableRow>
          ) : (
            rows.map((r, i) => <RunLine key={rowKey(r, i)} row={r} kind={kind} params={params} action={action} />)
          )}
        </LiveTableBody>
      </Table>
    </TableContainer>
  );
}
