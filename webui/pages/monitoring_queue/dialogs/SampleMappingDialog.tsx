import { Box, Button, Card, CardContent, Chip, Stack, Typography } from '@mui/material';
import type { Column } from '../../../core/ui/PagedTable.tsx';
import { RowsTable } from '../../../core/ui/RowsTable.tsx';
import { displayText } from '../../../core/ui/displayText.ts';
import { type DetailRow, field, whole } from '../detailRows.ts';
import { forwardLabel, HOLES, mappingLine, markedHoles, REVOLVERS, samplesLabel, stepStatus, walkSteps, walkView } from '../sampleWalk.ts';
import { useSampleWalk } from '../useSampleWalk.ts';
import { type CheckDialogProps, CheckFrame, LinesAlert, Pair, SectionCard } from './parts.tsx';

const place = (n: number | null) => (n === null ? '-' : String(n));

function Revolver({ number, steps, current }: { number: number; steps: readonly DetailRow[]; current: { revolver: number | null; hole: number | null } }) {
  const marked = markedHoles(steps, number);
  return (
    <Card variant="outlined" sx={{ flex: 1 }} data-revolver={number}>
      <CardContent>
        <Typography variant="subtitle2" sx={{ fontWeight: 700, mb: 1 }}>{`Vessel Revolver ${number}`}</Typography>
        <Box sx={{ display: 'grid', gridTemplateColumns: 'repeat(3, 1fr)', gap: 1 }}>
          {HOLES.map((hole) => {
            const here = current.revolver === number && current.hole === hole;
            return (
              <Box
                key={hole}
                data-hole={hole}
                data-current={here || undefined}
                data-marked={marked.has(hole) || undefined}
                sx={{
                  height: 36,
                  borderRadius: '50%',
                  display: 'flex',
                  alignItems: 'center',
                  justifyContent: 'center',
                  border: 2,
                  borderColor: here ? 'warning.main' : marked.has(hole) ? 'primary.main' : 'divider',
                  bgcolor: here ? 'warning.light' : marked.has(hole) ? 'primary.light' : 'transparent',
                }}
              >
                {hole}
              </Box>
            );
          })}
        </Box>
        <Typography variant="caption" sx={{ display: 'block', mt: 1 }}>
          {samplesLabel(marked.size)}
        </Typography>
      </CardContent>
    </Card>
  );
}

export function SampleMappingDialog(props: CheckDialogProps) {
  const { indicator, finding, onClose, confirm } = props;
  const steps = walkSteps(finding.setting);
  // Verifying the last sample confirms the finding, so the next pre-check moves on.
  const walk = useSampleWalk(steps.length, () => {
    onClose();
    confirm(finding);
  });
  const view = walkView(steps, walk.step);
  const r = place(view.revolver);
  const h = place(view.hole);
  const order = field(view.row, 'group_order_num');
  const columns: Column<DetailRow>[] = [
    { id: 'order', label: 'Order Num #', render: (row) => displayText(field(row, 'group_order_num')) },
    { id: 'revolver', label: 'Revolver', render: (row) => displayText(field(row, 'revolver')) },
    { id: 'vessel', label: 'Vessel', render: (row) => displayText(field(row, 'vessel')) },
    { id: 'hole', label: 'Hole', render: (row) => displayText(field(row, 'hole_revolver')) },
    { id: 'purpose', label: 'Purpose', render: (row) => displayText(field(row, 'purpose_of_injection')) },
    { id: 'solution', label: 'Solution Type', render: (row) => displayText(field(row, 'solution_analysis_type')) },
    { id: 'status', label: 'Status', render: (_, i) => stepStatus(i, walk.step) },
  ];
  return (
    <CheckFrame
      indicator={indicator}
      onClose={onClose}
      subtitle={`Verify hole-to-solvent correspondence and numbering order • ${steps.length} Samples`}
      actions={
        <>
          <Button variant="outlined" onClick={walk.previous} disabled={walk.step <= 1 || walk.processing}>
            Previous
          </Button>
          <Button variant="contained" onClick={walk.next} disabled={walk.processing || view.pastEnd}>
            {forwardLabel(view, walk.processing)}
          </Button>
        </>
      }
    >
      <Stack direction="row" spacing={3} sx={{ alignItems: 'center', flexWrap: 'wrap' }}>
        <Stack direction="row" spacing={1} sx={{ alignItems: 'center' }}>
          <Typography variant="body2" sx={{ fontWeight: 700 }}>
            Current Sample:
          </Typography>
          <Chip size="small" color={view.pastEnd ? 'success' : 'primary'} label={view.pastEnd ? 'Completed' : order ? `Order #${order}` : 'N/A'} />
        </Stack>
        <Pair label="Progress:" value={view.progress} />
        <Pair label="Current Position:" value={`Revolver ${r} - Hole ${h}`} />
      </Stack>
      <SectionCard title={`Revolver Visualization (Current: Revolver ${r}, Hole ${h})`}>
        <Stack direction="row" spacing={2}>
          {REVOLVERS.map((n) => (
            <Revolver key={n} number={n} steps={steps} current={view} />
          ))}
        </Stack>
      </SectionCard>
      <SectionCard title="Sample Mapping Data (Sorted by Order Number)">
        <RowsTable
          label="Sample Mapping Data"
          columns={columns}
          rows={steps}
          rowKey={(_, i) => String(i)}
          rowTone={(_, i) => (i === walk.step - 1 ? 'warning' : i < walk.step - 1 ? 'success' : undefined)}
        />
      </SectionCard>
      <SectionCard title="Visual Mapping">
        <Stack direction="row" spacing={2}>
          {REVOLVERS.map((n) => (
            <Card key={n} variant="outlined" sx={{ flex: 1 }}>
              <CardContent>
                <Typography variant="subtitle2" sx={{ fontWeight: 700 }}>{`Revolver ${n}`}</Typography>
                {steps
                  .filter((row) => whole(row, 'revolver') === n)
                  .map((row, k) => (
                    <Typography key={k} variant="body2">
                      {mappingLine(row)}
                    </Typography>
                  ))}
              </CardContent>
            </Card>
          ))}
        </Stack>
      </SectionCard>
      <LinesAlert
        severity="warning"
        title="⚠️ IMPORTANT VERIFICATION REQUIRED"
        lines={['Please carefully check the revolver to ensure each hole correctly corresponds to its solvent data and verify that the numbering order is accurate before proceeding.']}
      />
    </CheckFrame>
  );
}
