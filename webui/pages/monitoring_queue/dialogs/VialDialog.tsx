import { Box, ButtonBase, Chip, Stack, Typography } from '@mui/material';
import type { Column } from '../../../core/ui/PagedTable.tsx';
import { RowsTable } from '../../../core/ui/RowsTable.tsx';
import { displayText } from '../../../core/ui/displayText.ts';
import { notify } from '../../../core/ui/notify.tsx';
import { type DetailRow, field } from '../detailRows.ts';
import { mustChange } from '../precheck.ts';
import { type VialCell, vialColour, vialGrid, vialNotice, vialsByOrder } from '../vials.ts';
import { type CheckDialogProps, CheckFrame, ConfirmButton, LinesAlert, SectionCard, useSaveNow } from './parts.tsx';

const columns: Column<DetailRow>[] = [
  { id: 'order', label: 'Order #', render: (r) => `#${field(r, 'group_order_num')}` },
  { id: 'vial', label: 'Vial #', render: (r) => displayText(field(r, 'vial')) },
  { id: 'purpose', label: 'Purpose', render: (r) => displayText(field(r, 'purpose_of_injection')) },
  { id: 'solution', label: 'Solution Type', render: (r) => displayText(field(r, 'solution_analysis_type')) },
  { id: 'status', label: 'Status', render: () => <Chip size="small" color="success" label="Ready" /> },
];

const LEGEND: [string, ReturnType<typeof vialColour> | 'empty'][] = [
  ['STANDARD Vial', 'success'],
  ['SAMPLE Vial', 'info'],
  ['BASELINE Vial', 'warning'],
  ['Empty Position', 'empty'],
];

const STEPS = [
  '1. Verify each vial position matches the grid above',
  '2. Confirm vial contents match the solution type',
  '3. Check that vial caps are properly sealed',
  '4. Ensure vials are properly placed in the sampler tray',
];

function Cell({ cell }: { cell: VialCell }) {
  const { row, position } = cell;
  if (!row) {
    return (
      <Box data-vial={position} sx={{ border: 1, borderColor: 'divider', borderStyle: 'dashed', borderRadius: 1, p: 1, textAlign: 'center', color: 'text.disabled' }}>
        <Typography variant="subtitle2">{position}</Typography>
        <Typography variant="caption">Empty</Typography>
      </Box>
    );
  }
  const colour = vialColour(field(row, 'solution_analysis_type'));
  return (
    <ButtonBase
      data-vial={position}
      onClick={() => notify('info', vialNotice(position, row))}
      sx={{ display: 'block', width: '100%', border: 2, borderColor: `${colour}.main`, borderRadius: 1, p: 1, textAlign: 'center' }}
    >
      <Typography variant="subtitle2">{position}</Typography>
      <Chip size="small" color={colour} label={`#${field(row, 'group_order_num')}`} />
      <Typography variant="caption" component="div">
        {displayText(field(row, 'solution_analysis_type'))}
      </Typography>
      <Typography variant="caption" component="div">
        {displayText(field(row, 'purpose_of_injection'))}
      </Typography>
    </ButtonBase>
  );
}

export function VialDialog(props: CheckDialogProps) {
  const { indicator, finding, onClose } = props;
  const { saving, save } = useSaveNow(props);
  const grid = vialGrid(finding.setting);
  const change = mustChange(finding);
  return (
    <CheckFrame
      indicator={indicator}
      onClose={onClose}
      subtitle={`${finding.message || 'Verify vial positions and sample assignments before proceeding'} • ${finding.setting.length} Vials to Check`}
      actions={
        change ? (
          <>
            <ConfirmButton
              label="Setting"
              onClick={() => {
                notify('info', 'Opening vial configuration settings...');
                onClose();
              }}
            />
            <ConfirmButton label="Confirm Anyway" onClick={save} disabled={saving} />
          </>
        ) : (
          <ConfirmButton label="Confirm All Vials" onClick={save} disabled={saving} />
        )
      }
    >
      <SectionCard title="Vial Configuration Summary">
        <Stack direction="row" spacing={4}>
          <Box>
            <Typography variant="body2" color="text.secondary">
              Total Vial Positions
            </Typography>
            <Typography variant="h5">{grid.length}</Typography>
          </Box>
          <Box>
            <Typography variant="body2" color="text.secondary">
              Active Vials
            </Typography>
            <Typography variant="h5">{finding.setting.length}</Typography>
          </Box>
        </Stack>
      </SectionCard>
      <SectionCard title="Vial Position Grid">
        <Box sx={{ display: 'grid', gridTemplateColumns: 'repeat(5, 1fr)', gap: 1 }}>
          {grid.map((cell) => (
            <Cell key={cell.position} cell={cell} />
          ))}
        </Box>
        <Stack direction="row" spacing={2} sx={{ mt: 2, flexWrap: 'wrap' }}>
          {LEGEND.map(([label, colour]) => (
            <Chip key={label} size="small" variant="outlined" color={colour === 'empty' ? 'default' : colour} label={label} />
          ))}
        </Stack>
      </SectionCard>
      <SectionCard title="Vial Assignment Details (Sorted by Order Number)">
        <RowsTable label="Vial Assignment Details" columns={columns} rows={vialsByOrder(finding.setting)} rowKey={(_, i) => String(i)} />
      </SectionCard>
      <LinesAlert severity="warning" title="⚠️ VERIFICATION REQUIRED" lines={[finding.message || 'Please check if the vials are set on the machine and ready to use']} />
      <LinesAlert severity="info" title="📋 Verification Steps" lines={STEPS}>
        <Typography variant="body2">
          {'5. '}
          <strong>Note:</strong>
          {' Vials are in positions A1-A10 as shown'}
        </Typography>
      </LinesAlert>
    </CheckFrame>
  );
}
