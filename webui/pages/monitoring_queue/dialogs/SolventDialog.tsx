import { Box, Stack, Typography } from '@mui/material';
import CheckCircleIcon from '@mui/icons-material/CheckCircle';
import ErrorIcon from '@mui/icons-material/Error';
import WarningIcon from '@mui/icons-material/Warning';
import type { Column } from '../../../core/ui/PagedTable.tsx';
import { RowsTable } from '../../../core/ui/RowsTable.tsx';
import { displayText } from '../../../core/ui/displayText.ts';
import { amount, type DetailRow, field, volume } from '../detailRows.ts';
import { type RowClass, type SolventLine, solventActions, solventLines, solventSummary } from '../solvents.ts';
import { type CheckDialogProps, CheckFrame, ConfirmOrSetting, LinesAlert, SectionCard, TextChip } from './parts.tsx';

const NOTES_ICON: Record<RowClass, typeof ErrorIcon> = { error: ErrorIcon, warning: WarningIcon, success: CheckCircleIcon };

const currentColumns: Column<SolventLine>[] = [
  { id: 'position', label: 'Position #', render: (l) => displayText(field(l.row, 'position_num')) },
  { id: 'use', label: 'Use For', render: (l) => <TextChip value={field(l.row, 'use_for')} /> },
  { id: 'name', label: 'Solvent Name', render: (l) => l.label },
  { id: 'status', label: 'Status', render: (l) => <TextChip value={field(l.row, 'status')} color={l.cls} /> },
  { id: 'volume', label: 'Current Volume', render: (l) => `${volume(l.current)} ml` },
  {
    id: 'change',
    label: 'Required Change',
    render: (l) => (
      <Box>
        <Typography variant="body2" sx={{ fontWeight: 700 }}>
          {l.change.text}
        </Typography>
        <Typography variant="caption" color="text.secondary">
          {l.change.detail}
        </Typography>
      </Box>
    ),
  },
  {
    id: 'notes',
    label: 'Notes',
    render: (l) => {
      const Icon = NOTES_ICON[l.cls];
      return (
        <Stack direction="row" spacing={0.5} sx={{ alignItems: 'center' }}>
          <Icon fontSize="small" color={l.cls} />
          <span>{displayText(field(l.row, 'notes'))}</span>
        </Stack>
      );
    },
  },
];

const targetColumns: Column<DetailRow>[] = [
  { id: 'position', label: 'Position #', render: (r) => displayText(field(r, 'position_num')) },
  { id: 'use', label: 'Use For', render: (r) => <TextChip value={field(r, 'use_for')} /> },
  { id: 'name', label: 'Solvent Name', render: (r) => `${field(r, 'solvent_id')} - ${field(r, 'solvent_name')}` },
  { id: 'required', label: 'Required Volume', render: (r) => `${volume(amount(r, 'solvent_total_ml'))} ml` },
];

/** The dissolution solvents and both preparation solvent checks. */
export function SolventDialog(props: CheckDialogProps) {
  const { indicator, finding, onClose } = props;
  const lines = solventLines(finding.current, finding.setting);
  const summary = solventSummary(lines);
  return (
    <CheckFrame
      indicator={indicator}
      onClose={onClose}
      subtitle={`Compare current solvent setup with configured settings • ${lines.length} Solvents Detected`}
      actions={<ConfirmOrSetting {...props} />}
    >
      <SectionCard title="CURRENT SETUP" chip={`${lines.length} solvents`}>
        <RowsTable label="Current Setup" columns={currentColumns} rows={lines} rowKey={(_, i) => String(i)} rowTone={(l) => l.cls} />
      </SectionCard>
      <SectionCard title="TARGET SETUP" chip="Requirements">
        <RowsTable label="Target Setup" columns={targetColumns} rows={finding.setting} rowKey={(_, i) => String(i)} />
      </SectionCard>
      <LinesAlert severity={summary.severity} title={summary.title} lines={[summary.text]} />
      <LinesAlert severity="info" title="📋 Required Actions" lines={solventActions(lines)} />
    </CheckFrame>
  );
}
