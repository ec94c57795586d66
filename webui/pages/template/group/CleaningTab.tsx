// One cleaning block of a group (pre-cleaning or a post-cleaning phase): its times and total,
// and its solvent rows with their ratios and worked-out volumes.
import { memo, useMemo } from 'react';
import { Box, Button, Card, CardContent, Chip, Grid, Stack, Typography } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import { NumberInput } from '../../../core/form/fields.tsx';
import type { CleaningPhase } from '../../../core/services/TemplateProcessService.ts';
import { CellInput } from '../../../core/ui/CellInput.tsx';
import type { Column } from '../../../core/ui/PagedTable.tsx';
import { RowsTable } from '../../../core/ui/RowsTable.tsx';
import { blockOf, PHASES, type BlockFields, type BlockId, type PhaseTotals, type SolventLine } from './cleaning.ts';
import type { ScreenMode } from './TemplateDialogs.tsx';

const PHASE_TEXTS: Record<CleaningPhase, { title: string; note: string; purpose: string; total: string; list: string }> = {
  PHASE1: {
    title: 'Phase 1: Initial Rinse',
    note: '(This cleaning process will use a solution prepared by the cleanse preparation and be executed using HPLC cleanse pump)',
    purpose: 'Initial solvent rinse to remove residual analytes',
    total: 'Phase 1 Total Volume',
    list: 'Phase 1 Solvent List',
  },
  PHASE2: {
    title: 'Phase 2: Deep Cleaning',
    note: '(This cleaning process will use a solution prepared by the analyze preparation and be executed using HPLC analyze pump)',
    purpose: 'Strong solvent cleaning to remove stubborn residues',
    total: 'Phase 2 Total Volume',
    list: 'Phase 2 Solvent List',
  },
  PHASE3: {
    title: 'Phase 3: Final Rinse & Storage',
    note: '(This cleaning process will use a solution prepared by the analyze preparation and be executed using HPLC analyze pump)',
    purpose: 'Final rinse with storage-compatible solvents',
    total: 'Phase 3 Total Volume',
    list: 'Phase 3 Solvent List',
  },
};

/** "id - name", or "Not Selected". */
const chosenText = (id: string, name: string) => (id ? `${id} -` + ` ${name}` : 'Not Selected');

export interface CleaningTabProps {
  mode: ScreenMode;
  block: BlockId;
  fields: BlockFields;
  lines: SolventLine[];
  editable: boolean;
  /** The post-cleaning summary, drawn under a phase. */
  totals?: PhaseTotals;
  onField(block: BlockId, key: keyof BlockFields, value: string): void;
  onAddLine(block: BlockId): void;
  onRatio(block: BlockId, step: number, ratio: string): void;
  onDeleteLine(block: BlockId, step: number): void;
  onChooseLine(block: BlockId, step: number): void;
}

export const CleaningTab = memo(function CleaningTab({ mode, block, fields, lines, editable, totals, onField, onAddLine, onRatio, onDeleteLine, onChooseLine }: CleaningTabProps) {
  const phase = block === 'pre' ? null : block;
  const mine = useMemo(() => lines.filter((l) => blockOf(l) === block), [lines, block]);
  const bind = (key: keyof BlockFields) => ({ value: fields[key], onChange: (v: string) => onField(block, key, v), disabled: !editable });
  const suffix = phase && mode === 'add' ? ` (${phase})` : '';

  const columns = useMemo<Column<SolventLine>[]>(
    () => [
      { id: 'step', label: 'Step', render: (l) => <Chip size="small" label={l.step_no} /> },
      { id: 'classification', label: 'Solvent Classification', render: (l) => chosenText(l.solvent_classification_id, l.solvent_classification_name) },
      { id: 'solvent', label: 'Solvent Name', render: (l) => chosenText(l.solvent_id, l.solvent_name) },
      {
        id: 'ratio',
        label: 'Volume Ratio',
        width: 130,
        render: (l) => <CellInput value={l.solvent_volume_ratio} number={{}} disabled={!editable} label={`Volume Ratio ${l.step_no}`} onChange={(v) => onRatio(block, l.step_no, v)} />,
      },
      { id: 'volume', label: 'Volume', render: (l) => <Chip size="small" color="primary" variant="outlined" label={`${l.solvent_volume_ml || '0.000'} ml`} /> },
      {
        id: 'actions',
        label: 'Actions',
        render: (l) => (
          <Stack direction="row" spacing={1}>
            <Button size="small" variant="outlined" disabled={!editable} onClick={() => onChooseLine(block, l.step_no)}>
              Choose
            </Button>
            <Button size="small" variant="outlined" color="error" disabled={!editable} onClick={() => onDeleteLine(block, l.step_no)}>
              Delete
            </Button>
          </Stack>
        ),
      },
    ],
    [block, editable, onRatio, onChooseLine, onDeleteLine],
  );

  const texts = phase ? PHASE_TEXTS[phase] : null;
  const empty = phase ? `No solvents added for ${phase}. Click "Add Solvent" to get started.` : 'No solvents added. Click "Add Solvent" to get started.';
  return (
    <Box>
      <Typography variant="h6">{phase ? 'Post-Cleaning HPLC Preparation' : 'Pre-Cleaning HPLC Preparation'}</Typography>
      {texts ? (
        <Box sx={{ mb: 2 }}>
          <Typography variant="subtitle1" sx={{ fontWeight: 700, mt: 1 }}>
            {texts.title}
          </Typography>
          <Typography variant="body2" color="text.secondary">
            {texts.note}
          </Typography>
          <Typography variant="body2">{texts.purpose}</Typography>
        </Box>
      ) : (
        <Typography variant="body2" color="text.secondary" sx={{ mb: 2 }}>
          This cleaning process will use a solution prepared by the analyze preparation and be executed using HPLC analyze pump.
        </Typography>
      )}
      <Grid container spacing={2} sx={{ mb: 3 }}>
        <Grid size={{ xs: 12, md: 6 }}>
          <NumberInput field={bind('total_volume_ml')} label={`Total Solvent Volume${suffix}`} unit="ML" ignoreMinus />
        </Grid>
        <Grid size={{ xs: 12, md: 6 }}>
          <NumberInput field={bind('sonication_runtime_min')} label={`Sonication Runtime${suffix}`} unit="MIN" ignoreMinus />
        </Grid>
        <Grid size={{ xs: 12, md: 4 }}>
          <NumberInput field={bind('interval_time_sonification_on')} label="Interval Time Sonification (ON)" unit="MIN" ignoreMinus />
        </Grid>
        <Grid size={{ xs: 12, md: 4 }}>
          <NumberInput field={bind('interval_time_sonification_off')} label="Interval Time Sonification (OFF)" unit="MIN" ignoreMinus />
        </Grid>
        <Grid size={{ xs: 12, md: 4 }}>
          <NumberInput field={bind('cleaning_runtime')} label="Cleaning Run Time" unit="MIN" ignoreMinus />
        </Grid>
      </Grid>
      <Stack direction="row" sx={{ alignItems: 'center', justifyContent: 'space-between', mb: 1 }}>
        <Typography variant="subtitle1" sx={{ fontWeight: 700 }}>
          {texts ? texts.list : 'Solvent List'}
        </Typography>
        <Button variant="contained" startIcon={<AddIcon />} onClick={() => onAddLine(block)} disabled={!editable}>
          Add Solvent
        </Button>
      </Stack>
      <RowsTable<SolventLine> columns={columns} rows={mine} rowKey={(l) => `${block}-${l.step_no}`} label={texts ? texts.list : 'Solvent List'} empty={empty} memoRows />
      {totals && <PostSummary totals={totals} />}
    </Box>
  );
});

function PostSummary({ totals }: { totals: PhaseTotals }) {
  return (
    <Card variant="outlined" sx={{ mt: 3 }}>
      <CardContent>
        <Typography variant="subtitle1" sx={{ fontWeight: 700, mb: 1 }}>
          Post-Cleaning Summary
        </Typography>
        <Grid container spacing={2}>
          {PHASES.map((p) => (
            <Grid key={p} size={{ xs: 12, md: 3 }}>
              <Typography variant="body2" color="text.secondary">
                {PHASE_TEXTS[p].total}
              </Typography>
              <Typography sx={{ fontWeight: 700 }}>{totals.phases[p]}</Typography>
            </Grid>
          ))}
          <Grid size={{ xs: 12, md: 3 }}>
            <Typography variant="body2" color="text.secondary">
              Total All Phases Volume
            </Typography>
            <Typography sx={{ fontWeight: 700 }}>{totals.all}</Typography>
          </Grid>
        </Grid>
      </CardContent>
    </Card>
  );
}
