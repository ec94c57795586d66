// The run rows of the instruction trial ("Trial Instruction") and of the formula trial ("Trial
// Formula"). Lines are memoised: a live update redraws only the rows it changed.
import { memo, useLayoutEffect, useRef, type ReactNode, type RefObject } from 'react';
import { Checkbox, IconButton, Paper, Table, TableCell, TableContainer, TableHead, TableRow, Tooltip, Typography, Button } from '@mui/material';
import EditIcon from '@mui/icons-material/Edit';
import RestartAltIcon from '@mui/icons-material/RestartAlt';
import { cell, trialTime } from '../../core/events/format.ts';
import { trialScreenStatusClass } from '../../core/events/status.ts';
import type { RunRow } from '../../core/events/types.ts';
import { LiveCell, LiveRow, LiveTableBody } from '../../core/ui/LiveTableBody.tsx';
import { useRowWindow } from '../../core/ui/rowWindow.ts';
import { StatusChip, stepCell, WINDOW_FROM } from './RunRowTables.tsx';
import type { RowAction } from './trialRules.ts';

/** A trial run row with the fields the trial screens add. */
export interface TrialRow extends RunRow {
  based_step_on?: string | number;
  manual_yn?: string;
  endpoint?: string;
}

export type TrialTableVariant = 'instruction' | 'formula';

const HEAD: Record<TrialTableVariant, string[]> = {
  instruction: ['Header ID', 'Process Type', 'Description', 'Component', 'Sub Component', 'Step', 'Based Step On', 'Regulation', 'Instruction', 'Arduino', 'Start at', 'Finish at', 'Status', '', 'Action'],
  formula: ['Header ID', 'Process Type', 'Description', 'Component', 'Sub Component', 'Step', 'Base Step On', 'Manual', 'Instruction', 'Arduino', 'Start at', 'Finish at', 'Instruction Status', 'Action'],
};

export interface TrialRowActions {
  /** The button a row gets, and whether it is enabled. */
  actionOf(row: TrialRow): RowAction;
  onEdit(row: TrialRow): void;
  onRestart?: (row: TrialRow) => void;
}

export interface TrialRowChecks {
  isChecked(headerId: string): boolean;
  onToggle(row: TrialRow): void;
  /** Every shown row is ticked / some are. */
  all: boolean;
  some: boolean;
  onToggleAll(): void;
}

function RegulationInfo({ row }: { row: TrialRow }) {
  return (
    <Tooltip
      title={
        <>
          <div>{`Regulation Pin: ${cell(row.regulation_pin)}`}</div>
          <div>{`Regulation Default: ${cell(row.regulation_default)}`}</div>
          <div>{`Regulation Limitation: ${cell(row.regulation_limitation)}`}</div>
        </>
      }
    >
      <Button size="small" variant="outlined">
        Info
      </Button>
    </Tooltip>
  );
}

const ActionButton = memo(function ActionButton({ action, rowRef, actions }: { action: RowAction; rowRef: RefObject<TrialRow>; actions: TrialRowActions }) {
  const restart = action.kind === 'restart';
  const label = restart ? 'Restart' : 'Edit';
  return (
    <Tooltip title={label}>
      <span>
        <IconButton
          size="small"
          aria-label={label}
          color={restart ? 'success' : 'default'}
          disabled={!action.enabled}
          onClick={() => (restart ? actions.onRestart?.(rowRef.current) : actions.onEdit(rowRef.current))}
        >
          {restart ? <RestartAltIcon fontSize="small" /> : <EditIcon fontSize="small" />}
        </IconButton>
      </span>
    </Tooltip>
  );
});

interface LineProps {
  row: TrialRow;
  variant: TrialTableVariant;
  actions: TrialRowActions;
  /** The row's button; compared by content, so an update that leaves it alone redraws nothing. */
  actionKind: RowAction['kind'];
  actionEnabled: boolean;
  checked?: boolean;
  onToggle?: (row: TrialRow) => void;
}

const TrialLine = memo(function TrialLine({ row, variant, actions, actionKind, actionEnabled, checked, onToggle }: LineProps) {
  const rowRef = useRef(row);
  useLayoutEffect(() => {
    rowRef.current = row;
  });
  const cells: ReactNode[] = [cell(row.header_id), cell(row.process_type_name), cell(row.text_in_print), cell(row.component_type_name), cell(row.sub_component_type_name), stepCell(row), cell(row.based_step_on)];
  if (variant === 'instruction') {
    cells.push(<RegulationInfo row={row} />, cell(row.instruction_params), `${row.arduino_id ?? ''} - ${row.arduino_mac ?? ''}`);
  } else {
    cells.push(cell(row.manual_yn), cell(row.instruction_params), cell(row.arduino_mac));
  }
  cells.push(trialTime(row.start_at), trialTime(row.finish_at), <StatusChip status={row.instruction_status} colour={trialScreenStatusClass(row.instruction_status)} />);
  if (variant === 'instruction') {
    cells.push(<Checkbox size="small" checked={checked ?? false} onChange={() => onToggle?.(rowRef.current)} slotProps={{ input: { 'aria-label': `Check ${row.header_id}` } }} />);
  }
  cells.push(<ActionButton action={{ kind: actionKind, enabled: actionEnabled }} rowRef={rowRef} actions={actions} />);
  return (
    <LiveRow data-header-id={row.header_id}>
      {cells.map((c, i) => (
        <LiveCell key={i}>{c}</LiveCell>
      ))}
    </LiveRow>
  );
});

export interface TrialRowsTableProps {
  rows: readonly TrialRow[];
  variant: TrialTableVariant;
  actions: TrialRowActions;
  /** The instruction trial's tick boxes. */
  checks?: TrialRowChecks;
}

const WINDOW_ROW_PX = 41;
const WINDOW_HEIGHT_PX = 640;
const COLUMN_PX: Readonly<Record<string, number>> = {
  'Header ID': 300,
  Description: 220,
  Instruction: 220,
  Arduino: 220,
  'Start at': 170,
  'Finish at': 170,
  Status: 130,
  'Instruction Status': 150,
  '': 60,
  Action: 80,
};
const columnPx = (h: string) => COLUMN_PX[h] ?? 140;
const WINDOW_SX = {
  tableLayout: 'fixed',
  '& td.live-cell': { whiteSpace: 'nowrap', overflow: 'hidden', textOverflow: 'ellipsis', height: WINDOW_ROW_PX, py: 0, boxSizing: 'border-box' },
} as const;

export function TrialRowsTable({ rows, variant, actions, checks }: TrialRowsTableProps) {
  const head = HEAD[variant];
  // A long trial scrolls inside the table and draws only the rows in and near the view: a live
  // update then lays out a screenful of rows, not the whole trial.
  const windowed = rows.length > WINDOW_FROM;
  const view = useRowWindow<HTMLDivElement>(windowed ? rows.length : 0, WINDOW_ROW_PX);
  const body = useRef<HTMLTableSectionElement>(null);
  const { setRowHeight } = view;
  useLayoutEffect(() => {
    if (!windowed) return;
    const line = body.current?.querySelector('tr.live-row');
    if (line) setRowHeight(line.getBoundingClientRect().height);
  });
  const { start, end, before, after } = windowed ? view.window : { start: 0, end: rows.length, before: 0, after: 0 };
  const line = (r: TrialRow, i: number) => {
    const action = actions.actionOf(r);
    return (
      <TrialLine
        key={`${r.header_id}-${i}`}
        row={r}
        variant={variant}
        actions={actions}
        actionKind={action.kind}
        actionEnabled={action.enabled}
        checked={checks?.isChecked(r.header_id)}
        onToggle={checks?.onToggle}
      />
    );
  };
  return (
    <TableContainer
      component={Paper}
      variant="outlined"
      ref={windowed ? view.ref : undefined}
      onScroll={windowed ? view.onScroll : undefined}
      sx={windowed ? { maxHeight: WINDOW_HEIGHT_PX } : undefined}
    >
      <Table
        size="small"
        aria-label={variant === 'instruction' ? 'Trial Instruction' : 'Trial Formula'}
        aria-rowcount={rows.length + 1}
        stickyHeader={windowed}
        sx={windowed ? { ...WINDOW_SX, minWidth: head.reduce((sum, h) => sum + columnPx(h), 0) } : undefined}
      >
        {windowed && (
          <colgroup>
            {head.map((h, i) => (
              <col key={`${h}-${i}`} style={{ width: columnPx(h) }} />
            ))}
          </colgroup>
        )}
        <TableHead>
          <TableRow>
            {head.map((h, i) =>
              h === '' && checks ? (
                <TableCell key="check" padding="checkbox">
                  <Checkbox
                    size="small"
                    checked={checks.all}
                    indeterminate={!checks.all && checks.some}
                    onChange={checks.onToggleAll}
                    slotProps={{ input: { 'aria-label': 'Check all rows' } }}
                  />
                </TableCell>
              ) : (
                <TableCell key={`${h}-${i}`} sx={{ fontWeight: 700 }}>
                  {h}
                </TableCell>
              ),
            )}
          </TableRow>
        </TableHead>
        <LiveTableBody ref={body}>
          {rows.length === 0 ? (
            <TableRow>
              <TableCell colSpan={head.length} align="center" sx={{ py: 4 }}>
                <Typography>No Trial Data</Typography>
              </TableCell>
            </TableRow>
          ) : (
            <>
              {before > 0 && <tr aria-hidden style={{ height: before }} />}
              {rows.slice(start, end).map((r, k) => line(r, start + k))}
              {after > 0 && <tr aria-hidden style={{ height: after }} />}
            </>
          )}
        </LiveTableBody>
      </Table>
    </TableContainer>
  );
}
