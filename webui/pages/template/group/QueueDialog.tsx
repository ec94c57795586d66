// "Add to Queue": a factory that can run the group, the objective and batch, and the weighed
// amount of each vial; the service creates the analyses.
import { memo, useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { Alert, Box, Button, Dialog, DialogActions, DialogContent, DialogTitle, Grid, Typography } from '@mui/material';
import PlaylistAddIcon from '@mui/icons-material/PlaylistAdd';
import { ChoiceInput } from '../../../core/form/ChoiceInput.tsx';
import { SelectInput, TextInput } from '../../../core/form/fields.tsx';
import { col, ValueChip } from '../../../core/list/columns.tsx';
import { useRowsRead } from '../../../core/list/useRowsRead.ts';
import { runWrite } from '../../../core/notices/runWrite.ts';
import type { ReadNotices, WriteNotices } from '../../../core/notices/texts.ts';
import { MonitoringQueueService, type QueueFactory } from '../../../core/services/MonitoringQueueService.ts';
import type { GroupRow } from '../../../core/services/TemplateProcessService.ts';
import { CellInput } from '../../../core/ui/CellInput.tsx';
import { useDebouncedAction } from '../../../core/ui/debounce.ts';
import { displayText } from '../../../core/ui/displayText.ts';
import { ModalSpinner } from '../../../core/ui/ModalSpinner.tsx';
import type { Column } from '../../../core/ui/PagedTable.tsx';
import { RowsTable } from '../../../core/ui/RowsTable.tsx';
import { rowKey } from './groupRows.ts';
import { EMPTY_QUEUE, factoryEntry, factoryLabel, OBJECTIVES, pairLeads, queueBody, runOrder, sharesPairs, shownWeight, withFactory, withPairWeight, type QueueForm } from './queueing.ts';

const FACTORY_NOTICES: ReadNotices = {
  success: 'Success get data factory',
  serverError: 'Server error: Failed to get data factory',
  networkError: 'Network error: Failed to get data factory',
  notFoundCase: false,
};
const NO_FACTORY = { kind: 'error', text: 'There is no factory whose HPLC column specification matches the requirement of this group template' } as const;

const QUEUE_NOTICES: WriteNotices = {
  success: 'Success add monitoring queue',
  successFrom: 'none',
  serverError: 'Server error: Failed to add monitoring queue',
  networkError: 'Network error: Failed to add monitoring queue',
  failureFrom: 'data',
};

export interface QueueDialogProps {
  open: boolean;
  /** The saved group's rows. */
  rows: readonly GroupRow[];
  ids: { companyId: string; userId: string; groupTemplateId: string };
  onCancel(): void;
  /** The group is queued. */
  onQueued(): void;
}

export function QueueDialog(props: QueueDialogProps) {
  const [busy, setBusy] = useState(false);
  return (
    <Dialog open={props.open} onClose={busy ? undefined : props.onCancel} maxWidth="lg" fullWidth>
      {props.open && <QueueBody {...props} busy={busy} setBusy={setBusy} />}
    </Dialog>
  );
}

const OBJECTIVE_OPTIONS = OBJECTIVES.map((o) => ({ value: o, label: o }));

function QueueBody({ rows: groupRows, ids, onCancel, onQueued, busy, setBusy }: QueueDialogProps & { busy: boolean; setBusy(busy: boolean): void }) {
  const factories = useRowsRead<QueueFactory>({
    load: () => MonitoringQueueService.getListFactoryForMonitoringQueue(ids.companyId, ids.groupTemplateId),
    notices: FACTORY_NOTICES,
    emptyNotice: NO_FACTORY,
  });
  const choices = useMemo(() => factories.rows.filter((f) => f !== null && typeof f === 'object'), [factories.rows]);
  const [form, setForm] = useState<QueueForm>(EMPTY_QUEUE);
  const [ordered] = useState(() => runOrder(groupRows));
  // The weights live in their table; what it holds is read only when sending.
  const weighed = useRef<GroupRow[]>(ordered);
  const shared = useMemo(() => sharesPairs(ordered), [ordered]);
  const keepWeighed = useCallback((rows: GroupRow[]) => {
    weighed.current = rows;
  }, []);
  const send = useDebouncedAction(async () => {
    setBusy(true);
    const result = await runWrite(() => MonitoringQueueService.addMonitoringQueue(queueBody(form, weighed.current, ids)), QUEUE_NOTICES);
    setBusy(false);
    // A refusal keeps the dialog and everything typed.
    if (result.ok) onQueued();
  });

  return (
    <>
      <DialogTitle>
        Add to Queue
        <Typography variant="body2" color="text.secondary">
          Assign this group template to a factory and define process parameters
        </Typography>
      </DialogTitle>
      <DialogContent>
        <Typography variant="subtitle1" sx={{ fontWeight: 700, mb: 1 }}>
          Factory Details
        </Typography>
        <Grid container spacing={2} sx={{ mb: 3, pt: 1 }}>
          <Grid size={{ xs: 12, md: 5 }}>
            <ChoiceInput<QueueFactory>
              field={{ value: form.factory_id, onChange: () => undefined }}
              label="Factory"
              placeholder="Select Factory..."
              options={choices}
              loading={factories.loading}
              optionKey={(f) => f.factory_id}
              optionLabel={factoryLabel}
              optionText={factoryEntry}
              onPick={(f) => setForm((v) => withFactory(v, f))}
            />
          </Grid>
          <Grid size={{ xs: 12, md: 3 }}>
            <SelectInput
              field={{ value: form.analysis_purpose, onChange: (v) => setForm((f) => ({ ...f, analysis_purpose: v })) }}
              label="Analysis Objective"
              placeholder="Select Objective..."
              options={OBJECTIVE_OPTIONS}
            />
          </Grid>
          <Grid size={{ xs: 12, md: 4 }}>
            <TextInput
              field={{ value: form.batch_number, onChange: (v) => setForm((f) => ({ ...f, batch_number: v })) }}
              label="Formulation ID / Batch Number"
              placeholder="Enter Batch Number..."
              upperCase
            />
          </Grid>
        </Grid>
        <Typography variant="subtitle1" sx={{ fontWeight: 700, mb: 1 }}>
          Selected Template Process
        </Typography>
        <WeightTable ordered={ordered} onRows={keepWeighed} />
        <Typography variant="body2" color="text.secondary" sx={{ mt: 1 }}>
          *If you want to skip a Sample ID process, set Total Injection(s) to 0 (zero)
        </Typography>
        {shared && (
          <Box sx={{ mt: 1 }}>
            <Alert severity="info">Note: When multiple rows share the same Template ID and Sample ID, the Actual Weight will follow the first entry.</Alert>
          </Box>
        )}
      </DialogContent>
      <DialogActions>
        <Button onClick={onCancel} disabled={busy}>
          Cancel
        </Button>
        <Button variant="contained" startIcon={<PlaylistAddIcon />} onClick={() => send()} disabled={busy}>
          Add to Queue
        </Button>
      </DialogActions>
      <ModalSpinner open={busy} title="Please wait..." message="We are currently adding data to the queue. This may take a moment." />
    </>
  );
}

/**
 * The rows with their weights: the first row of each template-and-sample pair takes the weight,
 * the pair's other rows show it. A keystroke redraws this table's changed rows alone.
 */
const WeightTable = memo(function WeightTable({ ordered, onRows }: { ordered: GroupRow[]; onRows(rows: GroupRow[]): void }) {
  const [rows, setRows] = useState<GroupRow[]>(ordered);
  // Which rows take a weight follows from the run order alone, never from a typed weight, so the
  // columns stay the same while typing.
  const leads = useMemo(() => pairLeads(ordered), [ordered]);
  useEffect(() => onRows(rows), [rows, onRows]);
  const onWeight = useCallback((index: number, weight: string) => setRows((rs) => withPairWeight(rs, index, weight)), []);
  const columns = useMemo<Column<GroupRow>[]>(
    () => [
      col<GroupRow>('group_order_num', 'Group Order Num', (v) => <ValueChip value={v} />),
      col<GroupRow>('template_id', 'Template'),
      col<GroupRow>('sample_id', 'Sample ID'),
      col<GroupRow>('solution_analysis_type', 'Types of Solution Analysis'),
      col<GroupRow>('purpose_of_injection', 'Purpose of Injection'),
      col<GroupRow>('total_injection', 'Total Injection'),
      {
        id: 'weight',
        label: 'Actual Weight (MG)',
        width: 170,
        render: (r, i) =>
          leads[i] ? (
            <CellInput value={r.actual_weight} number={{}} placeholder="MG" label={`Actual Weight ${displayText(r.group_order_num)}`} onChange={(v) => onWeight(i, v)} />
          ) : (
            shownWeight(r.actual_weight)
          ),
      },
    ],
    [leads, onWeight],
  );
  return <RowsTable<GroupRow> columns={columns} rows={rows} rowKey={rowKey} label="Selected Template Process" empty="No data available" memoRows fixedLayout maxHeight={420} />;
});
