import { Box, Card, CardContent, Chip, Stack, Typography } from '@mui/material';
import type { Column } from '../../../core/ui/PagedTable.tsx';
import { RowsTable } from '../../../core/ui/RowsTable.tsx';
import { displayText } from '../../../core/ui/displayText.ts';
import { type DetailRow, field } from '../detailRows.ts';
import { machineActions, machineAlert, machineChip, machineCounts, machineTypeLabel, shortMac } from '../machines.ts';
import { type CheckDialogProps, CheckFrame, ConfirmOrSetting, LinesAlert, SectionCard, TextChip } from './parts.tsx';

const columns: Column<DetailRow>[] = [
  { id: 'position', label: 'Position #', render: (r) => displayText(field(r, 'position_num')) },
  {
    id: 'type',
    label: 'Machine Type',
    render: (r) => (
      <Stack spacing={0.5} sx={{ alignItems: 'flex-start' }}>
        <TextChip value={field(r, 'machine_type_id')} color="primary" />
        <Typography variant="caption">{displayText(machineTypeLabel(field(r, 'machine_type_name')))}</Typography>
      </Stack>
    ),
  },
  {
    id: 'arduino',
    label: 'Arduino ID',
    render: (r) => (
      <Stack spacing={0.5} sx={{ alignItems: 'flex-start' }}>
        <TextChip value={field(r, 'arduino_id')} />
        <Typography variant="caption">{displayText(shortMac(field(r, 'arduino_mac')))}</Typography>
      </Stack>
    ),
  },
  {
    id: 'status',
    label: 'Status',
    render: (r) => {
      const chip = machineChip(field(r, 'status'));
      return <Chip size="small" color={chip.colour} label={chip.label} />;
    },
  },
  { id: 'notes', label: 'Notes', render: (r) => field(r, 'notes') || 'No notes available' },
];

const PROTOCOL: [string, string][] = [
  ['READY Status', ': Machine is fully operational and calibrated'],
  ['WARN Status', ': Minor issues detected, requires verification'],
  ['INVALID/NOT_READY Status', ': Critical issues, requires maintenance'],
  ['MAINTENANCE Status', ': Scheduled maintenance in progress'],
  ['OFFLINE Status', ': Machine is disconnected or powered off'],
];

function Counter({ title, value, line, colour }: { title: string; value: number; line: string; colour: 'success.main' | 'error.main' }) {
  return (
    <Card variant="outlined" sx={{ flex: 1 }}>
      <CardContent>
        <Typography variant="body2" color="text.secondary">
          {title}
        </Typography>
        <Typography variant="h4" sx={{ color: colour, fontWeight: 700 }}>
          {value}
        </Typography>
        <Typography variant="caption">{line}</Typography>
      </CardContent>
    </Card>
  );
}

export function MachineDialog(props: CheckDialogProps) {
  const { indicator, finding, onClose } = props;
  const rows = finding.current;
  const counts = machineCounts(rows);
  const alert = machineAlert(rows);
  const actions = machineActions(rows);
  return (
    <CheckFrame
      indicator={indicator}
      onClose={onClose}
      subtitle={`Verify all machines readiness status • ${rows.length} Machines Detected`}
      actions={<ConfirmOrSetting {...props} />}
    >
      <SectionCard title="MACHINE READINESS STATUS" chip={`${rows.length} machines`}>
        <RowsTable
          label="Machine Readiness Status"
          columns={columns}
          rows={rows}
          rowKey={(_, i) => String(i)}
          rowTone={(r) => (field(r, 'status').trim().toUpperCase() === 'READY' ? undefined : 'warning')}
        />
      </SectionCard>
      <Stack direction="row" spacing={2}>
        <Counter title="Ready" value={counts.ready} line={`of ${counts.total} machines`} colour="success.main" />
        <Counter title="Not Ready" value={counts.notReady} line="requires action" colour="error.main" />
      </Stack>
      <LinesAlert severity={alert.severity} title={alert.title} lines={[alert.text]}>
        {alert.items.length > 0 && (
          <Box component="ul" sx={{ m: 0, pl: 2 }}>
            {alert.items.map((item, k) => (
              <li key={k}>
                <Typography variant="body2">{item}</Typography>
              </li>
            ))}
          </Box>
        )}
      </LinesAlert>
      <LinesAlert severity="info" title="📋 Machine Readiness Protocol">
        {PROTOCOL.map(([name, line]) => (
          <Typography key={name} variant="body2">
            <strong>{name}</strong>
            {line}
          </Typography>
        ))}
        {actions.length > 0 && (
          <>
            <Typography variant="body2" sx={{ fontWeight: 700, mt: 1 }}>
              Required Actions:
            </Typography>
            {actions.map((line, k) => (
              <Typography key={k} variant="body2">
                {line}
              </Typography>
            ))}
          </>
        )}
      </LinesAlert>
    </CheckFrame>
  );
}
